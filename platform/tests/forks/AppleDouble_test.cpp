/*
 * Checks the AppleDouble container parser and writer against companions written by macOS, against
 * containers built by hand, and against damaged or mutated input. Parse fills a container whose
 * entries can be looked up by ID, changed with SetEntry, SetResourceFork or SetFinderInfo, and
 * written back with Serialize. Several tests parse the written bytes again to see that a change
 * survives the round trip. The Finder-info entry can be longer than the 32 Finder-info bytes, and
 * its remainder, which holds an attribute block, must keep its bytes and stay where the offsets
 * inside it point.
 */
#include "platform/AppleDouble.h"
#include "platform/AppleSingle.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace platform;

namespace {

std::vector<UInt8> Bytes(const std::string& s)
{
    return std::vector<UInt8>(s.begin(), s.end());
}

std::vector<UInt8> TestFile(const std::string& name)
{
    return Bytes(testsupport::ReadFile(testsupport::TestData("appledouble/" + name)));
}

OSErr ParseBytes(const std::vector<UInt8>& bytes, AppleDouble& out)
{
    return AppleDouble::Parse(bytes.data(), bytes.size(), out);
}

// Expected layout of one companion in the test data: where its Finder-info entry starts and how
// long it is, where its resource fork starts, and what the fork holds. Each fork starts where the
// Finder info ends, e.g. 50 + 70 = 120.
struct Companion {
    const char* file;
    UInt32 finderOffset;
    UInt32 finderLength;
    UInt32 forkOffset;
    const char* fork;
    const char* attributeName;  // in the block after the Finder info; empty for none
};

// All three have two table rows, so their entry data starts at 50: a 26-byte header plus two
// 12-byte rows.
const Companion kCompanions[] = {
    {"._test_file", 50, 70, 120, "resource fork\n", ""},
    {"._apple_double_dir_test", 50, 120, 170, "", "com.apple.quarantine"},
    {"._file3", 50, 237, 287, "", "com.apple.acl.text"},
};

// A container built by hand: header, table and entry data, offsets as given.
std::vector<UInt8> Build(UInt32 magic, const std::vector<std::array<UInt32, 3>>& table, size_t size)
{
    // Every byte not written below keeps the 0xAA filler, including bytes 8 to 23 between the
    // version and the entry count.
    std::vector<UInt8> out(size, 0xAA);
    PutBig32(out.data(), magic);
    PutBig32(out.data() + 4, kAppleVersion2);
    PutBig16(out.data() + 24, UInt16(table.size()));
    // Row i starts at 26 + 12 × i and holds ID, offset and length in that order as big-endian
    // 32-bit values; row 1's offset, for example, lands at byte 26 + 12 + 4 = 42.
    for (size_t i = 0; i < table.size(); ++i) {
        for (size_t f = 0; f < 3; ++f)
            PutBig32(out.data() + 26 + 12 * i + 4 * f, table[i][f]);
    }
    return out;
}

} // namespace

TEST(AppleDouble, ReadsEveryCompanionMacOSWrote)
{
    for (const Companion& c : kCompanions) {
        SCOPED_TRACE(c.file);
        std::vector<UInt8> bytes = TestFile(c.file);
        AppleDouble container;
        ASSERT_EQ(ParseBytes(bytes, container), noErr);
        EXPECT_EQ(container.GetFormat(), AppleDouble::Format::kAppleDouble);
        ASSERT_EQ(container.Entries().size(), 2u);
        const AppleDouble::Entry* info = container.FindEntry(kAppleFinderInfoEntry);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->readOffset, c.finderOffset);
        EXPECT_EQ(info->data.size(), c.finderLength);
        // The Finder info in all three files is all zero, and the tail's first two bytes, before
        // "ATTR", are the padding that follows the 32 Finder-info bytes.
        EXPECT_EQ(container.FinderInfo(), FinderInfoBytes{});
        EXPECT_EQ(container.ResourceFork(), Bytes(c.fork));
        EXPECT_EQ(container.FindEntry(kAppleResourceForkEntry)->readOffset, c.forkOffset);
        EXPECT_TRUE(container.HasAttributeBlock());
        std::vector<UInt8> tail = container.FinderInfoTail();
        std::string tailText(tail.begin(), tail.end());
        EXPECT_EQ(tailText.substr(2, 4), "ATTR");
        // An empty attributeName marks a block with no attributes; only when an attribute is
        // present does the container count as holding other data.
        if (*c.attributeName) {
            EXPECT_NE(tailText.find(c.attributeName), std::string::npos);
            EXPECT_TRUE(container.HoldsOtherData());
        } else {
            EXPECT_FALSE(container.HoldsOtherData());  // an attribute block with no attributes
        }
    }
}

