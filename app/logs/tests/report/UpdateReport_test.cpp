// The update report: its header and entry lines, the file it is shown from, and the wait for
// Continue or Cancel in the report window.
#include "../support/LogsFixtures.h"

#include "MLCocoa.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "report/TReportTextBuffer.h"
#include "report/UpdateReport.h"
#include "text/TTextBufferTemporaryFile.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

using namespace logstest;
namespace fs = std::filesystem;

namespace {

fs::path TemporaryItems()
{
    return SystemFolderPath(kTemporaryFolderType);
}

// Builds the expected date text the way the report does: abbreviated date, ", ", then the time
// with seconds.
std::string DateAndTime(UInt32 date)
{
    Str255 d;
    Str255 t;
    DateString(date, abbrevDate, d);
    TimeString(date, true, t);
    return Text(d) + ", " + Text(t);
}

// The open report window, or null.
QWidget* ReportWindow()
{
    // The report window is recognised as a visible top-level widget with the object name MLReport;
    // the tests use it to see that the window opened and later closed.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "MLReport" && w->isVisible())
            return w;
    }
    return nullptr;
}

class UpdateReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with an empty temporary folder and a fresh report; TearDown discards
        // the report, which deletes its temporary file.
        fs::remove_all(TemporaryItems());
        InitErrorReporting();
        StartUpdateReport();
    }
    void TearDown() override { DiscardUpdateReport(); }

    // The report's text so far: its temporary file's contents.
    static std::string Report()
    {
        // Reads the report's temporary file, not the buffer, since every append is written
        // straight to the file; gReportBuffer must be non-null.
        return testsupport::ReadFile(PathOf(gReportBuffer->fSpillFile->fileSpec));
    }
    static const unsigned char* Name(const std::string& text)
    {
        static Str255 name;
        SetText(name, text);
        return name;
    }

    AppResources app{LogsAppResources()};
    AlertRecorder recorder;
    TFakeRun run;
};

TEST_F(UpdateReportTest, EveryAppendGoesStraightToTheFile)
{
    ReportString(Name("abc"));
    ReportReturn();
    // Length 0 shows that nothing stays in memory after an append.
    EXPECT_EQ(gReportBuffer->Length(), 0u);
    EXPECT_EQ(Report(), "abc\r");
}

struct EntryCase {
    const char* what;
    std::function<void()> report;
    std::string expected;
};

