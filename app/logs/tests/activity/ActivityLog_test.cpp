// The activity log: its entries, the preference that turns it off, and its file in the
// Preferences folder, found by type and creator and kept below the size limit.
#include "../support/LogsFixtures.h"

#include "activity/ActivityLog.h"
#include "activity/TActivityLog.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"

#include <functional>
#include <regex>

using namespace logstest;
namespace fs = std::filesystem;

namespace {

// The Preferences folder as the platform layer maps it to a host path; SetUp removes it so each
// test starts without any log file.
fs::path Preferences()
{
    return SystemFolderPath(kPreferencesFolderType);
}

// A file of that type and creator in the Preferences folder, holding contents.
fs::path MakePrefsFile(const std::string& name, OSType type, OSType creator,
    const std::string& contents)
{
    // The file is created with its Finder type and creator first, because fopen with "r+b" opens
    // only a file that already exists; the contents then go in through the host path.
    fs::path path = Preferences() / name;
    FSSpec spec = SpecFor(path);
    EXPECT_EQ(FSpCreate(&spec, creator, type, 0), noErr);
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
    return path;
}

class ActivityLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the folder is emptied, error reporting set up and the preference
        // turned on before InitActivityLog, so the log starts collecting.
        fs::remove_all(Preferences());
        InitErrorReporting();
        SetKeepActivityLog(true);
        InitActivityLog();
    }
    void TearDown() override
    {
        CloseActivityLog();
        // The preference is turned back on so a test that switched it off leaves no trace in the
        // next one.
        SetKeepActivityLog(true);
    }
    std::string Buffer() const
    {
        // The log's text lives in a handle; its size, not a terminator, gives the length, so
        // embedded returns come through as they are.
        Handle h = gActivityLog->TextHandle();
        return std::string(*h, size_t(GetHandleSize(h)));
    }
    static const unsigned char* Name(const char* text)
    {
        // One static buffer serves every call, so each call overwrites the name the previous one
        // returned.
        static Str255 name;
        SetText(name, text);
        return name;
    }

    // The expected texts below spell each string-list item as its list and item numbers in
    // brackets, for example [139.13].
    AppResources app{LogsAppResources()};
    AlertRecorder recorder;
    TFakeRun run;
};

struct EntryCase {
    const char* what;
    bool deletePass;
    std::function<void()> log;
    const char* expected;
};

TEST_F(ActivityLogTest, EntriesReadAsTheirPartsInOrder)
{
    // The lambdas capture file by reference; it keeps "f.txt" because Name is not called again
    // while the cases run.
    const unsigned char* file = Name("f.txt");
    const std::vector<EntryCase> cases = {
        {"separator", false, [] { gActivityLog->LogRunSeparator(); }, "\r\r[139.2]\r\r"},
        {"copy pass", false, [] { gActivityLog->LogCopyToDestinationPass(); },
            "\r\r[139.6]SRC[139.7]DST[139.8]\r"},
        {"copy-back pass", false, [] { gActivityLog->LogCopyToSourcePass(); },
            "\r\r[139.6]DST[139.7]SRC[139.8]\r"},
        {"deletion pass", true, [] { gActivityLog->LogDeletePass(); }, "\r\r[139.9]DST[139.8]\r"},
        {"copy, old file to the Trash", false,
            [&] {
                // LogCopyStart leaves its line open as "\r[139.10]20/f.txt[139.8]", with the
                // second argument ahead of the slash. The next call ends it: the Trash appends
                // [139.14] directly, a deletion adds a space and [139.15], and an archive starts a
                // new line with [139.11] and its own 40.
                gActivityLog->LogCopyStart(-1, 20, file);
                gActivityLog->LogMovedToTrash(-1, 30, file);
            },
            "\r[139.10]20/f.txt[139.8][139.14]"},
        {"copy, old file deleted", false,
            [&] {
                gActivityLog->LogCopyStart(-1, 20, file);
                gActivityLog->LogDeleted(-1, 30, file);
            },
            "\r[139.10]20/f.txt[139.8] [139.15]"},
        {"copy, old file archived", false,
            [&] {
                gActivityLog->LogCopyStart(-1, 20, file);
                gActivityLog->LogArchived(-1, 40, file);
            },
            "\r[139.10]20/f.txt[139.8]\r[139.11]40/f.txt[139.8]"},
        {"copy failed", false,
            [&] {
                gActivityLog->LogCopyStart(-1, 20, file);
                // A failed copy gets a line of its own, [139.12], after the open copy line.
                gActivityLog->LogCopyFailed();
            },
            "\r[139.10]20/f.txt[139.8]\r[139.12]"},
        {"folder loop", false, [] { gActivityLog->LogFolderLoop(); }, "\r[139.13]"},
        {"deletion pass, deleted", true, [&] { gActivityLog->LogDeleted(-1, 30, file); },
            "[139.16]30/f.txt[139.8]\r"},
        {"deletion pass, to the Trash", true, [&] { gActivityLog->LogMovedToTrash(-1, 30, file); },
            "[139.16]30/f.txt[139.8][139.14]\r"},
    };
    for (const auto& c : cases) {
        gActivityLog->Clear();
        // The same calls print differently in a deletion pass: LogDeleted and LogMovedToTrash then
        // write a whole line of their own, starting [139.16] and ending in a return.
        run.deletePass = c.deletePass;
        c.log();
        EXPECT_EQ(Buffer(), c.expected) << c.what;
    }
}

