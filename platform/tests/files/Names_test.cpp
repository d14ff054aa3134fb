// Names of every kind: bytes that are not UTF-8, 255-byte names, colons, leading dots and
// long Unicode names. Short names stand for long ones and lead back to them; a copy made
// through the platform calls (create under the short name, rename to the Unicode name, copy
// the forks) has the source's names byte for byte.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// Concatenates n copies of s, so a count of zero gives an empty string; for example, Repeat("x",
// 251) plus ".txt" makes the 255-byte name in the table.
std::string Repeat(const std::string& s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// The vector is a function-local static built once, so SetUp, the tests and the copy check all see
// the same names in the same order.
const std::vector<std::string>& Names()
{
    // Four entries fit in 63 bytes (11, 3, 4 and 5 bytes), so their short names must equal the
    // names on disk; three are longer (255, 200 and 104 bytes) and must come back shortened.
    static const std::vector<std::string> names = {
        "caf\xE9 \xFF" "bytes",                   // Latin-1 bytes: not UTF-8
        Repeat("x", 251) + ".txt",                // 255 bytes
        Repeat("\xC3\xA9", 100),                  // 200 bytes of two-byte characters
        Repeat("a", 60) + "\xF0\x9F\x98\x80" + Repeat("b", 40),  // a four-byte character at the cut
        "a:b",
        ".dot",
        "plain",
    };
    return names;
}

// Walks the string one encoded character at a time: the lead byte gives the length, and every byte
// after it must have the form 10xxxxxx.
bool IsUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        // The length is 1 below 0x80, 2 for 110xxxxx, 3 for 1110xxxx and 4 for 11110xxx, and 0 for
        // anything else, such as a stray continuation byte; for example, 0xC3 >> 5 is 6, so that
        // character is two bytes.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Refuses a bad lead byte and a character whose bytes would run past the end, so a name
        // cut inside a multi-byte character fails here.
        if (!n || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    // An empty string never enters the loop and counts as UTF-8.
    return true;
}

// Collects bare file names into a set, so two listings compare without regard to order; subfolders
// appear by name but are not entered.
std::set<std::string> Listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Copies one file the way the backup engine does: create under the item specification's name, give
// the copy the source's Unicode name, copy every fork.
void CopyThroughPlatform(const FSSpec& source, Folder destination)
{
    FSSpec target {};
    // ASSERT_* in this void helper returns only from the helper, not from the calling test. fnfErr
    // here means the spec was filled for a name not yet in the destination; any other result, such
    // as an existing item, stops the copy.
    OSErr err = FSMakeFSSpec(destination.vRefNum, destination.dirID, source.name, &target);
    ASSERT_EQ(err, fnfErr);
    // The file is created under the short name; it gets its full name only at the end, once every
    // fork is copied.
    ASSERT_EQ(FSpCreate(&target, FOUR_CHAR("????"), FOUR_CHAR("bzy "), 0), noErr);
    FSRef from;
    FSRef to;
    ASSERT_EQ(FSpMakeFSRef(&source, &from), noErr);
    ASSERT_EQ(FSpMakeFSRef(&target, &to), noErr);
    HFSUniStr255 longName;
    // Only the long Unicode name is requested, and the rename at the end gives it to the copy.
    ASSERT_EQ(FSGetCatalogInfo(&from, kFSCatInfoNone, nullptr, &longName, nullptr, nullptr), noErr);
    // A zeroed iterator starts at the first fork; the loop ends at the first result other than
    // noErr.
    CatPositionRec iterator {};
    HFSUniStr255 forkName;
    SInt64 size = 0;
    while (FSIterateForks(&from, &iterator, &forkName, &size, nullptr) == noErr) {
        FSIORefNum in = 0;
        FSIORefNum out = 0;
        ASSERT_EQ(FSOpenFork(&from, forkName.length, forkName.unicode, fsRdPerm, &in), noErr);
        ASSERT_EQ(FSCreateFork(&to, forkName.length, forkName.unicode), noErr);
        ASSERT_EQ(FSOpenFork(&to, forkName.length, forkName.unicode, fsRdWrPerm, &out), noErr);
        // The buffer is sized from the length the iteration reports, so each fork is read whole in
        // one call; a zero-length fork gives an empty buffer.
        std::vector<char> buffer(static_cast<size_t>(size));
        ByteCount got = 0;
        ASSERT_EQ(FSReadFork(in, fsAtMark | noCacheMask, 0, buffer.size(), buffer.data(), &got), noErr);
        // Writes got bytes, the count actually read, not the size of the buffer.
        ASSERT_EQ(FSWriteFork(out, fsAtMark | noCacheMask, 0, got, buffer.data(), nullptr), noErr);
        EXPECT_EQ(FSCloseFork(in), noErr);
        EXPECT_EQ(FSCloseFork(out), noErr);
    }
    // Renaming last turns the short-named file into one carrying the source's exact Unicode name,
    // which the listing comparison then checks.
    ASSERT_EQ(FSRenameUnicode(&to, longName.length, longName.unicode, kTextEncodingUnknown, nullptr), noErr);
}

class NamesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each file's contents name the file it was written under, so a copy landing under the
        // wrong name shows in the contents.
        for (const auto& name : Names())
            fSource.WriteFile(name, "contents of " + name);
    }
    testsupport::TempDir fSource;
    testsupport::TempDir fDestination;
};

