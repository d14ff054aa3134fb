/*
 * Tests the conversion between UTF-8 bytes and QString. Well-formed text must decode as Qt's own
 * decoder does and encode back unchanged. Each byte that is not part of a well-formed sequence
 * becomes the code unit 0xDC00 plus that byte, and encoding turns such units back into the byte,
 * so any byte string survives the round trip. Other lone surrogates encode as replacement
 * characters, and the Pascal conversions cut only between whole characters.
 */
#include "platform/UnicodeText.h"

#include "PascalTestString.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace platform;

TEST(UnicodeText, DecodesWellFormedTextAsQtDoes)
{
    const std::string text = "R\xC3\xA9sum\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x98\x80";
    EXPECT_EQ(QStringFromUTF8Bytes(text), QString::fromUtf8(text.data(), qsizetype(text.size())));
    EXPECT_EQ(UTF8BytesFromQString(QStringFromUTF8Bytes(text)).toStdString(), text);
}

TEST(UnicodeText, InvalidBytesBecomeEscapesAndComeBack)
{
    const std::string text = "a\xFF" "b\xC3(\xED\xA0\x80\xE2\x80";
    const QString decoded = QStringFromUTF8Bytes(text);
    // a, the escape for FF, b, the escape for C3, "(", three escapes for the surrogate's bytes and
    // two for the truncated ending give 10 code units.
    ASSERT_EQ(decoded.size(), 10);
    EXPECT_EQ(decoded.at(1).unicode(), 0xDCFF);
    EXPECT_EQ(decoded.at(3).unicode(), 0xDCC3);
    EXPECT_EQ(decoded.at(4), QChar(u'('));
    EXPECT_EQ(UTF8BytesFromQString(decoded).toStdString(), text);
}

TEST(UnicodeText, EveryByteStringSurvivesTheRoundTrip)
{
    // Well-formed pieces, the UTF-8 form of an escape code unit (itself invalid UTF-8) and
    // random bytes, mixed.
    const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x80\xA6", "\xF0\x9F\x98\x80",
        "\xED\xB2\x80", "\xEF\xBF\xBD"};
    // The fixed seed makes every run draw the same 2000 texts. Each text has up to 40 items,
    // chosen 6 in 8 from the well-formed pieces and 2 in 8 as a random byte. The escape's own
    // UTF-8 form must come back as the same three bytes, not as a code unit.
    std::mt19937 random(1904);
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            const int k = pick(random);
            text += k < 6 ? pieces[k] : std::string(1, char(byte(random)));
        }
        ASSERT_EQ(UTF8BytesFromQString(QStringFromUTF8Bytes(text)).toStdString(), text);
    }
}

TEST(UnicodeText, LoneSurrogatesOutsideTheEscapesBecomeReplacementCharacters)
{
    QString text;
    // Each unit becomes the three-byte replacement character, so the result is 6 bytes.
    text += QChar(char16_t(0xDC10));   // a low surrogate that stands for no byte
    text += QChar(char16_t(0xD800));   // a high surrogate with nothing after it
    EXPECT_EQ(UTF8BytesFromQString(text).toStdString(), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(UnicodeText, PascalConversionsCutAtCharacterBoundaries)
{
    PascalTestString s;
    // 300 two-byte characters are 600 bytes. The longest whole-character prefix within 255 bytes
    // is 127 characters, or 254 bytes.
    PascalFromQString(QString(300, QChar(u'\u00E9')), s);
    EXPECT_EQ(s.bytes[0], 254);
    EXPECT_EQ(QStringFromPascal(s), QString(127, QChar(u'\u00E9')));
    EXPECT_TRUE(QStringFromPascal(nullptr).isEmpty());
}