TEST_F(ActivityLogTest, TheRunHeaderNamesTheApplicationTheSetAndTheMoment)
{
    // The header is application name and version, [139.3], the set's name, [139.4], the
    // abbreviated date, [139.5], and then the time and a return.
    gActivityLog->LogRunHeader();
    std::string text = Buffer();
    const std::string start = "Mirrorlane 1.2.0[139.3]My Set[139.4]";
    ASSERT_EQ(text.rfind(start, 0), 0u) << text;
    size_t at = text.find("[139.5]");
    ASSERT_NE(at, std::string::npos) << text;
    UInt32 now = 0;
    // The clock is read after the header was written, and only the date is compared exactly; the
    // time part is checked just for two digits in a row.
    GetDateTime(&now);
    Str255 date;
    DateString(now, abbrevDate, date);
    EXPECT_EQ(text.substr(start.size(), at - start.size()), Text(date));
    // Adding 7 skips "[139.5]", which is seven characters long.
    EXPECT_TRUE(std::regex_match(text.substr(at + 7), std::regex("[^\r]*[0-9]{2}[^\r]*\r"))) << text;
}

TEST_F(ActivityLogTest, ControlCharactersInNamesBecomeSpaces)
{
    // The string is split after \x01 so that d is not read as another hex digit of the escape; the
    // tab, the return and \x01 each become one space.
    gActivityLog->LogCopyStart(-1, 20, Name("a\tb\rc\x01" "d"));
    EXPECT_EQ(Buffer(), "\r[139.10]20/a b c d[139.8]");
}

