// Reading documents: opening through the dialog, the format version check, damaged resource
// forks, and the sequential reads and the log trimming of the data fork.
#include "FilesTestSupport.h"

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

class TFileReadTest : public ::testing::Test {
protected:
    // ScriptedNavigation decides what the open dialog answers, through chooseFile and fileToOpen.
    void SetUp() override { nav = ScriptedNavigation::Make(); }
    void TearDown() override
    {
        // Every document a test makes is recorded in opened and freed here, along with nav.
        for (TFile* file : opened)
            file->Free();
        nav->Free();
    }
    // A document object on the file at path, its data fork open.
    TTestDocument* Open(const fs::path& path)
    {
        TTestDocument* doc = TTestDocument::Make();
        opened.push_back(doc);
        doc->fileSpec = SpecFor(path);
        // onDisk is set by hand, because the document did not come through an open call.
        doc->onDisk = true;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(doc->OpenDataFork());
        return doc;
    }

    AppResources app;
    AlertRecorder recorder;
    testsupport::TempDir dir;
    ScriptedNavigation* nav = nullptr;
    std::vector<TFile*> opened;
};

TEST_F(TFileReadTest, OpenWithDialogReadsTheChosenFile)
{
    fs::path path = dir.WriteFile("Chosen", "abc");
    TTestDocument* doc = TTestDocument::Make();
    opened.push_back(doc);

    // A cancelled dialog returns false and leaves the document off disk.
    nav->chooseFile = false;
    EXPECT_FALSE(doc->OpenWithDialog());
    EXPECT_FALSE(doc->onDisk);

    nav->chooseFile = true;
    nav->fileToOpen = SpecFor(path);
    ASSERT_TRUE(doc->OpenWithDialog());
    // The dialog was asked for the document's own file type, set in TTestDocument::Init.
    EXPECT_EQ(nav->lastType, FOUR_CHAR("MrLf"));
    EXPECT_TRUE(doc->onDisk);
    EXPECT_FALSE(doc->isDirty);
    EXPECT_EQ(doc->DataLength(), 3u);
}