TEST(AppleDouble, UnchangedCompanionsSerializeByteForByte)
{
    for (const Companion& c : kCompanions) {
        SCOPED_TRACE(c.file);
        std::vector<UInt8> bytes = TestFile(c.file);
        AppleDouble container;
        ASSERT_EQ(ParseBytes(bytes, container), noErr);
        // With nothing changed, Serialize must reproduce every byte, including padding and the
        // offsets macOS chose.
        EXPECT_EQ(container.Serialize(), bytes);
    }
}

TEST(AppleDouble, NewResourceForkKeepsTheAttributeBlockInPlace)
{
    std::vector<UInt8> original = TestFile("._file3");
    AppleDouble container;
    ASSERT_EQ(ParseBytes(original, container), noErr);
    // Both the fork and the Finder info change here, but the table keeps two rows, so the
    // Finder-info entry still starts at 50 and only its first 32 bytes, 50 to 81, may differ.
    container.SetResourceFork(Bytes(std::string(1000, 'r')));
    FinderInfoBytes info{};
    std::memcpy(info.data(), "TEXTttxt", 8);
    container.SetFinderInfo(info);
    std::vector<UInt8> written = container.Serialize();

    AppleDouble again;
    ASSERT_EQ(ParseBytes(written, again), noErr);
    EXPECT_EQ(again.FinderInfo(), info);
    EXPECT_EQ(again.ResourceFork().size(), 1000u);
    // Bytes 82 to the end of the Finder-info entry are the padding and the attribute block.
    ASSERT_GE(written.size(), 287u);
    // 287 is 50 + 237, the end of the Finder-info entry of ._file3, so the attribute block keeps
    // both its bytes and its position while the 1000-byte fork follows it.
    EXPECT_TRUE(std::equal(original.begin() + 82, original.begin() + 287, written.begin() + 82));
}

TEST(AppleDouble, AttributeOffsetsFollowTheBlockWhenTheTableGrows)
{
    std::vector<UInt8> original = TestFile("._apple_double_dir_test");
    AppleDouble container;
    ASSERT_EQ(ParseBytes(original, container), noErr);
    // A third entry lengthens the table by 12 bytes and moves the Finder-info entry from 50 to 62,
    // so the absolute offsets stored inside the attribute block must rise by the same amount for
    // the value to be found.
    container.SetEntry(kAppleCommentEntry, Bytes("a comment"));
    std::vector<UInt8> written = container.Serialize();

    AppleDouble again;
    ASSERT_EQ(ParseBytes(written, again), noErr);
    EXPECT_EQ(again.FindEntry(kAppleCommentEntry)->data, Bytes("a comment"));
    const AppleDouble::Entry* info = again.FindEntry(kAppleFinderInfoEntry);
    ASSERT_EQ(info->readOffset, 62u);  // one more table row
    // The attribute's value is found where the block's first entry now says.
    const UInt8* block = info->data.data() + 34;
    ASSERT_EQ(std::memcmp(block, "ATTR", 4), 0);
    UInt32 valueOffset = GetBig32(block + 36);
    UInt32 valueLength = GetBig32(block + 40);
    // The bound is checked before the string is built, so a wrong offset fails the test instead of
    // reading past the buffer.
    ASSERT_LE(valueOffset + valueLength, written.size());
    std::string value(written.begin() + valueOffset, written.begin() + valueOffset + valueLength);
    EXPECT_EQ(value, std::string("q/0083;00000000;;\0", 18));
}

TEST(AppleDouble, KeepsEntriesItDoesNotUse)
{
    // An AppleSingle container built from scratch; the real-name entry and the unknown ID 77 must
    // both survive a round trip.
    AppleDouble container(AppleDouble::Format::kAppleSingle);
    container.SetEntry(kAppleRealNameEntry, Bytes("name"));
    container.SetEntry(77, Bytes("unknown"));
    container.SetResourceFork(Bytes("fork"));
    std::vector<UInt8> written = container.Serialize();
    AppleDouble again;
    ASSERT_EQ(ParseBytes(written, again), noErr);
    EXPECT_EQ(again.GetFormat(), AppleDouble::Format::kAppleSingle);
    EXPECT_EQ(again.FindEntry(77)->data, Bytes("unknown"));
    EXPECT_EQ(again.FindEntry(kAppleRealNameEntry)->data, Bytes("name"));
    EXPECT_TRUE(again.HoldsOtherData());
    // HoldsOnlyResources is still true with the real-name and unknown entries present and turns
    // false once a data-fork entry is set.
    EXPECT_TRUE(AppleSingle::HoldsOnlyResources(again));
    again.SetEntry(kAppleDataForkEntry, Bytes("data"));
    EXPECT_FALSE(AppleSingle::HoldsOnlyResources(again));
}