TEST_F(NamesTest, ShortNamesFitTheSpecificationAndLeadBackToTheItem)
{
    Folder folder = FolderAt(fSource.Path());
    std::set<std::string> seen;
    Str255 name;
    // Indexes start at 1; the first failing lookup, past the last item, ends the loop.
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb {};
        pb.hFileInfo.ioVRefNum = folder.vRefNum;
        pb.hFileInfo.ioDirID = folder.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        if (PBGetCatInfoSync(&pb) != noErr)
            break;
        std::string shortName = Text(name);
        // Every short name must fit in 63 bytes.
        EXPECT_LE(shortName.size(), 63u);
        FSSpec spec {};
        // The short name must lead back to an item, and the spec must keep that same short name.
        ASSERT_EQ(FSMakeFSSpec(folder.vRefNum, folder.dirID, name, &spec), noErr) << shortName;
        EXPECT_EQ(Text(spec.name), shortName);
        FSRef ref;
        ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
        UInt8 path[4096];
        // The path made from the reference gives the real on-disk name behind the short name.
        ASSERT_EQ(FSRefMakePath(&ref, path, sizeof path), noErr);
        std::string onDisk = fs::path(reinterpret_cast<char*>(path)).filename().string();
        seen.insert(onDisk);
        // Names over 63 bytes must be marked with '#'. For a UTF-8 name the cut must fall between
        // characters, which the 104-byte name with a four-byte character after byte 60 tests.
        if (onDisk.size() > 63) {
            EXPECT_NE(shortName.find('#'), std::string::npos) << shortName;
            if (IsUtf8(onDisk)) {
                EXPECT_TRUE(IsUtf8(shortName)) << "cut inside a character: " << shortName;
            }
        } else {
            EXPECT_EQ(shortName, onDisk);
        }
        // Only the 255-byte ".txt" name is long and has a dot, and its short form must keep the
        // extension at its end.
        if (onDisk.size() > 63 && onDisk.find('.') != std::string::npos) {
            EXPECT_EQ(shortName.substr(shortName.size() - 4), ".txt");
        }
    }
    // Every on-disk name reached through a short name must match the folder listing, so no item is
    // missed.
    EXPECT_EQ(seen, Listing(fSource.Path()));
}