TEST_F(TFileReadTest, TheStoredFormatVersionDecides)
{
    struct Case {
        const char* name;
        int stored;   // -1: no "fVer" resource
        bool accepted;
    };
    // TTestDocument's formatVersion is 3, so only a stored version above 3 is refused. A file with
    // no fVer resource is still read.
    const Case cases[] = {
        {"missing", -1, true},
        {"older", 2, true},
        {"same", 3, true},
        {"newer", 4, false},
        {"far newer", 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.messages.clear();
        fs::path path = dir.WriteFile(c.name, "data");
        if (c.stored >= 0)
            StoreFormatVersion(path, UInt16(c.stored));
        TTestDocument* doc = TTestDocument::Make();
        opened.push_back(doc);
        doc->fileSpec = SpecFor(path);
        EXPECT_EQ(doc->ReadFromDisk(), c.accepted);
        // A refusal shows exactly one file message, "Newer version", and never an error alert.
        EXPECT_EQ(recorder.messages.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(recorder.messages.front(), "Newer version");
        }
    }
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(TFileReadTest, ADamagedResourceForkIsReportedAndLeftAlone)
{
    // An AppleDouble pair: the ._ companion holds the resource fork, and reading it is expected to
    // fail with mapReadErr.
    fs::copy_file(testsupport::TestData("appledouble/test_file"), dir.Path() / "test_file");
    fs::copy_file(testsupport::TestData("appledouble/._test_file"), dir.Path() / "._test_file");
    std::string companionBefore = testsupport::ReadFile(dir.Path() / "._test_file");

    TTestDocument* doc = TTestDocument::Make();
    opened.push_back(doc);
    doc->fileSpec = SpecFor(dir.Path() / "test_file");
    EXPECT_FALSE(doc->ReadFromDisk());
    EXPECT_EQ(recorder.Codes(), std::vector<OSErr>{mapReadErr});
    // Neither file is written when the read fails.
    EXPECT_EQ(testsupport::ReadFile(dir.Path() / "._test_file"), companionBefore);
    EXPECT_EQ(testsupport::ReadFile(dir.Path() / "test_file"), "test\n");
}

TEST_F(TFileReadTest, ReadUntilStopsAtTheDelimiterOr255Bytes)
{
    std::string longLine(300, 'x');
    // Letters a..z repeat, so a slice taken from the wrong offset would not match.
    for (size_t i = 0; i < longLine.size(); ++i)
        longLine[i] = char('a' + i % 26);
    TTestDocument* doc = Open(dir.WriteFile("Lines", "first\r" + longLine + "\rtail"));

    Str255 line;
    // true means the delimiter ended the line; the delimiter itself is not stored in line.
    EXPECT_TRUE(doc->ReadUntil(line, 13));
    EXPECT_EQ(Text(line), "first");
    // After 255 bytes with no return, the read stops and returns false. The remaining 45 bytes and
    // their return come on the next read.
    EXPECT_FALSE(doc->ReadUntil(line, 13));
    EXPECT_EQ(Text(line), longLine.substr(0, 255));
    EXPECT_TRUE(doc->ReadUntil(line, 13));
    EXPECT_EQ(Text(line), longLine.substr(255));
    // The last line ends at the end of the file, so the read returns false and sets gLastError to
    // eofErr. One more read gives an empty line.
    EXPECT_FALSE(doc->ReadUntil(line, 13));
    EXPECT_EQ(Text(line), "tail");
    EXPECT_EQ(gLastError, eofErr);
    EXPECT_FALSE(doc->ReadUntil(line, 13));
    EXPECT_EQ(Text(line), "");
    EXPECT_TRUE(recorder.alerts.empty()) << "the end of the file is not an error to report";
}

TEST_F(TFileReadTest, ReadAllAndReadBytesTakeFromTheCurrentPosition)
{
    TTestDocument* doc = Open(dir.WriteFile("Data", "0123456789"));
    Handle h = NewHandle(0);
    // ReadBytes sizes the handle to the 4 bytes it read.
    doc->ReadBytes(h, 4);
    EXPECT_EQ(std::string(*h, GetHandleSize(h)), "0123");
    doc->SeekToStart();
    // ReadAll replaces the handle's contents with the file from the current position and leaves
    // the handle unlocked.
    doc->ReadAll(h);
    EXPECT_EQ(std::string(*h, GetHandleSize(h)), "0123456789");
    EXPECT_FALSE(HIsLocked(h));

    // Past the end only what is there is kept (the short read is reported).
    doc->SeekToStart();
    doc->ReadBytes(h, 4);
    // From position 4 only 6 bytes remain. The short read keeps "456789" and reports eofErr once.
    doc->ReadAll(h);
    EXPECT_EQ(std::string(*h, GetHandleSize(h)), "456789");
    EXPECT_EQ(recorder.Codes(), std::vector<OSErr>{eofErr});
    DisposeHandle(h);
}

TEST_F(TFileReadTest, WritesGoToTheCurrentPosition)
{
    TTestDocument* doc = Open(dir.WriteFile("Log", "start"));
    // Writes go to the current position, so moving to the end makes them append after "start".
    doc->SeekToEnd();
    Str255 word;
    SetText(word, "word");
    doc->WriteTab();
    doc->WriteString(word);
    doc->WriteChar('!');
    doc->WriteReturn();
    Handle h = NewHandle(3);
    std::memcpy(*h, "xyz", 3);
    doc->WriteHandle(h);
    SetHandleSize(h, 0);
    // A handle of size 0 adds nothing to the file.
    doc->WriteHandle(h);
    DisposeHandle(h);
    EXPECT_EQ(testsupport::ReadFile(dir.Path() / "Log"), "start\tword!\rxyz");
}

TEST_F(TFileReadTest, KeepTailKeepsWholeLines)
{
    struct Case {
        const char* name;
        size_t length;
        long firstReturnInTail;   // index within the kept 1000 bytes, -1 for none
        bool changed;
        size_t resultLength;
    };
    // KeepTail(1000, 13, 100) keeps the last 1000 bytes, then drops up to and including a return
    // found among the first 100 of them. With a return at index 40, 41 bytes go and 959 remain; at
    // index 0, 999 remain. At index 100 the return is past the search, so all 1000 stay. A file of
    // exactly 1000 bytes counts as changed, though nothing is cut.
    const Case cases[] = {
        {"shorter than the limit", 999, -1, false, 999},
        {"exactly the limit", 1000, -1, true, 1000},
        {"return inside the search limit", 5000, 40, true, 959},
        {"return at the first byte", 5000, 0, true, 999},
        {"return beyond the search limit", 5000, 100, true, 1000},
        {"no return", 5000, -1, true, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string contents(c.length, 'a');
        for (size_t i = 0; i < contents.size(); ++i)
            contents[i] = char('a' + i % 26);
        size_t tailStart = c.length >= 1000 ? c.length - 1000 : 0;
        if (c.firstReturnInTail >= 0)
            contents[tailStart + size_t(c.firstReturnInTail)] = '\r';
        // Index 500 lies beyond the 100-byte search, so this return survives in every case. In the
        // 999-byte file it sits at index 500 of the whole file.
        contents[tailStart + 500] = '\r';   // a later line end that must stay
        fs::path path = dir.WriteFile(c.name, contents);
        TTestDocument* doc = Open(path);

        EXPECT_EQ(doc->KeepTail(1000, 13, 100), c.changed);
        std::string after = testsupport::ReadFile(path);
        ASSERT_EQ(after.size(), c.resultLength);
        // What remains is always the end of the original contents.
        EXPECT_EQ(after, contents.substr(contents.size() - c.resultLength));
    }
}

TEST_F(TFileReadTest, KeepTailWithoutDelimiterKeepsExactlyTheLimit)
{
    fs::path path = dir.WriteFile("Plain", std::string(50, '\r') + std::string(50, 'z'));
    TTestDocument* doc = Open(path);
    // No 0 byte occurs, so nothing beyond the limit is cut. Exactly the last 60 bytes stay, 10
    // returns and 50 z's, even though returns lie within the search range.
    EXPECT_TRUE(doc->KeepTail(60, 0, 100));
    EXPECT_EQ(testsupport::ReadFile(path), std::string(10, '\r') + std::string(50, 'z'));
}

} // namespace
