// Forks: reading and writing with every position mode (with and without the cache), sizes,
// permissions, the classic data-fork calls, resource forks in companions, all-resource files,
// and exchanging the contents of two files.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"
#include "platform/ForkStore.h"

#include <gtest/gtest.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temp folder; fTemp is declared before fFolder, so the folder already
// exists when FolderAt runs during construction.
class ForksTest : public ::testing::Test {
protected:
    // A failed lookup is recorded as a test failure, but a zeroed ref is still returned and later
    // calls then act on it.
    FSRef Ref(const std::string& name)
    {
        FSRef ref {};
        std::string path = (fTemp.Path() / name).string();
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr) << name;
        return ref;
    }
    // The fork is chosen by the name the platform supplies for the data or resource fork; when an
    // error is expected the returned refNum stays 0, and callers ignore it.
    FSIORefNum Open(const std::string& name, bool resource, SInt8 permission, OSErr expected = noErr)
    {
        FSRef ref = Ref(name);
        HFSUniStr255 fork;
        if (resource)
            FSGetResourceForkName(&fork);
        else
            FSGetDataForkName(&fork);
        FSIORefNum refNum = 0;
        EXPECT_EQ(FSOpenFork(&ref, fork.length, fork.unicode, permission, &refNum), expected) << name;
        return refNum;
    }
    // Reads the whole fork from offset 0 in one call; the string keeps the fork size even when
    // fewer bytes arrive.
    std::string ReadAll(FSIORefNum refNum)
    {
        SInt64 size = 0;
        EXPECT_EQ(FSGetForkSize(refNum, &size), noErr);
        std::string text(static_cast<size_t>(size), '\0');
        ByteCount got = 0;
        EXPECT_EQ(FSReadFork(refNum, fsFromStart, 0, text.size(), text.data(), &got), noErr);
        return text;
    }
    testsupport::TempDir fTemp;
    Folder fFolder = FolderAt(fTemp.Path());
};

TEST_F(ForksTest, PositionModesReadAndWriteWhereTheySay)
{
    fTemp.WriteFile("f", "");
    FSIORefNum refNum = Open("f", false, fsRdWrPerm);
    ByteCount done = 0;
    ASSERT_EQ(FSWriteFork(refNum, fsFromStart, 0, 11, "hello world", &done), noErr);
    EXPECT_EQ(done, 11u);
    char buffer[16] = {};
    // fsFromLEOF with -5 on the 11-byte fork starts at 11 - 5 = 6, which gives "world".
    ASSERT_EQ(FSReadFork(refNum, fsFromLEOF, -5, 5, buffer, &done), noErr);
    EXPECT_EQ(std::string(buffer, done), "world");
    // This read leaves the mark at 5, so the fsFromMark read of +1 starts at 6 and moves the mark
    // to 11.
    ASSERT_EQ(FSReadFork(refNum, fsFromStart | noCacheMask, 0, 5, buffer, &done), noErr);
    ASSERT_EQ(FSReadFork(refNum, fsFromMark, 1, 5, buffer, &done), noErr);
    EXPECT_EQ(std::string(buffer, done), "world");
    // The "!" goes at mark 11, which makes the fork "hello world!" (12 bytes).
    ASSERT_EQ(FSWriteFork(refNum, fsAtMark | noCacheMask, 99, 1, "!", &done), noErr);  // the offset is ignored at the mark
    SInt64 position = 0;
    EXPECT_EQ(FSGetForkPosition(refNum, &position), noErr);
    EXPECT_EQ(position, 12);
    // Only 6 of the 16 requested bytes remain from offset 6; eofErr is returned while done still
    // counts the bytes that were read.
    EXPECT_EQ(FSReadFork(refNum, fsFromStart, 6, 16, buffer, &done), eofErr);
    EXPECT_EQ(std::string(buffer, done), "world!");
    EXPECT_EQ(FSReadFork(refNum, fsFromStart, -1, 1, buffer, &done), posErr);
    // Both an absolute -1 and a relative 12 - 100 fall before the start of the fork.
    EXPECT_EQ(FSReadFork(refNum, fsFromMark, -100, 1, buffer, &done), posErr);
    ASSERT_EQ(FSSetForkSize(refNum, fsFromStart, 5), noErr);
    EXPECT_EQ(FSGetForkPosition(refNum, &position), noErr);
    EXPECT_EQ(position, 5);  // the mark never lies past the end
    EXPECT_EQ(FSFlushFork(refNum), noErr);
    EXPECT_EQ(FSCloseFork(refNum), noErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "f"), "hello");
    // Once closed, the refNum is stale, and any later call on it reports rfNumErr.
    EXPECT_EQ(FSCloseFork(refNum), rfNumErr);
    EXPECT_EQ(FSReadFork(refNum, fsFromStart, 0, 1, buffer, &done), rfNumErr);
}