TEST(AppleDouble, DamagedContainersAreRefused)
{
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
    };
    // The good container has entry 9 at 50 for 32 bytes and entry 2 at 82 for 4, ending exactly at
    // 86. Each case below breaks one rule of it: 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits, 82 +
    // 5 passes 86, 80 to 86 overlaps 50 to 82, offset 40 lies inside the table that ends at 50,
    // and ID 2 appears twice.
    std::vector<UInt8> good = Build(kAppleDoubleMagic, {{9, 50, 32}, {2, 82, 4}}, 86);
    std::vector<UInt8> badVersion = good;
    PutBig32(badVersion.data() + 4, 0x00010000);
    std::vector<UInt8> badMagic = good;
    PutBig32(badMagic.data(), 0x00051608);
    const Case cases[] = {
        {"empty", {}},
        {"header cut short", std::vector<UInt8>(good.begin(), good.begin() + 20)},
        {"table cut short", std::vector<UInt8>(good.begin(), good.begin() + 40)},
        {"data cut short", std::vector<UInt8>(good.begin(), good.begin() + 85)},
        {"unknown magic", badMagic},
        {"version 1", badVersion},
        {"offset out of range", Build(kAppleDoubleMagic, {{9, 50, 32}, {2, 0xFFFFFFF0, 0x20}}, 86)},
        {"length out of range", Build(kAppleDoubleMagic, {{9, 50, 32}, {2, 82, 5}}, 86)},
        {"overlapping entries", Build(kAppleDoubleMagic, {{9, 50, 32}, {2, 80, 6}}, 86)},
        {"entry inside the table", Build(kAppleDoubleMagic, {{9, 40, 32}, {2, 82, 4}}, 86)},
        {"repeated entry", Build(kAppleDoubleMagic, {{2, 50, 32}, {2, 82, 4}}, 86)},
        {"entry id 0", Build(kAppleDoubleMagic, {{0, 50, 32}, {2, 82, 4}}, 86)},
    };
    // The good bytes parse, so each failure below comes from its one change.
    AppleDouble probe;
    ASSERT_EQ(ParseBytes(good, probe), noErr);
    // A count that lies: seven rows claimed, two present.
    std::vector<UInt8> lying = good;
    // Seven rows would need a table reaching 26 + 7 × 12 = 110 bytes, past the 86 present; this
    // case must give ioErr in particular.
    PutBig16(lying.data() + 24, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppleDouble out;
        // A failed parse must leave the container as it was, so a fork set beforehand is checked
        // afterwards.
        out.SetResourceFork(Bytes("untouched"));
        EXPECT_NE(ParseBytes(c.bytes, out), noErr);
        EXPECT_EQ(out.ResourceFork(), Bytes("untouched"));
    }
    AppleDouble out;
    EXPECT_EQ(ParseBytes(lying, out), ioErr);
}

TEST(AppleDouble, EveryPrefixAndEveryByteChangeIsHandled)
{
    // Each shorter prefix of a companion is damaged; changed bytes parse or fail, never crash.
    std::vector<UInt8> bytes = TestFile("._file3");
    // Every proper prefix, from zero bytes to one short of the file, must be refused.
    for (size_t n = 0; n < bytes.size(); ++n) {
        AppleDouble out;
        EXPECT_NE(AppleDouble::Parse(bytes.data(), n, out), noErr) << n;
    }
    // Bytes 0 to 61 cover the header, the two-row table and the first 12 bytes of the Finder info.
    // Each is set to 0x00, 0x7F and 0xFF in turn, and any copy that still parses must also
    // serialize.
    for (size_t at = 0; at < 62; ++at) {
        for (UInt8 value : {UInt8(0x00), UInt8(0x7F), UInt8(0xFF)}) {
            std::vector<UInt8> changed = bytes;
            changed[at] = value;
            AppleDouble out;
            if (ParseBytes(changed, out) == noErr)
                (void)out.Serialize();
        }
    }
}
