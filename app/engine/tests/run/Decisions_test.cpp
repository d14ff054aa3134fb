// The per-file decision from the two modification dates, the options that change it, and the
// warnings the first walk raises.
#include "EngineTestSupport.h"

#include "settings/TMirrorlaneFile.h"

#include <ctime>

using namespace enginetest;

namespace {

class DecisionsTest : public EngineTest {};

struct DateCase {
    const char* what;
    long sourceOffset;        // from the base time; -1 marks no destination file
    long destinationOffset;   // LONG_MIN: no destination file
    UInt32 tolerance;
    SInt16 mode;
    bool copyOlderFiles;
    bool updateExistingOnly;
    bool copied;
    const char* warning;      // entry expected in the report's warnings, or nullptr
};

// Used as destinationOffset, this value means no destination file is written, so the case starts
// with the source file alone.
constexpr long kNone = -1000000;

TEST_F(DecisionsTest, DatesOptionsAndWarnings)
{
    const long kHour = 3600;
    // "within tolerance" and "one second over" show that a difference equal to the tolerance (2 s)
    // counts as the same date, while 3 s copies.
    DateCase cases[] = {
        {"newer source", 10, 0, 0, 1, false, false, true, nullptr},
        {"same date", 0, 0, 0, 1, false, false, false, nullptr},
        {"within tolerance", 2, 0, 2, 1, false, false, false, nullptr},
        {"one second over", 3, 0, 2, 1, false, false, true, nullptr},
        {"older source, mode 1", 0, 10, 0, 1, false, false, false, "ReportDestinationNewer f"},
        {"older source, mode 4", 0, 10, 0, 4, false, false, false, nullptr},
        {"older source copied", 0, 10, 0, 1, true, false, true, "ReportDestinationNewer f"},
        {"no destination", 0, kNone, 0, 1, false, false, true, nullptr},
        {"update existing only", 0, kNone, 0, 1, false, true, false, nullptr},
        {"update existing only, existing", 10, 0, 0, 1, false, true, true, nullptr},
        {"16 hours ahead", 16 * kHour + 200000, 0, 0, 1, false, false, true, "ReportFutureDate"},
        {"14 hours ahead", 14 * kHour + 200000, 0, 0, 1, false, false, true, nullptr},
    };
    // base is 200000 seconds before now, so "16 hours ahead" puts the source date 16 * 3600 =
    // 57600 seconds after the current time, which warns; 14 hours ahead does not.
    time_t base = std::time(nullptr) - 200000;
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Both trees are rebuilt for every case so no file from an earlier case is left.
        fs::remove_all(fSource);
        fs::remove_all(fDestination);
        fs::create_directories(fDestination);
        Write(fSource / "f", "source", base + c.sourceOffset);
        if (c.destinationOffset != kNone)
            Write(fDestination / "f", "destination", base + c.destinationOffset);
        Set().dateTolerance = c.tolerance;
        Set().copyOlderFiles = c.copyOlderFiles;
        Set().updateExistingOnly = c.updateExistingOnly;
        // Clears the last-run date that the previous case's run set, so each case starts as a set
        // that has never run.
        Set().lastBackupDate = 0;
        fWindow->fCopyMode = c.mode;
        // Records are cleared so Has and the report count reflect this case alone.
        fRecords.fEntries.clear();
        fRecords.fReportsShown = 0;
        Run();
        // Counts as copied only when the destination holds the source's contents.
        bool copied = fs::exists(fDestination / "f") && Read(fDestination / "f") == "source";
        EXPECT_EQ(copied, c.copied);
        // In mode 4, when the destination copy is newer, the file travels back to the source
        // instead.
        if (c.mode == 4 && c.destinationOffset != kNone && c.destinationOffset > c.sourceOffset)
            EXPECT_EQ(Read(fSource / "f"), "destination");  // the pass back copies the newer one
        if (c.warning) {
            EXPECT_TRUE(fRecords.Has(c.warning));
            EXPECT_EQ(fRecords.fReportsShown, 1);  // a warning shows the report
        } else {
            EXPECT_EQ(fRecords.fReportsShown, 0);
        }
    }
}