TEST_F(ForksTest, PermissionsDecideWhatMayBeWritten)
{
    fTemp.WriteFile("f", "abc");
    FSIORefNum reader = Open("f", false, fsRdPerm);
    EXPECT_EQ(FSWriteFork(reader, fsFromStart, 0, 1, "x", nullptr), wrPermErr);
    EXPECT_EQ(FSSetForkSize(reader, fsFromStart, 0), wrPermErr);
    FSIORefNum writer = Open("f", false, fsRdWrPerm);
    // With a read-write path already open, a second write-only open is refused, but fsCurPerm and
    // shared read-write opens still succeed.
    Open("f", false, fsWrPerm, opWrErr);
    FSIORefNum current = Open("f", false, fsCurPerm);  // falls back to reading
    EXPECT_EQ(FSWriteFork(current, fsFromStart, 0, 1, "x", nullptr), wrPermErr);
    FSIORefNum shared = Open("f", false, fsRdWrShPerm);
    for (FSIORefNum r : {reader, writer, current, shared})
        EXPECT_EQ(FSCloseFork(r), noErr);
    fs::create_directory(fTemp.Path() / "dir");
    Open("dir", false, fsRdPerm, notAFileErr);
    FSRef ref = Ref("f");
    UniChar other[] = {'x'};
    FSIORefNum refNum = 0;
    // A fork name that is neither the data name nor the resource name, here the single UniChar
    // 'x', is not found.
    EXPECT_EQ(FSOpenFork(&ref, 1, other, fsRdPerm, &refNum), errFSForkNotFound);
}

TEST_F(ForksTest, ClassicDataForkCalls)
{
    FSSpec spec {};
    // Even with fnfErr the spec is filled in, so FSpCreate can use it directly.
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("log"), &spec), fnfErr);
    ASSERT_EQ(FSpCreate(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("TEXT"), 0), noErr);
    SInt16 refNum = 0;
    ASSERT_EQ(FSpOpenDF(&spec, fsCurPerm, &refNum), noErr);
    long count = 6;
    ASSERT_EQ(FSWrite(refNum, &count, "line1\r"), noErr);
    long eof = 0;
    EXPECT_EQ(GetEOF(refNum, &eof), noErr);
    EXPECT_EQ(eof, 6);
    // The fork is 6 bytes, so a position of 10 fails with eofErr and the mark stays at the end.
    EXPECT_EQ(SetFPos(refNum, fsFromStart, 10), eofErr);
    long mark = 0;
    EXPECT_EQ(GetFPos(refNum, &mark), noErr);
    EXPECT_EQ(mark, 6);
    ASSERT_EQ(SetFPos(refNum, fsFromStart, 0), noErr);
    char buffer[10];
    count = 10;
    // Asking for 10 bytes gets eofErr and cuts count down to the 6 bytes actually read.
    EXPECT_EQ(FSRead(refNum, &count, buffer), eofErr);
    EXPECT_EQ(count, 6);
    // Cutting the file to 4 bytes pulls the mark back from 6 to 4.
    EXPECT_EQ(SetEOF(refNum, 4), noErr);
    EXPECT_EQ(GetFPos(refNum, &mark), noErr);
    EXPECT_EQ(mark, 4);
    EXPECT_EQ(FSClose(refNum), noErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "log"), "line");
    FInfo info {};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
}

TEST_F(ForksTest, ResourceForkLivesInTheCompanion)
{
    fTemp.WriteFile("doc", "data");
    FSIORefNum refNum = Open("doc", true, fsRdWrPerm);
    ASSERT_EQ(FSWriteFork(refNum, fsFromStart, 0, 5, "rsrc!", nullptr), noErr);
    ASSERT_EQ(FSCloseFork(refNum), noErr);
    // The resource fork is stored in a "._" file beside the data file.
    ASSERT_TRUE(fs::exists(fTemp.Path() / "._doc"));
    platform::ItemForks forks;
    ASSERT_EQ(platform::ForkStore::Read((fTemp.Path() / "doc").string(), forks), noErr);
    EXPECT_EQ(std::string(forks.resourceFork.begin(), forks.resourceFork.end()), "rsrc!");

    FSRef ref = Ref("doc");
    CatPositionRec iterator {};
    HFSUniStr255 name;
    SInt64 size = 0;
    std::vector<std::pair<UInt16, SInt64>> seen;
    while (FSIterateForks(&ref, &iterator, &name, &size, nullptr) == noErr)
        seen.push_back({name.length, size});
    // The data fork comes first, with an empty name and 4 bytes, then the resource fork, whose
    // name is 13 UniChars long, with the 5 bytes written.
    EXPECT_EQ(seen, (std::vector<std::pair<UInt16, SInt64>> {{0, 4}, {13, 5}}));
    refNum = Open("doc", true, fsRdPerm);
    EXPECT_EQ(ReadAll(refNum), "rsrc!");
    EXPECT_EQ(FSCloseFork(refNum), noErr);
    // Emptying the fork takes the companion away.
    refNum = Open("doc", true, fsRdWrPerm);
    ASSERT_EQ(FSSetForkSize(refNum, fsFromStart, 0), noErr);
    ASSERT_EQ(FSCloseFork(refNum), noErr);
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));
}

