// The scrap on the real (offscreen) Qt clipboard: flavours in and out, text shared with other
// programs, scrap references that go stale when the clipboard changes, and short buffers.
#include "platform/Errors.h"
#include "platform/Scrap.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

namespace {

// Asks for the flavour's size first, sizes the buffer to it, then reads the data.
// GetScrapFlavorData writes back the count it copied, so the resize trims to that count. If the
// size query fails, the result is empty and *err keeps that error.
std::string ReadFlavor(ScrapRef scrap, ScrapFlavorType type, OSStatus* err)
{
    Size size = 0;
    *err = GetScrapFlavorSize(scrap, type, &size);
    if (*err != noErr)
        return {};
    std::string bytes(size_t(size), '\0');
    *err = GetScrapFlavorData(scrap, type, &size, bytes.data());
    bytes.resize(size_t(size));
    return bytes;
}

// Clears the clipboard so each test starts with no flavours, then returns the current scrap
// reference. EXPECT is used rather than ASSERT because gtest's fatal assertions only work in
// functions that return void.
ScrapRef Fresh()
{
    EXPECT_EQ(ClearCurrentScrap(), noErr);
    ScrapRef scrap = nullptr;
    EXPECT_EQ(GetCurrentScrap(&scrap), noErr);
    return scrap;
}

TEST(ScrapTest, TextPutIsReadBackAndSeenByOtherPrograms)
{
    ScrapRef scrap = Fresh();
    // The text is UTF-8. The check against the Qt clipboard below shows that the text flavour is
    // decoded as UTF-8 for other programs.
    const std::string text = "Caf\xC3\xA9 backups";
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone,
                  Size(text.size()), text.data()), noErr);
    OSStatus err = 0;
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeText, &err), text);
    EXPECT_EQ(err, noErr);
    ScrapFlavorFlags flags = 99;
    EXPECT_EQ(GetScrapFlavorFlags(scrap, kScrapFlavorTypeText, &flags), noErr);
    EXPECT_EQ(flags, kScrapFlavorMaskNone);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Caf\u00e9 backups"));
    // The scrap reference is still the current one after our own write.
    ScrapRef again = nullptr;
    GetCurrentScrap(&again);
    EXPECT_EQ(again, scrap);
}

TEST(ScrapTest, BytesThatAreNotUtf8SurviveTheRoundTrip)
{
    ScrapRef scrap = Fresh();
    // 0xFF 0xFE is not valid UTF-8; the test still requires the bytes to come back byte for byte
    // from the scrap.
    const std::string bytes = "a\xFF\xFE" "b";
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, Size(bytes.size()), bytes.data()),
        noErr);
    OSStatus err = 0;
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeText, &err), bytes);
}

TEST(ScrapTest, TextCopiedElsewhereIsANewScrapWithTextAndUnicode)
{
    ScrapRef old = Fresh();
    // A write from outside the scrap API changes the clipboard and leaves the old reference stale.
    // Reads through it find nothing, and writes through it return scrapFlavorFlagsMismatchErr.
    QGuiApplication::clipboard()->setText(QStringLiteral("from the desktop \u00e9"));
    Size size = 0;
    EXPECT_EQ(GetScrapFlavorSize(old, kScrapFlavorTypeText, &size), scrapFlavorNotFoundErr);
    EXPECT_EQ(PutScrapFlavor(old, kScrapFlavorTypeText, 0, 1, "x"), scrapFlavorFlagsMismatchErr);

    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    EXPECT_NE(scrap, old);
    OSStatus err = 0;
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeText, &err), "from the desktop \xC3\xA9");
    const std::string utf16 = ReadFlavor(scrap, kScrapFlavorTypeUnicode, &err);
    ASSERT_EQ(err, noErr);
    // The Unicode flavour holds UTF-16 code units, so half the byte count is the character count.
    const QString back(reinterpret_cast<const QChar*>(utf16.data()), qsizetype(utf16.size() / 2));
    EXPECT_EQ(back, QStringLiteral("from the desktop \u00e9"));
}

TEST(ScrapTest, PrivateFlavoursMissingFlavoursAndShortBuffers)
{
    ScrapRef scrap = Fresh();
    OSStatus err = 0;
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeText, &err), "");
    EXPECT_EQ(err, scrapFlavorNotFoundErr);

    const char style[] = {0, 1, 0, 0, 0, 0};
    const char text[] = "hello";
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, 5, text), noErr);
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeTextStyle, 0, sizeof style, style), noErr);
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeTextStyle, &err), std::string(style, sizeof style));
    EXPECT_EQ(ReadFlavor(scrap, kScrapFlavorTypeText, &err), "hello");  // both flavours kept

    // The three-byte buffer receives "hel" of "hello", and count is set to the 3 bytes copied
    // rather than the flavour's full 5.
    char small[3] = {};
    Size count = 3;
    EXPECT_EQ(GetScrapFlavorData(scrap, kScrapFlavorTypeText, &count, small), noErr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::string(small, 3), "hel");
    // A negative size is refused with paramErr.
    EXPECT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, -1, text), paramErr);
    EXPECT_EQ(GetCurrentScrap(nullptr), paramErr);
}

} // namespace
