/*
 * Checks how CharacterByteType classifies each byte of a UTF-8 buffer as a single, first, middle
 * or last byte of a character, including malformed sequences, and that it reads no byte after the
 * one asked about. A lead byte is judged by itself, while a continuation byte counts as middle or
 * last only when the bytes before it form a valid start.
 */
#include "platform/ScriptManager.h"

#include <gtest/gtest.h>

#include <string>

TEST(ScriptManager, CharacterByteTypeClassifiesEveryByte)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<SInt16> types;
    };
    // The last two cases show the lead byte rule: E0 and ED are first bytes even though the next
    // byte makes the sequence invalid, and the bytes after them fall back to single.
    const Case cases[] = {
        {"ascii", "ab", {smSingleByte, smSingleByte}},
        {"two-byte", "\xC3\xA9", {smFirstByte, smLastByte}},
        {"four-byte", "\xF0\x9F\x98\x80", {smFirstByte, smMiddleByte, smMiddleByte, smLastByte}},
        {"continuation after a complete character", "\xC3\xA9\xA9",
            {smFirstByte, smLastByte, smSingleByte}},
        {"lone continuations", "\x80\x80\x80\x80\x80",
            {smSingleByte, smSingleByte, smSingleByte, smSingleByte, smSingleByte}},
        {"invalid lead bytes", "\xC0\xF5\xFF", {smSingleByte, smSingleByte, smSingleByte}},
        {"overlong second byte", "\xE0\x80", {smFirstByte, smSingleByte}},
        {"surrogate", "\xED\xA0\x80", {smFirstByte, smSingleByte, smSingleByte}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string buffer = c.text;
        for (size_t i = 0; i < c.types.size(); ++i) {
            // Offsets are passed as SInt16, and each offset from 0 to the end of the expected list
            // is checked once.
            EXPECT_EQ(CharacterByteType(buffer.data(), SInt16(i), smSystemScript), c.types[i])
                << "offset " << i;
        }
    }
}

TEST(ScriptManager, CharacterByteTypeReadsNothingAfterTheOffset)
{
    // The lead byte is the last byte of the buffer: it is classified without looking further
    // (the address sanitizer would catch a read past the allocation).
    auto* buffer = new char[2]{'a', '\xE2'};
    // The current script and the system script are both expected to give the same result here.
    EXPECT_EQ(CharacterByteType(buffer, 1, smCurrentScript), smFirstByte);
    delete[] buffer;
    // A null buffer and a negative offset both give smSingleByte instead of an error.
    EXPECT_EQ(CharacterByteType(nullptr, 0, smSystemScript), smSingleByte);
    char one = 'x';
    EXPECT_EQ(CharacterByteType(&one, -1, smSystemScript), smSingleByte);
}