TEST_F(ForksTest, AllResourceFileHasAnEmptyDataForkUntilDataIsWritten)
{
    fs::path file = fTemp.WriteFile("Backup Set", "");
    platform::ItemForks forks;
    forks.resourceFork = {'R', 'E', 'S'};
    forks.finderInfo[0] = 'M';
    // Writing forks to a file with an empty data fork keeps them in that file itself: no "._"
    // companion appears, and the file counts as all-resource.
    ASSERT_EQ(platform::ForkStore::Write(file.string(), forks), noErr);
    ASSERT_TRUE(platform::ForkStore::IsAllResourceFile(file.string()));
    ASSERT_FALSE(fs::exists(fTemp.Path() / "._Backup Set"));

    FSIORefNum data = Open("Backup Set", false, fsCurPerm);
    SInt64 size = -1;
    EXPECT_EQ(FSGetForkSize(data, &size), noErr);
    EXPECT_EQ(size, 0);
    char byte;
    ByteCount done = 0;
    // The data fork reads as empty, so even byte 0 gives eofErr.
    EXPECT_EQ(FSReadFork(data, fsFromStart, 0, 1, &byte, &done), eofErr);
    EXPECT_TRUE(platform::ForkStore::IsAllResourceFile(file.string()));  // opening changed nothing
    ASSERT_EQ(FSWriteFork(data, fsFromStart, 0, 3, "abc", &done), noErr);
    EXPECT_EQ(FSCloseFork(data), noErr);
    // After data is written the file holds the data bytes, while the resource fork stays readable
    // below.
    EXPECT_EQ(testsupport::ReadFile(file), "abc");
    FSIORefNum resource = Open("Backup Set", true, fsRdPerm);
    EXPECT_EQ(ReadAll(resource), "RES");
    EXPECT_EQ(FSCloseFork(resource), noErr);
}

TEST_F(ForksTest, ExchangeSwapsContentsAndKeepsNamesAndFinderInfo)
{
    fTemp.WriteFile("Report", "old report");
    fTemp.WriteFile("Spill", "new text");
    // The fields are type, creator, flags, location and folder; only Report gets Finder info here.
    FInfo report {FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"), 0, {0, 0}, 0};
    ASSERT_EQ(HSetFInfo(fFolder.vRefNum, fFolder.dirID, PString("Report"), &report), noErr);
    FSIORefNum refNum = Open("Spill", true, fsRdWrPerm);
    ASSERT_EQ(FSWriteFork(refNum, fsFromStart, 0, 2, "rf", nullptr), noErr);
    ASSERT_EQ(FSCloseFork(refNum), noErr);
    FSSpec a {};
    FSSpec b {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("Report"), &a), noErr);
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("Spill"), &b), noErr);
    // Contents move with the exchange, Spill's resource fork included, while names and Finder info
    // stay: Report keeps type TEXT and Spill keeps type 0.
    ASSERT_EQ(FSpExchangeFiles(&a, &b), noErr);
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "Report"), "new text");
    EXPECT_EQ(testsupport::ReadFile(fTemp.Path() / "Spill"), "old report");
    FInfo info {};
    ASSERT_EQ(FSpGetFInfo(&a, &info), noErr);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    ASSERT_EQ(FSpGetFInfo(&b, &info), noErr);
    EXPECT_EQ(info.fdType, 0u);
    refNum = Open("Report", true, fsRdPerm);
    EXPECT_EQ(ReadAll(refNum), "rf");
    EXPECT_EQ(FSCloseFork(refNum), noErr);
    fs::create_directory(fTemp.Path() / "dir");
    FSSpec folder {};
    ASSERT_EQ(FSMakeFSSpec(fFolder.vRefNum, fFolder.dirID, PString("dir"), &folder), noErr);
    // A folder cannot take part in an exchange.
    EXPECT_EQ(FSpExchangeFiles(&a, &folder), notAFileErr);
}

} // namespace
