/*
 * Tests TUnlimitedString, a string whose text lives in a handle with no 255-byte limit. Each test
 * gets a fresh object from new and Init and frees it with Free. The tests read the contents
 * straight from the text handle, using its full size as the length. They check that copying from a
 * caller's handle leaves that handle's lock state as it was. They also check that reading back
 * into a Str255 cuts at a character boundary.
 */
#include "strings/TUnlimitedString.h"

#include "StringsTestSupport.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <gtest/gtest.h>

using namespace stringstest;

namespace {

class TUnlimitedStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The object is set up in two steps: new, then Init. TearDown releases it with Free, not
        // delete.
        fString = new TUnlimitedString;
        ASSERT_NE(fString, nullptr);
        fString->Init();
    }
    void TearDown() override { fString->Free(); }

    std::string Contents() const
    {
        // The handle holds bare text with no length byte, so its size is the length.
        Handle h = fString->GetTextHandle();
        return std::string(*h, size_t(GetHandleSize(h)));
    }

    TUnlimitedString* fString = nullptr;
};

Handle HandleOf(const std::string& text)
{
    // The caller must dispose of the handle; SetTextFromHandle does not take it over.
    Handle h = NewHandle(Size(text.size()));
    BlockMoveData(text.data(), *h, Size(text.size()));
    return h;
}

} // namespace

TEST_F(TUnlimitedStringTest, StartsEmpty)
{
    EXPECT_TRUE(fString->IsValid());
    EXPECT_EQ(fString->Length(), 0);
    PStr text("old");
    // GetText returns the destination it filled.
    EXPECT_EQ(fString->GetText(text), text.bytes);
    EXPECT_EQ(text.Text(), "");
}

TEST_F(TUnlimitedStringTest, SetTextKeepsExactlyTheCharacters)
{
    PStr text("Backup Folder");
    fString->SetText(text);
    EXPECT_EQ(fString->Length(), 13);
    EXPECT_EQ(Contents(), "Backup Folder");
    fString->SetText(PStr("ab"));
    EXPECT_EQ(Contents(), "ab");
}

TEST_F(TUnlimitedStringTest, SetTextFromHandleCopiesAndRestoresHandleStates)
{
    // 300 bytes is more than a Str255 can hold. The source is locked first to show that its lock
    // state survives the copy, while the string's own handle ends up unlocked.
    const std::string long_(300, 'q');
    Handle source = HandleOf(long_);
    HLock(source);
    fString->SetTextFromHandle(source);
    EXPECT_EQ(Contents(), long_);
    EXPECT_TRUE(HIsLocked(source));
    EXPECT_FALSE(HIsLocked(fString->GetTextHandle()));
    HUnlock(source);
    fString->SetTextFromHandle(source);
    EXPECT_FALSE(HIsLocked(source));
    DisposeHandle(source);
}

TEST_F(TUnlimitedStringTest, GetTextCutsAtACharacterBoundary)
{
    Handle source = HandleOf(std::string(300, 'a'));
    fString->SetTextFromHandle(source);
    PStr text;
    fString->GetText(text);
    EXPECT_EQ(text.Text(), std::string(255, 'a'));

    DisposeHandle(source);
    // Bytes 255 and 256 hold é, so a 255-byte cut would split it. The result stops at 254.
    source = HandleOf(std::string(254, 'a') + "\xC3\xA9z");  // é straddles byte 255
    fString->SetTextFromHandle(source);
    fString->GetText(text);
    EXPECT_EQ(text.Text(), std::string(254, 'a'));
    DisposeHandle(source);
}

TEST_F(TUnlimitedStringTest, GetCharSignExtends)
{
    fString->SetText(PStr("A\xC3\xA9"));
    EXPECT_EQ(fString->GetChar(0), 'A');
    // Indexes count from 0. Bytes are returned sign-extended, so 195 gives -61 and 169 gives -87.
    EXPECT_EQ(fString->GetChar(1), SInt16(-61));  // 0xC3
    EXPECT_EQ(fString->GetChar(2), SInt16(-87));  // 0xA9
}

TEST_F(TUnlimitedStringTest, SetLengthCutsOrGrows)
{
    fString->SetText(PStr("abcdef"));
    fString->SetLength(3);
    EXPECT_EQ(Contents(), "abc");
    // Growing keeps the first three bytes. The content of the added bytes is not checked.
    fString->SetLength(1000);
    EXPECT_EQ(fString->Length(), 1000);
    EXPECT_EQ(Contents().substr(0, 3), "abc");
}
