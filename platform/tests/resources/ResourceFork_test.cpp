/*
 * Reads and writes resource-fork images through ResourceFork::Parse and Serialize, checked against
 * fixed data files and forks built in memory. Small helpers turn strings and test files into byte
 * vectors and build Pascal strings. SampleFork and Serialized supply a known fork and its bytes to
 * the round-trip and damage tests. Damaged images are made by overwriting fields located through
 * the header and map offsets. A failed parse must leave the output fork as it was.
 */
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/ResourceFork.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

std::vector<UInt8> Bytes(const std::string& s)
{
    return std::vector<UInt8>(s.begin(), s.end());
}

// Files are read from the "rsrc" folder of the test data.
std::vector<UInt8> TestFile(const std::string& name)
{
    return Bytes(testsupport::ReadFile(testsupport::TestData("rsrc/" + name)));
}

OSErr ParseBytes(const std::vector<UInt8>& bytes, ResourceFork& out)
{
    return ResourceFork::Parse(bytes.data(), bytes.size(), out);
}

// The vector is first filled with the length byte, then the text is copied after the first byte;
// "app" becomes {3, 'a', 'p', 'p'}.
std::vector<UInt8> PString(const std::string& s)
{
    std::vector<UInt8> out(s.size() + 1, UInt8(s.size()));
    std::copy(s.begin(), s.end(), out.begin() + 1);
    return out;
}

// A small fork: two types, a named resource, attributes.
ResourceFork SampleFork()
{
    // The two "shrt" entries are separated by a "STR " entry, so writing must regroup them by
    // type. The "STR " entry has attributes 0x20 and the name "app".
    ResourceFork fork;
    fork.Entries().push_back({FOUR_CHAR("shrt"), 18, 0, false, "", {0, 4}, 0});
    fork.Entries().push_back({FOUR_CHAR("STR "), -16396, 0x20, true, "app", PString("Mirrorlane"), 0});
    fork.Entries().push_back({FOUR_CHAR("shrt"), 2, 0x08, false, "", {0, 1}, 0});
    return fork;
}

// EXPECT rather than ASSERT lets a failed Serialize be recorded while the partial bytes are still
// returned.
std::vector<UInt8> Serialized(const ResourceFork& fork)
{
    std::vector<UInt8> out;
    EXPECT_EQ(fork.Serialize(out), noErr);
    return out;
}

} // namespace

TEST(ResourceFork, ReadsTestfileAsListed)
{
    ResourceFork fork;
    ASSERT_EQ(ParseBytes(TestFile("testfile.rsrc"), fork), noErr);
    struct Expected {
        SInt16 id;
        const char* name;  // null: unnamed
        UInt8 attributes;
        const char* text;
    } expected[] = {
        {128, nullptr, 0, "The String, without name or attributes"},
        {129, "The Name", 0, "The String, with name and no attributes"},
        {130, nullptr, 0x0C, "The String, without name but with attributes"},
        {131, "The Name with Attributes", 0x40, "The String, with both name and attributes"},
    };
    // Entries come back in the file's order, which is the order of the expected table.
    ASSERT_EQ(fork.Entries().size(), 4u);
    EXPECT_EQ(fork.Types(), std::vector<ResType>{FOUR_CHAR("STR ")});
    for (size_t i = 0; i < 4; ++i) {
        const ResourceEntry& e = fork.Entries()[i];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(e.type, FOUR_CHAR("STR "));
        EXPECT_EQ(e.id, expected[i].id);
        // An unnamed resource has hasName false and an empty name string.
        EXPECT_EQ(e.hasName, expected[i].name != nullptr);
        EXPECT_EQ(e.name, expected[i].name ? expected[i].name : "");
        EXPECT_EQ(e.attributes, expected[i].attributes);
        // Each resource's data is its text as a Pascal string: a length byte followed by the
        // characters.
        EXPECT_EQ(e.data, PString(expected[i].text));
    }
}