TEST_F(ActivityLogTest, FlushAppendsToTheLogFoundByTypeAndCreator)
{
    // The folder's order is the names' order: the renamed log comes first, a second log after it;
    // a text file of another creator is not the log.
    MakePrefsFile("0 notes", FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"), "notes");
    // The flush finds the log by type TEXT and the log's creator, not by name: "0 notes" comes
    // first in the folder but has another creator, and only the first matching file, "My renamed
    // log", is appended to.
    fs::path renamed = MakePrefsFile("My renamed log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "old\r");
    fs::path second = MakePrefsFile("Second log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "second");
    gActivityLog->LogFolderLoop();
    FlushActivityLog();
    EXPECT_EQ(testsupport::ReadFile(renamed), "old\r\r[139.13]");
    EXPECT_EQ(testsupport::ReadFile(second), "second");
    EXPECT_EQ(testsupport::ReadFile(Preferences() / "0 notes"), "notes");
    EXPECT_EQ(Buffer(), "");
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(ActivityLogTest, AMissingLogIsCreatedUnderItsName)
{
    // With no matching file, the flush creates one named by item [139.1] and gives it the log's
    // type and creator.
    gActivityLog->LogFolderLoop();
    FlushActivityLog();
    fs::path log = Preferences() / "[139.1]";
    EXPECT_EQ(testsupport::ReadFile(log), "\r[139.13]");
    FInfo info = FinderInfoOf(log);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("MrLk"));
}

TEST_F(ActivityLogTest, WithTheLogTurnedOffTheFileStaysUntouched)
{
    fs::path log = MakePrefsFile("Log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "before");
    // With the preference off, the header, the copy entry and the logout add nothing; only the
    // separator gets into the buffer, and the flush empties the buffer without writing it.
    SetKeepActivityLog(false);
    gActivityLog->LogRunSeparator();
    gActivityLog->LogRunHeader();
    gActivityLog->LogCopyStart(-1, 20, Name("f"));
    gActivityLog->LogLogOut();
    EXPECT_EQ(Buffer(), "\r\r[139.2]\r\r");
    FlushActivityLog();
    EXPECT_EQ(Buffer(), "");
    EXPECT_EQ(testsupport::ReadFile(log), "before");
    // Turned on again, the separator that was collected meanwhile is gone.
    SetKeepActivityLog(true);
    gActivityLog->LogFolderLoop();
    FlushActivityLog();
    EXPECT_EQ(testsupport::ReadFile(log), "before\r[139.13]");
}

TEST_F(ActivityLogTest, ASystemActionIsWrittenAtOnce)
{
    fs::path log = MakePrefsFile("Log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "");
    // A shutdown entry bypasses the buffer and goes straight into the file, starting with
    // "\r[139.19]" and ending in a return.
    gActivityLog->LogShutDown();
    EXPECT_EQ(Buffer(), "");
    std::string text = testsupport::ReadFile(log);
    EXPECT_EQ(text.rfind("\r[139.19]", 0), 0u) << text;
    EXPECT_EQ(text.back(), '\r');
}

struct TrimCase {
    const char* what;
    size_t length;      // of the existing file
    size_t returnAt;    // where a carriage return lies (npos: none)
    size_t expectedLength;
};

TEST_F(ActivityLogTest, AFlushKeepsTheFileBelowTheLimitFromALineStart)
{
    // Worked cases, with a 9-byte entry: limit-10 old bytes become limit-1 and are kept whole.
    // With limit+500 old bytes, the tail starts at old byte 509, so the return at 540 is tail byte
    // 31 and 32 bytes are dropped. The return at 650 is tail byte 141, past the first 100, so
    // exactly limit bytes stay. A return at 0 lies among the 9 bytes that are cut off.
    const size_t limit = kActivityLogLimit;
    const size_t none = std::string::npos;
    const std::vector<TrimCase> cases = {
        {"shorter than the limit", limit - 10, none, limit - 10 + 9},
        {"a line end among the first 100 kept bytes", limit + 500, 500 + 40, limit - 41},
        {"no line end there: exactly the limit", limit + 500, 500 + 150, limit},
        {"exactly the limit, a line end at its start", limit, 0, limit},
    };
    for (const auto& c : cases) {
        fs::remove_all(Preferences());
        std::string old(c.length, 'o');
        if (c.returnAt != none)
            old[c.returnAt] = '\r';
        fs::path log = MakePrefsFile("Log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), old);
        // The entry is the return plus "[139.13]": 1 + 8 = 9 bytes.
        gActivityLog->LogFolderLoop();  // 9 bytes
        FlushActivityLog();
        std::string text = testsupport::ReadFile(log);
        EXPECT_LE(text.size(), limit) << c.what;
        if (c.length + 9 <= limit) {
            EXPECT_EQ(text.size(), c.expectedLength) << c.what;
            EXPECT_EQ(text.substr(text.size() - 9), "\r[139.13]") << c.what;
        } else {
            // What remains is the newest tail of old text and entry, cut at the line end.
            std::string all = old + "\r[139.13]";
            std::string tail = all.substr(all.size() - limit);
            // Only the first 100 bytes of the tail are searched for a line end; past them, the cut
            // stays where the limit put it.
            size_t cut = tail.substr(0, 100).find('\r');
            std::string expected = cut == none ? tail : tail.substr(cut + 1);
            EXPECT_EQ(text.size(), expected.size()) << c.what;
            EXPECT_TRUE(text == expected) << c.what;
        }
    }
}

TEST_F(ActivityLogTest, ATextGrownPastTheLimitIsFlushedAtTheNextLineEnd)
{
    fs::path log = MakePrefsFile("Log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "");
    // The block is given its full size once beforehand: under the sanitizers every growth would
    // otherwise copy the whole text.
    SetHandleSize(gActivityLog->TextHandle(), Size(kActivityLogLimit) + 1000);
    SetHandleSize(gActivityLog->TextHandle(), 0);
    Str255 chunk;
    SetText(chunk, std::string(250, 'c'));
    UInt32 appended = 0;
    // The loop stops once more than kActivityLogLimit bytes are collected. None of the chunks
    // holds a return, so nothing has been flushed yet.
    while (appended <= kActivityLogLimit) {
        gActivityLog->AppendString(chunk);
        appended += 250;
    }
    EXPECT_GT(Buffer().size(), size_t(kActivityLogLimit));
    EXPECT_EQ(testsupport::ReadFile(log), "");
    // The first line end after the text has grown past the limit triggers the flush; the buffer
    // empties and the file, cut to the limit, ends with that return.
    gActivityLog->AppendReturn();
    EXPECT_EQ(Buffer(), "");
    std::string text = testsupport::ReadFile(log);
    EXPECT_LE(text.size(), size_t(kActivityLogLimit));
    EXPECT_EQ(text.back(), '\r');
}

TEST_F(ActivityLogTest, ShowActivityLogShowsTheFileWithoutCancel)
{
    ReportAnswerer answerer;
    // Without a log file nothing is shown. Once the file exists it is shown once, with no Cancel
    // button, and the file's text is what appears.
    ShowActivityLog();
    EXPECT_TRUE(answerer.shown.empty());
    MakePrefsFile("Log", FOUR_CHAR("TEXT"), FOUR_CHAR("MrLk"), "entries\r");
    ShowActivityLog();
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_FALSE(answerer.shown[0].showCancel);
    EXPECT_EQ(answerer.shown[0].text, "entries\r");
}

} // namespace
