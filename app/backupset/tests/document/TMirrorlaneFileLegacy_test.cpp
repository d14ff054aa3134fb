// Documents of older versions and damaged documents, built from raw resources: what they open
// with, that opening changes nothing on disk, and that a save leaves the current form only.
#include "DocumentTestSupport.h"

#include <fstream>
#include <functional>
#include <iterator>

using namespace documenttest;
using classlibtest::Text;
namespace fs = std::filesystem;

namespace {

// Resource types written raw into the documents these cases build.
constexpr ResType kShrt = FOUR_CHAR("shrt");
constexpr ResType kChar = FOUR_CHAR("char");
constexpr ResType kStr = FOUR_CHAR("STR ");
constexpr ResType kOsta = FOUR_CHAR("osta");
constexpr ResType kLabl = FOUR_CHAR("Labl");
constexpr ResType kBkDt = FOUR_CHAR("BkDt");
constexpr ResType kUlng = FOUR_CHAR("Ulng");
constexpr ResType kAlis = FOUR_CHAR("alis");

// The file's raw bytes at the path. Cases compare them before and after opening, and search them
// for resource-fork structures.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Copies the handle's whole content, sized by GetHandleSize.
Bytes HandleBytes(Handle h)
{
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return Bytes(p, p + GetHandleSize(h));
}

// One document variant: a name used both as the file name and as the trace label, the raw
// resources, and a check run on the opened set and its owner.
struct Case {
    const char* name;
    std::vector<ResourceSpec> resources;
    std::function<void(TMirrorlaneFile&, TestOwner&)> check;
};

class DocumentLegacyTest : public DocumentTest {
protected:
    // Opens the document built from c, checks it, and checks that opening and closing left
    // the file as it was.
    TMirrorlaneFile* OpenCase(const Case& c, TestOwner& owner, fs::path& path)
    {
        path = dir.Path() / c.name;
        WriteDocument(path, c.resources);
        // Snapshot taken before opening; it is compared after the check, so reading and checking
        // must leave the file byte for byte as written.
        std::string before = FileBytes(path);
        TMirrorlaneFile* set = OpenSet(path, owner);
        // EXPECT rather than ASSERT, so a failed open returns null and the calling loop goes on
        // with its next case.
        EXPECT_NE(set, nullptr);
        if (!set)
            return nullptr;
        c.check(*set, owner);
        EXPECT_TRUE(recorder.alerts.empty());
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(FileBytes(path), before);
        return set;
    }
};

TEST_F(DocumentLegacyTest, OlderDocumentsOpenConvertedAndSaveInTheCurrentForm)
{
    // Mode conversions as expected here: "shrt" 1 alone gives mode 4, "shrt" 5 alone gives mode 2,
    // 1 beats 5 when both are set, and a "shrt" 18 overrides both.
    const Case cases[] = {
        {"two-way flag", {{kShrt, 1, Short(1)}},
            [](TMirrorlaneFile&, TestOwner& o) { EXPECT_EQ(o.copyMode, 4); }},
        {"delete flag", {{kShrt, 1, Short(0)}, {kShrt, 5, Short(1)}},
            [](TMirrorlaneFile&, TestOwner& o) { EXPECT_EQ(o.copyMode, 2); }},
        {"two-way wins over delete", {{kShrt, 1, Short(1)}, {kShrt, 5, Short(1)}},
            [](TMirrorlaneFile&, TestOwner& o) { EXPECT_EQ(o.copyMode, 4); }},
        {"current mode wins", {{kShrt, 1, Short(1)}, {kShrt, 5, Short(1)}, {kShrt, 18, Short(3)}},
            [](TMirrorlaneFile&, TestOwner& o) {
                EXPECT_EQ(o.copyMode, 3);
            }},
        {"one-byte prefix char", {{kChar, 1, Bytes{'.'}}},
            [](TMirrorlaneFile& s, TestOwner&) { EXPECT_EQ(Text(s.excludedNamePrefix), "."); }},
        {"two-byte suffix char", {{kChar, 2, Short('~')}},
            [](TMirrorlaneFile& s, TestOwner&) { EXPECT_EQ(Text(s.excludedNameSuffix), "~"); }},
        {"string wins over char", {{kChar, 1, Bytes{'.'}}, {kStr, 3, StringBlock("abc")}},
            [](TMirrorlaneFile& s, TestOwner&) { EXPECT_EQ(Text(s.excludedNamePrefix), "abc"); }},
        {"types with old chars",
            {{kChar, 2, Bytes{'x'}}, {kOsta, 1, Bytes{'A', 'P', 'P', 'L', 'T', 'E', 'X', 'T', 'M', 'r', 'L', 'f'}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // Twelve bytes of "osta" give three four-byte types, the third being "MrLf". A
                // single-byte "char" 2 still yields the one-character suffix.
                EXPECT_EQ(s.ExcludedTypeCount(), 3u);
                EXPECT_EQ(s.ExcludedType(2), FOUR_CHAR("MrLf"));
                EXPECT_EQ(Text(s.excludedNameSuffix), "x");
            }},
        {"obsolete leftovers",
            {{kBkDt, 2, Long(1)}, {kBkDt, 3, Long(2)}, {kStr, 1, StringBlock("old")},
                {kStr, 2, StringBlock("old")}, {kShrt, 8, Short(1)}, {kShrt, 9, Short(1)},
                {kShrt, 11, Short(1)}, {kShrt, 16, Short(1)}, {kBkDt, 1, Long(777)}},
            [](TMirrorlaneFile& s, TestOwner& o) {
                // Only "BkDt" 1 supplies the run date. The other leftovers leave the mode at the
                // owner's 1.
                EXPECT_EQ(s.lastBackupDate, 777u);
                EXPECT_EQ(o.copyMode, 1);
            }},
    };
    // Resources a save must remove: old mode flags, old one-character prefix and suffix, extra run
    // dates and strings, and unused shorts.
    const std::set<ResourceKey> obsolete = {{"shrt", 1}, {"shrt", 5}, {"char", 1}, {"char", 2},
        {"BkDt", 2}, {"BkDt", 3}, {"STR ", 1}, {"STR ", 2}, {"shrt", 8}, {"shrt", 9},
        {"shrt", 11}, {"shrt", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestOwner owner;
        fs::path path;
        TMirrorlaneFile* set = OpenCase(c, owner, path);
        if (!set)
            continue;
        // The save rewrites the converted document in the current form.
        ASSERT_TRUE(set->Save());
        auto fork = ReadFork(path);
        for (const ResourceKey& key : obsolete)
            EXPECT_EQ(fork.count(key), 0u) << key.first << " " << key.second;
        EXPECT_TRUE(Has(fork, "shrt", 18));
        // Only the length byte of "STR " 3 is compared with the set's prefix.
        EXPECT_EQ(Res(fork, "STR ", 3)[0], set->excludedNamePrefix[0]);
        // A recorded run date stays as it was.
        EXPECT_EQ(Has(fork, "BkDt", 1), set->lastBackupDate != 0);

        // Read back, the converted document gives the same settings.
        Close(set);
        // A fresh owner and the same check show that the saved file reads back to the settings the
        // old form gave.
        TestOwner again;
        TMirrorlaneFile* reread = OpenSet(path, again);
        ASSERT_NE(reread, nullptr);
        c.check(*reread, again);
        Close(reread);
    }
}

TEST_F(DocumentLegacyTest, DamagedResourcesGiveDefaultsAndNeverReadPastTheirEnd)
{
    const Case cases[] = {
        {"mode out of range", {{kShrt, 18, Short(9)}},
            [](TMirrorlaneFile&, TestOwner& o) { EXPECT_EQ(o.copyMode, 2); }},
        {"mode cut short", {{kShrt, 18, Bytes{4}}},
            [](TMirrorlaneFile&, TestOwner& o) { EXPECT_EQ(o.copyMode, 2); }},
        {"alias handling out of range", {{kShrt, 7, Short(5)}},
            [](TMirrorlaneFile& s, TestOwner&) { EXPECT_EQ(s.aliasHandling, 0); }},
        {"booleans by their low byte",
            {{kShrt, 2, Bytes{1}}, {kShrt, 3, Bytes{1, 0}}, {kShrt, 4, Bytes{0, 1}},
                {kShrt, 15, Bytes{}}, {kShrt, 12, Bytes{0, 7, 9}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // The five values read false, false, true, false, true. An empty or one-byte value
                // is false, a two-byte value is true only when its second (low) byte is nonzero,
                // and bytes past the second are ignored, as {0, 7, 9} shows.
                EXPECT_FALSE(s.ignoreAliases);
                EXPECT_FALSE(s.ignoreInvisibleItems);
                EXPECT_TRUE(s.updateExistingOnly);
                EXPECT_FALSE(s.copyComments);
                EXPECT_TRUE(s.noNewerDestinationWarning);
            }},
        {"check boxes", {{kShrt, 6, Short(1)}, {kShrt, 10, Short(7)}},
            [](TMirrorlaneFile&, TestOwner& o) {
                // A stored 7 still comes out as 1 on the check box.
                EXPECT_EQ(o.runWhenOpened, 1);
                EXPECT_EQ(o.showReportFirst, 1);
            }},
        {"string longer than its resource", {{kStr, 3, Bytes{200, 'a', 'b'}}, {kStr, 4, Bytes{}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // "STR " 3 claims 200 characters but holds 2, and reading stops at the resource's
                // end. An empty "STR " 4 gives an empty suffix.
                EXPECT_EQ(Text(s.excludedNamePrefix), "ab");
                EXPECT_EQ(Text(s.excludedNameSuffix), "");
            }},
        {"short labels", {{kLabl, 128, Bytes{1, 0, 1}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // A three-byte label list is padded with zeros to eight bytes.
                EXPECT_EQ(HandleBytes(s.excludedLabels), (Bytes{1, 0, 1, 0, 0, 0, 0, 0}));
            }},
        {"long labels", {{kLabl, 128, Bytes{0, 0, 0, 0, 0, 0, 0, 1, 1, 1}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // A ten-byte list is cut to its first eight bytes.
                EXPECT_EQ(HandleBytes(s.excludedLabels), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
            }},
        {"types not a multiple of four", {{kOsta, 1, Bytes{'T', 'E', 'X', 'T', 'A', 'P'}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // Six bytes hold one whole type; the two left over are dropped, leaving a
                // four-byte handle.
                EXPECT_EQ(s.ExcludedTypeCount(), 1u);
                EXPECT_EQ(GetHandleSize(s.excludedFileTypes), 4);
            }},
        {"dates cut short", {{kBkDt, 1, Bytes{1, 2}}, {kUlng, 4, Bytes{1, 2, 3}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // A date needs four bytes: the two-byte "BkDt" and the three-byte "Ulng" both read
                // as 0.
                EXPECT_EQ(s.lastBackupDate, 0u);
                EXPECT_EQ(s.dateTolerance, 0u);
            }},
        {"empty char", {{kChar, 1, Bytes{}}},
            [](TMirrorlaneFile& s, TestOwner&) { EXPECT_EQ(Text(s.excludedNamePrefix), ""); }},
        {"alias of garbage", {{kAlis, 1, Bytes{0xFF, 0xFF, 0, 3, 9}}, {kAlis, 2, Bytes{}}},
            [](TMirrorlaneFile& s, TestOwner&) {
                // Alias bytes that cannot be resolved leave both folders unavailable. OpenCase
                // also requires that no alert was raised.
                EXPECT_FALSE(s.sourceAvailable);
                EXPECT_FALSE(s.destinationAvailable);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestOwner owner;
        // Preset to 2, not the TestOwner default 1, so cases that expect 2 cannot pass on the
        // default value.
        owner.copyMode = 2;
        fs::path path;
        if (TMirrorlaneFile* set = OpenCase(c, owner, path))
            Close(set);
        // Cleared so an alert from one case does not fail the next.
        recorder.alerts.clear();
    }
}

TEST_F(DocumentLegacyTest, ASaveReplacesEveryCopyOfARepeatedResource)
{
    // The Resource Manager never adds a second "shrt" 18, but a damaged map can list one:
    // store "shrt" 19 and rename it in the file's reference list.
    fs::path path = dir.Path() / "Repeated";
    // "shrt" 19 is written so that its reference entry can be renamed to 18 in the raw bytes.
    WriteDocument(path, {{kShrt, 18, Short(4)}, {kShrt, 19, Short(2)}});
    std::string bytes = FileBytes(path);
    // A reference entry begins with the id and then the name offset; 0xFFFF means no name.
    const std::string reference("\x00\x13\xFF\xFF", 4);   // id 19, no name
    size_t at = bytes.find(reference);
    ASSERT_NE(at, std::string::npos);
    // Turns id 0x0013 into 0x0012, so the map lists "shrt" 18 twice, with values 4 and 2.
    bytes[at + 1] = 0x12;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    TestOwner owner;
    TMirrorlaneFile* set = OpenSet(path, owner);
    ASSERT_NE(set, nullptr);
    // Changed on the owner after opening, since a save takes the mode from the owner.
    owner.copyMode = 3;
    ASSERT_TRUE(set->Save());
    Close(set);

    TestOwner again;
    ASSERT_NE(OpenSet(path, again), nullptr);
    // Reading back 3 shows that no stale copy holding 4 or 2 was left to be found first.
    EXPECT_EQ(again.copyMode, 3);
}

TEST_F(DocumentLegacyTest, AResourceMapThatLiesIsRefusedAndTheFileKept)
{
    fs::path path = dir.Path() / "Lying";
    WriteDocument(path, {{kShrt, 18, Short(2)}, {kUlng, 4, Long(60)}});
    std::string bytes = FileBytes(path);
    // The file must be long enough to hold a resource-fork header.
    ASSERT_GT(bytes.size(), 64u);
    // Point the map's offset far past the end of the file.
    std::string damaged = bytes;
    // Index of the fork's first byte in the file; its default is the last byte.
    size_t fork = damaged.size() - 1;
    for (size_t i = 0; i + 4 < damaged.size(); ++i) {
        // The fork starts with the data offset 256 (0x00000100).
        if (damaged.compare(i, 4, std::string("\0\0\1\0", 4)) == 0) {
            fork = i;
            break;
        }
    }
    ASSERT_LT(fork, damaged.size());
    // Byte 4 is the high byte of the map offset, which follows the four-byte data offset. Setting
    // it to 0x7F moves the offset about 2 GB past the file's end.
    damaged[fork + 4] = '\x7F';
    std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;

    // Directory entries are counted before opening, so the check after it shows that a refused
    // open leaves no extra file behind.
    const size_t entries = size_t(std::distance(fs::directory_iterator(dir.Path()), {}));
    TestOwner owner;
    // The open fails with an alert, never sets a mode on the owner, and leaves the damaged bytes
    // as they were.
    EXPECT_EQ(OpenSet(path, owner), nullptr);
    EXPECT_FALSE(recorder.alerts.empty());
    EXPECT_TRUE(owner.modesSet.empty());
    EXPECT_EQ(size_t(std::distance(fs::directory_iterator(dir.Path()), {})), entries);
    EXPECT_EQ(FileBytes(path), damaged);
}

} // namespace