TEST(ResourceFork, ReadsEmptyAndTextClippingAsListed)
{
    ResourceFork empty;
    ASSERT_EQ(ParseBytes(TestFile("empty.rsrc"), empty), noErr);
    EXPECT_TRUE(empty.Entries().empty());

    ResourceFork clip;
    ASSERT_EQ(ParseBytes(TestFile("unicode.textClipping.rsrc"), clip), noErr);
    std::string prefix = "Here is some text, including ";
    // The prefix is 29 bytes, so the TEXT data is 29 + 8 = 37 bytes. In UTF-8 the accented letters
    // take 16 bytes, giving 45.
    std::vector<UInt8> macRoman = Bytes(prefix + "\x86\x96\x95\x8D\xBF\xB6\x8E!");
    std::vector<UInt8> utf8 = Bytes(prefix + "Üñïçø∂é!");
    std::vector<UInt8> utf16;
    // UTF-16 is built big-endian, high byte first. Each ASCII character becomes 0 followed by the
    // character, so 29 × 2 + 8 × 2 = 74 bytes.
    for (char c : prefix)
        utf16.insert(utf16.end(), {0, UInt8(c)});
    for (UInt16 u : {0xDC, 0xF1, 0xEF, 0xE7, 0xF8, 0x2202, 0xE9, 0x21})
        utf16.insert(utf16.end(), {UInt8(u >> 8), UInt8(u)});
    struct Expected {
        ResType type;
        SInt16 id;
        size_t size;
        std::vector<UInt8> data;  // empty: not compared
    } expected[] = {
        {FOUR_CHAR("TEXT"), 256, 37, macRoman},
        {FOUR_CHAR("drag"), 128, 64, {}},
        {FOUR_CHAR("utf8"), 256, 45, utf8},
        {FOUR_CHAR("utxt"), 256, 74, utf16},
    };
    ASSERT_EQ(clip.Entries().size(), 4u);
    for (const Expected& x : expected) {
        // Find returns the entry's index, or a negative value when the type and id are absent.
        long index = clip.Find(x.type, x.id);
        ASSERT_GE(index, 0);
        const ResourceEntry& e = clip.Entries()[size_t(index)];
        EXPECT_FALSE(e.hasName);
        EXPECT_EQ(e.data.size(), x.size);
        // The drag resource has no expected bytes, so only its size of 64 is checked.
        if (!x.data.empty()) {
            EXPECT_EQ(e.data, x.data);
        }
    }
}

TEST(ResourceFork, FilesMadeElsewhereWriteBackByteForByte)
{
    // Parsing and re-serializing each sample file must reproduce its exact bytes.
    for (const char* name : {"testfile.rsrc", "empty.rsrc", "unicode.textClipping.rsrc"}) {
        SCOPED_TRACE(name);
        std::vector<UInt8> original = TestFile(name);
        ResourceFork fork;
        ASSERT_EQ(ParseBytes(original, fork), noErr);
        EXPECT_EQ(Serialized(fork), original);
    }
}

TEST(ResourceFork, WrittenForksReadBackEqual)
{
    ResourceFork fork = SampleFork();
    std::vector<UInt8> bytes = Serialized(fork);
    ResourceFork back;
    ASSERT_EQ(ParseBytes(bytes, back), noErr);
    // Grouped by type, in the order of each type's first resource.
    ASSERT_EQ(back.Entries().size(), 3u);
    // Types come back in the order of each type's first resource: "shrt", then "STR ".
    EXPECT_EQ(back.Types(), (std::vector<ResType>{FOUR_CHAR("shrt"), FOUR_CHAR("STR ")}));
    for (const ResourceEntry& e : fork.Entries()) {
        long index = back.Find(e.type, e.id);
        ASSERT_GE(index, 0);
        const ResourceEntry& b = back.Entries()[size_t(index)];
        EXPECT_EQ(b.data, e.data);
        EXPECT_EQ(b.attributes, e.attributes);
        EXPECT_EQ(b.hasName, e.hasName);
        EXPECT_EQ(b.name, e.name);
    }
    // FindNamed must reach the same entry as Find does by id.
    EXPECT_EQ(back.FindNamed(FOUR_CHAR("STR "), "app"), back.Find(FOUR_CHAR("STR "), -16396));
    EXPECT_EQ(Serialized(back), bytes);
    // The header: data at 256, the map right after it.
    EXPECT_EQ(GetBig32(bytes.data()), 256u);
    // The map offset at byte 4 equals the data offset plus the data length stored at byte 8.
    EXPECT_EQ(GetBig32(bytes.data() + 4), 256u + GetBig32(bytes.data() + 8));
}