// With noNewerDestinationWarning set, a newer destination file raises no warning and no report is
// shown.
TEST_F(DecisionsTest, WarningsCanBeTurnedOff)
{
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "f", "source", base);
    Write(fDestination / "f", "destination", base + 10);
    Set().noNewerDestinationWarning = true;
    Run();
    EXPECT_FALSE(fRecords.Has("ReportDestinationNewer f"));
    EXPECT_EQ(fRecords.fReportsShown, 0);
}

// The first run's files, dated before its last-run date, do not count as changed; only g, written
// after it on both sides, does.
TEST_F(DecisionsTest, BothChangedSinceTheLastRunInTwoWayMode)
{
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "f", "source", base + 20);
    Write(fDestination / "f", "destination", base + 30);
    fWindow->fCopyMode = 4;
    Run();  // the first run sets the last-run date
    ASSERT_NE(Set().lastBackupDate, 0u);
    // Both copies are then changed after it.
    time_t later = std::time(nullptr) + 100;
    Write(fSource / "g", "source", later);
    Write(fDestination / "g", "destination", later + 5);
    fRecords.fEntries.clear();
    Run();
    EXPECT_TRUE(fRecords.Has("ReportBothChanged g"));
    EXPECT_FALSE(fRecords.Has("ReportBothChanged f"));
}

TEST_F(DecisionsTest, NameClashesBetweenFilesAndFolders)
{
    Write(fSource / "Clash" / "inside.txt", "a folder at the source");
    Write(fDestination / "Clash", "a file at the destination");
    Write(fSource / "other", "a file at the source");
    fs::create_directories(fDestination / "other");
    Run();
    EXPECT_TRUE(fRecords.Has("ReportFileInTheWay"));
    EXPECT_TRUE(fRecords.Has("ReportFolderInTheWay"));
    // Two different warnings still show the report only once.
    EXPECT_EQ(fRecords.fReportsShown, 1);
    // Nothing the destination had is replaced, and nothing lands in the wrong folder.
    EXPECT_EQ(Read(fDestination / "Clash"), "a file at the destination");
    EXPECT_TRUE(fs::is_directory(fDestination / "other"));
    EXPECT_FALSE(fs::exists(fDestination / "inside.txt"));
}

TEST_F(DecisionsTest, TheReportListsEveryFileToCopy)
{
    time_t base = std::time(nullptr) - 100000;
    Write(fSource / "A" / "one", "1", base + 10);
    Write(fDestination / "A" / "one", "0", base);
    Write(fSource / "two", "2", base);
    fWindow->fShowReportFirst = true;
    Run();
    EXPECT_EQ(fRecords.fReportsShown, 1);
    // Each path follows a status text from list 130; the replaced file under A and the new file
    // get different items.
    EXPECT_NE(fRecords.fReport.find(StatusText(18) + "A/one"), std::string::npos) << fRecords.fReport;
    EXPECT_NE(fRecords.fReport.find(StatusText(20) + "two"), std::string::npos) << fRecords.fReport;
    EXPECT_NE(fRecords.fReport.find(StatusText(16)), std::string::npos);
}

TEST_F(DecisionsTest, CancellingAtTheReportCopiesNothingAndRemovesNewFolders)
{
    Write(fSource / "New" / "Deeper" / "f", "x");
    Write(fSource / "g", "y");
    fWindow->fShowReportFirst = true;
    // ShowUpdateReport then clears backupRunning, which stops the run at the report.
    fRecords.fCancelReport = true;
    UInt32 before = Set().lastBackupDate;
    Run();
    // The destination stays empty: the new folders New and Deeper made for the copy are gone too.
    EXPECT_TRUE(Names(fDestination).empty());
    // A cancelled run keeps the previous last-run date.
    EXPECT_EQ(Set().lastBackupDate, before);
}

} // namespace