TEST_F(UpdateReportTest, EntriesReadAsTheirPartsInOrder)
{
    // Dates in seconds, one hour apart, formatted once for the expected texts.
    const UInt32 older = 3'800'000'000u;
    const UInt32 newer = older + 3600;
    const std::string o = DateAndTime(older);
    const std::string n = DateAndTime(newer);
    // The fake run's folder is written before each name, as in "A/B/f".
    run.folder = "A/B/";
    // Following UpdateReport.h, [130.20] is kNewFileItem and [130.14] kAfterNameItem. An older
    // destination gives kReplaceItem (18) and a newer one kReplaceNewerItem (19), each followed by
    // source and destination dates. A destination date of 0 leaves out the date lines.
    const std::vector<EntryCase> cases = {
        {"new file", [] { ReportFileToCopy(Name("f"), 3'800'000'000u, 0); },
            "[130.20]A/B/f[130.14]\r"},
        {"replacing an older file", [=] { ReportFileToCopy(Name("f"), newer, older); },
            "[130.18]A/B/f[130.14]\r[130.16]" + n + "\r[130.17]" + o + "\r"},
        {"replacing a newer file", [=] { ReportFileToCopy(Name("f"), older, newer); },
            "[130.19]A/B/f[130.14]\r[130.16]" + o + "\r[130.17]" + n + "\r"},
        {"file to delete", [=] { ReportFileToDelete(Name("f"), older); },
            "[130.13]A/B/f[130.14][130.15]" + o + "\r"},
        {"destination newer", [] { ReportDestinationNewer(Name("f")); },
            "[130.21]A/B/f[130.22]\r"},
        {"both changed", [] { ReportBothChanged(Name("f")); }, "[130.26]A/B/f[130.27]\r"},
        {"future date", [] { ReportFutureDate(); }, "[130.34]\r"},
        {"folder in the way", [] { ReportFolderInTheWay(); }, "[130.35]\r"},
        {"file in the way", [] { ReportFileInTheWay(); }, "[130.36]\r"},
        {"dates, both", [=] { ReportFileDates(Name("f"), older, newer); },
            "[130.23]A/B/f[130.25]" + o + "\r[130.24]A/B/f[130.25]" + n + "\r"},
        {"dates, no destination", [=] { ReportFileDates(Name("f"), older, 0); },
            "[130.23]A/B/f[130.25]" + o + "\r"},
        {"deletion pass header", [] { ReportDeletePassHeader(); },
            "[130.8]\r\r[130.10]DST\r\r"},
    };
    for (const auto& c : cases) {
        // Starting again gives a new report, so the file holds only this case's text.
        StartUpdateReport();
        c.report();
        EXPECT_EQ(Report(), c.expected) << c.what;
    }
}

TEST_F(UpdateReportTest, CopyHeadersNameThePassThePathsAndTheLastRun)
{
    const UInt32 lastRun = 3'800'000'000u;
    struct Case {
        const char* what;
        void (*header)();
        UInt32 lastRun;
        std::string start;
        std::string end;
    };
    const std::vector<Case> cases = {
        {"to the destination, never run", ReportCopyToDestinationHeader, 0,
            "[130.9]\r\r[130.10]SRC\r[130.11]DST\r\r", "\r[130.29]\r\r"},
        {"back to the source, run before", ReportCopyToSourceHeader, lastRun,
            "[130.12]\r\r[130.10]DST\r[130.11]SRC\r\r", "\r[130.28]" + DateAndTime(lastRun) + "\r\r"},
    };
    for (const auto& c : cases) {
        StartUpdateReport();
        run.lastBackupDate = c.lastRun;
        c.header();
        std::string text = Report();
        ASSERT_EQ(text.rfind(c.start, 0), 0u) << c.what << ": " << text;
        ASSERT_GE(text.size(), c.start.size() + c.end.size()) << c.what;
        EXPECT_EQ(text.substr(text.size() - c.end.size()), c.end) << c.what;
        // Between them: today's date in its long form, ", ", the time.
        std::string today = text.substr(c.start.size(), text.size() - c.start.size() - c.end.size());
        UInt32 now = 0;
        GetDateTime(&now);
        Str255 date;
        DateString(now, longDate, date);
        // Only the long date and ", " are compared, since the time may have moved on.
        EXPECT_EQ(today.rfind(Text(date) + ", ", 0), 0u) << c.what << ": " << today;
    }
}

TEST_F(UpdateReportTest, ControlCharactersInNamesBecomeSpaces)
{
    // Dates of 0 make it a new file; the fake run's folder is empty here, so the name has nothing
    // before it.
    ReportFileToCopy(Name("a\tb\rc"), 0, 0);
    EXPECT_EQ(Report(), "[130.20]a b c[130.14]\r");
}

TEST_F(UpdateReportTest, ShowingMovesTheTextIntoTheReportFile)
{
    ReportAnswerer answerer;
    ReportCopyToDestinationHeader();
    ReportFileToCopy(Name("f"), 0, 0);
    std::string text = Report();
    fs::path spill = PathOf(gReportBuffer->fSpillFile->fileSpec);
    // Showing moves the text into a file in Temporary Items named by [135.3] and a space, within
    // 31 bytes; the window offers Cancel and the run goes on.
    ShowUpdateReport();
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_TRUE(answerer.shown[0].showCancel);
    EXPECT_EQ(answerer.shown[0].text, text);
    fs::path file = PathOf(answerer.shown[0].file);
    std::string name = file.filename().string();
    EXPECT_EQ(file.parent_path(), TemporaryItems());
    EXPECT_EQ(name.rfind("[135.3] ", 0), 0u) << name;
    EXPECT_LE(name.size(), 31u);
    EXPECT_EQ(name.find_first_of(":/"), std::string::npos) << name;
    FInfo info = FinderInfoOf(file);
    EXPECT_EQ(info.fdType, FOUR_CHAR("TEXT"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("ttxt"));
    EXPECT_TRUE(run.running);
    // The report file stays; the buffer's temporary file goes with the buffer.
    DiscardUpdateReport();
    EXPECT_FALSE(fs::exists(spill));
    EXPECT_EQ(testsupport::ReadFile(file), text);
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(UpdateReportTest, ReportsOfTheSameMinuteShowTheirOwnText)
{
    ReportAnswerer answerer;
    ReportFileInTheWay();
    ShowUpdateReport();
    StartUpdateReport();
    ReportFolderInTheWay();
    // Two reports shown back to back must each show their own text, not a file left behind by the
    // other.
    ShowUpdateReport();
    ASSERT_EQ(answerer.shown.size(), 2u);
    EXPECT_EQ(answerer.shown[0].text, "[130.36]\r");
    EXPECT_EQ(answerer.shown[1].text, "[130.35]\r");
}

TEST_F(UpdateReportTest, CancelStopsTheRunContinueAndTheCloseBoxDoNot)
{
    struct Case {
        const char* what;
        std::function<void(QWidget*)> act;
        bool running;
    };
    const std::vector<Case> cases = {
        {"Continue", [](QWidget* w) {
             QTest::mouseClick(w->findChild<QPushButton*>("continueButton"), Qt::LeftButton);
         }, true},
        {"Cancel", [](QWidget* w) {
             QTest::mouseClick(w->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
         }, false},
        {"close box", [](QWidget* w) { w->close(); }, true},
    };
    for (const auto& c : cases) {
        StartUpdateReport();
        ReportFileToCopy(Name("f"), 0, 0);
        run.running = true;
        run.filesToCopy = 1;
        bool seen = false;
        // The timer fires once ShowUpdateReport's wait handles events; it finds the window and
        // acts on it. Only Cancel clears running, and the window is gone either way.
        QTimer::singleShot(0, [&] {
            QWidget* window = ReportWindow();
            seen = window != nullptr;
            if (window)
                c.act(window);
        });
        ShowUpdateReport();
        EXPECT_TRUE(seen) << c.what;
        EXPECT_EQ(run.running, c.running) << c.what;
        EXPECT_EQ(ReportWindow(), nullptr) << c.what;
    }
}

TEST_F(UpdateReportTest, TheRunWaitsForItsOwnWindowOnly)
{
    // The activity log is opened while the report waits, and stays open after it.
    testsupport::TempDir dir;
    FSSpec log = SpecFor(dir.WriteFile("Log", "entries\r"));
    ReportFileToCopy(Name("f"), 0, 0);
    // While the update report waits, a second report window opens without Cancel, and then
    // Continue is pressed. ShowUpdateReport returns once its own window closes, and the other
    // window stays open.
    QTimer::singleShot(0, [&] {
        QWidget* report = ReportWindow();
        ShowReportWindow(log, false);
        if (report)
            QTest::mouseClick(report->findChild<QPushButton*>("continueButton"), Qt::LeftButton);
    });
    ShowUpdateReport();
    EXPECT_TRUE(run.running);
    EXPECT_TRUE(ReportWindowIsOpen(LastReportWindow()));
    QWidget* remaining = ReportWindow();
    ASSERT_NE(remaining, nullptr);
    EXPECT_FALSE(remaining->findChild<QPushButton*>("cancelButton")->isVisible());
    // Closed so that the next test starts without an open window.
    remaining->close();
}

} // namespace