TEST(ResourceFork, TooMuchForTheFormatIsRefused)
{
    ResourceFork fork;
    // The first entry is 0x1000000 bytes long, so the second entry's data offset cannot fit in 24
    // bits and Serialize returns addResFailed.
    fork.Entries().push_back({FOUR_CHAR("big "), 1, 0, false, "", std::vector<UInt8>(0x1000000), 0});
    fork.Entries().push_back({FOUR_CHAR("big "), 2, 0, false, "", {1}, 0});
    std::vector<UInt8> out;
    EXPECT_EQ(fork.Serialize(out), addResFailed);
}

TEST(ResourceFork, DamagedForksAreRefused)
{
    std::vector<UInt8> good = Serialized(SampleFork());
    // The map offset is read from the header. The type list offset is read at map + 24 and is
    // relative to the map.
    UInt32 map = GetBig32(good.data() + 4);
    UInt32 typeList = map + GetBig16(good.data() + map + 24);
    // Each case copies the good image and overwrites bytes starting at the given offset.
    auto changed = [&](size_t at, std::vector<UInt8> bytes) {
        std::vector<UInt8> copy = good;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + long(at));
        return copy;
    };
    // The type list begins with a 2-byte count. The first type's 4-byte type and 2-byte count
    // follow, then its reference-list offset, which is relative to the type list.
    UInt32 firstRef = typeList + GetBig16(good.data() + typeList + 2 + 6);
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
    } cases[] = {
        {"shorter than a header", std::vector<UInt8>(good.begin(), good.begin() + 10)},
        {"map cut off", std::vector<UInt8>(good.begin(), good.end() - 1)},
        {"map offset out of range", changed(4, {0xFF, 0xFF, 0xFF, 0x00})},
        {"data length lies", changed(8, {0x00, 0x10, 0x00, 0x00})},
        {"map too short for its header", changed(12, {0, 0, 0, 20})},
        {"type list outside the map", changed(map + 24, {0xFF, 0x00})},
        {"type count lies", changed(typeList, {0x10, 0x00})},
        {"reference list outside the map", changed(typeList + 2 + 6, {0xFF, 0xF0})},
        {"data offset outside the data", changed(firstRef + 5, {0x7F, 0x00, 0x00})},
        {"resource length lies", changed(256, {0x00, 0x01, 0x00, 0x00})},
        {"name outside the map", changed(firstRef + 12 + 2, {0x7F, 0x00})},
        // Both types point at the same reference list and claim its resources many times over.
        {"overlapping reference lists", changed(typeList + 2 + 8 + 4, {0x7F, 0xFF, 0x00, 0x0A})},
    };
    // Every damaged image must give mapReadErr and leave the three entries SampleFork put in out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResourceFork out = SampleFork();
        EXPECT_EQ(ParseBytes(c.bytes, out), mapReadErr);
        EXPECT_EQ(out.Entries().size(), 3u);  // untouched
    }
    ResourceFork out;
    // A null buffer of length zero gives eofErr.
    EXPECT_EQ(ResourceFork::Parse(nullptr, 0, out), eofErr);
}

TEST(ResourceFork, EveryPrefixAndEveryByteChangeIsHandled)
{
    std::vector<UInt8> bytes = TestFile("testfile.rsrc");
    // Every proper prefix of a valid file must be rejected.
    for (size_t n = 1; n < bytes.size(); ++n) {
        ResourceFork out;
        EXPECT_NE(ResourceFork::Parse(bytes.data(), n, out), noErr) << n;
    }
    // Bytes are set to three extreme values, and the parse must not crash. Anything that still
    // parses is serialized as well, to exercise the writer on odd input.
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (at >= 16 && at < 256)
            continue;  // reserved bytes mean nothing to the reader
        for (UInt8 value : {UInt8(0x00), UInt8(0x80), UInt8(0xFF)}) {
            std::vector<UInt8> changed = bytes;
            changed[at] = value;
            ResourceFork out;
            if (ParseBytes(changed, out) == noErr) {
                std::vector<UInt8> written;
                (void)out.Serialize(written);
            }
        }
    }
}