TEST_F(NamesTest, UnicodeNamesConvertBackToTheSameBytes)
{
    Folder folder = FolderAt(fSource.Path());
    FSRef parent;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(fSource.Path().c_str()), &parent, nullptr), noErr);
    FSSpec spec {};
    // The first name is the one with bytes that are not UTF-8.
    ASSERT_EQ(FSMakeFSSpec(folder.vRefNum, folder.dirID, PString(Names()[0]), &spec), noErr);
    FSRef ref;
    ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
    HFSUniStr255 unicode;
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, &unicode, nullptr, nullptr), noErr);
    // Each of the name's 11 bytes becomes one Unicode unit; the two bytes that are not UTF-8 sit
    // at indexes 3 and 5.
    ASSERT_EQ(unicode.length, 11);
    EXPECT_EQ(unicode.unicode[3], 0xDCE9);  // the undecodable bytes keep their values
    EXPECT_EQ(unicode.unicode[5], 0xDCFF);
    FSRef found;
    // Looking the units up again must find the same item, so the conversion back to bytes gives
    // the original name.
    ASSERT_EQ(FSMakeFSRefUnicode(&parent, unicode.length, unicode.unicode, kTextEncodingUnknown, &found), noErr);
    EXPECT_EQ(FSCompareFSRefs(&ref, &found), noErr);
    // A lone surrogate cannot become bytes and gives bdNamErr, while a well-formed name that is
    // not present gives fnfErr.
    UniChar lone[] = {'a', 0xD800};
    EXPECT_EQ(FSMakeFSRefUnicode(&parent, 2, lone, kTextEncodingUnknown, &found), bdNamErr);
    UniChar missing[] = {'n', 'o'};
    EXPECT_EQ(FSMakeFSRefUnicode(&parent, 2, missing, kTextEncodingUnknown, &found), fnfErr);
}

TEST_F(NamesTest, ACopyThroughThePlatformKeepsEveryNameByteForByte)
{
    Folder source = FolderAt(fSource.Path());
    Folder destination = FolderAt(fDestination.Path());
    Str255 name;
    for (SInt16 index = 1;; ++index) {
        CInfoPBRec pb {};
        pb.hFileInfo.ioVRefNum = source.vRefNum;
        pb.hFileInfo.ioDirID = source.dirID;
        pb.hFileInfo.ioFDirIndex = index;
        pb.hFileInfo.ioNamePtr = name;
        if (PBGetCatInfoSync(&pb) != noErr)
            break;
        FSSpec spec {};
        ASSERT_EQ(FSMakeFSSpec(source.vRefNum, source.dirID, name, &spec), noErr);
        CopyThroughPlatform(spec, destination);
    }
    // The listings hold raw byte strings, so the copy's names must match the source's byte for
    // byte.
    EXPECT_EQ(Listing(fDestination.Path()), Listing(fSource.Path()));
    // Contents are read through the original names, proving each copy got the forks of its own
    // source.
    for (const auto& n : Names())
        EXPECT_EQ(testsupport::ReadFile(fDestination.Path() / n), "contents of " + n);
}

TEST_F(NamesTest, RenameUnicodeRefusesNamesTheKernelMustNotSee)
{
    Folder folder = FolderAt(fSource.Path());
    FSSpec spec {};
    ASSERT_EQ(FSMakeFSSpec(folder.vRefNum, folder.dirID, PString("plain"), &spec), noErr);
    FSRef ref;
    ASSERT_EQ(FSpMakeFSRef(&spec, &ref), noErr);
    // A slash, "..", and a zero-length name must each be refused, and the file must keep its name.
    UniChar slash[] = {'a', '/', 'b'};
    UniChar dots[] = {'.', '.'};
    EXPECT_EQ(FSRenameUnicode(&ref, 3, slash, kTextEncodingUnknown, nullptr), bdNamErr);
    EXPECT_EQ(FSRenameUnicode(&ref, 2, dots, kTextEncodingUnknown, nullptr), bdNamErr);
    EXPECT_EQ(FSRenameUnicode(&ref, 0, dots, kTextEncodingUnknown, nullptr), bdNamErr);
    EXPECT_TRUE(fs::exists(fSource.Path() / "plain"));
}

} // namespace
