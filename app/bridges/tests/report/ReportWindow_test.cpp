// The report window on the offscreen platform: what it shows, its buttons and how it closes.
#include "../../../classlib/tests/support/ClasslibFixtures.h"

#include "MLCocoa.h"
#include "MLCocoaBridge.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using namespace classlibtest;

namespace {

// The count the status line shows; FileCount hands it to the window through
// SetReportWindowRunProcs.
UInt32 gFiles = 0;
// Each Cancel call adds one, so a test can see whether the Cancel path ran.
int gCancels = 0;

UInt32 FileCount()
{
    return gFiles;
}

void Cancel()
{
    ++gCancels;
}

QWidget* ReportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Only visible windows count, so a window that is closed but not yet deleted is not found.
        if (w->objectName() == "MLReport" && w->isVisible())
            return w;
    }
    return nullptr;
}

template <typename T>
T* Outlet(QWidget* window, const char* name)
{
    // A null window gives a null outlet rather than a crash.
    return window ? window->findChild<T*>(name) : nullptr;
}

class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gFiles = 0;
        gCancels = 0;
        SetReportWindowRunProcs(FileCount, Cancel);
        // CR line ends and a tab, which the text view should show as newlines with the tab kept.
        report = SpecFor(dir.WriteFile("Report 10-30", "first line\rsecond\tline\r"));
    }
    // Closes whatever a failing test left open, then clears the run procs so that no later test
    // calls into this file's counters.
    void TearDown() override
    {
        if (QWidget* w = ReportWindow())
            w->close();
        // Deletions posted by closing run now, before the run procs are cleared.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetReportWindowRunProcs(nullptr, nullptr);
    }

    testsupport::TempDir dir;
    FSSpec report{};
};

TEST_F(ReportWindowTest, ShowsTheFileInTheFixedFontWithTheFilesToUpdate)
{
    gFiles = 3;
    // true asks for the Cancel button and the status line.
    ShowReportWindow(report, true);
    QWidget* window = ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ReportWindowIsOpen(LastReportWindow()));
    auto* text = Outlet<QPlainTextEdit>(window, "textView");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QString("first line\nsecond\tline\n"));
    EXPECT_TRUE(text->isReadOnly());
    // Columns line up: a narrow and a wide letter take the same width.
    QFontMetrics metrics(text->font());
    EXPECT_EQ(metrics.horizontalAdvance('i'), metrics.horizontalAdvance('W'));
    EXPECT_EQ(text->font().pointSize(), 9);
    EXPECT_EQ(Outlet<QLabel>(window, "statusField")->text(), QString("3 Files to Update"));
    EXPECT_TRUE(Outlet<QPushButton>(window, "cancelButton")->isVisible());
    EXPECT_EQ(Outlet<QPushButton>(window, "continueButton")->text(), QString("Continue"));
}

TEST_F(ReportWindowTest, TheStatusLineCountsFilesInTheSingularForOne)
{
    const std::vector<std::pair<UInt32, QString>> cases = {
        {0, "0 Files to Update"}, {1, "1 File to Update"}, {3, "3 Files to Update"}};
    for (const auto& [count, expected] : cases) {
        gFiles = count;
        ShowReportWindow(report, true);
        QWidget* window = ReportWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Outlet<QLabel>(window, "statusField")->text(), expected);
        // Each window is closed so that the next pass finds the new one.
        window->close();
    }
}

TEST_F(ReportWindowTest, WithoutCancelOnlyAnOKButtonShows)
{
    ShowReportWindow(report, false);
    QWidget* window = ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Outlet<QPushButton>(window, "cancelButton")->isVisible());
    EXPECT_FALSE(Outlet<QLabel>(window, "statusField")->isVisible());
    auto* ok = Outlet<QPushButton>(window, "continueButton");
    EXPECT_TRUE(ok->isVisible());
    EXPECT_EQ(ok->text(), QString("OK"));
}

TEST_F(ReportWindowTest, EachWayOfClosingReleasesTheWindow)
{
    struct Case {
        const char* what;
        const char* button;  // null: the close box
        int cancels;
    };
    // Only the Cancel button calls the Cancel proc; Continue and the close box do not.
    const std::vector<Case> cases = {
        {"Continue", "continueButton", 0}, {"Cancel", "cancelButton", 1}, {"close box", nullptr, 0}};
    for (const auto& c : cases) {
        gCancels = 0;
        ShowReportWindow(report, true);
        const UInt32 shown = LastReportWindow();
        QWidget* window = ReportWindow();
        ASSERT_NE(window, nullptr) << c.what;
        if (c.button)
            QTest::mouseClick(Outlet<QPushButton>(window, c.button), Qt::LeftButton);
        else
            window->close();
        EXPECT_FALSE(ReportWindowIsOpen(shown)) << c.what;
        EXPECT_EQ(gCancels, c.cancels) << c.what;
        // The controller's open count drops to 0 only once the posted deletion has run.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ReportController::OpenCount(), 0) << c.what;
        EXPECT_EQ(ReportWindow(), nullptr) << c.what;
    }
}

TEST_F(ReportWindowTest, WindowsCloseEachOnItsOwn)
{
    ShowReportWindow(report, true);
    const UInt32 first = LastReportWindow();
    QWidget* firstWindow = ReportWindow();
    ShowReportWindow(report, false);
    const UInt32 second = LastReportWindow();
    // Each showing gets its own id, and closing one window leaves the other open.
    EXPECT_NE(first, second);
    ASSERT_NE(firstWindow, nullptr);
    firstWindow->close();
    EXPECT_FALSE(ReportWindowIsOpen(first));
    EXPECT_TRUE(ReportWindowIsOpen(second));
    EXPECT_EQ(ReportController::OpenCount(), 1);
}

TEST_F(ReportWindowTest, AnUnreadableFileShowsAnEmptyText)
{
    // A path that was never written: the window still opens, with nothing in its text.
    FSSpec missing = SpecFor(dir.Path() / "gone");
    ShowReportWindow(missing, false);
    QWidget* window = ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Outlet<QPlainTextEdit>(window, "textView")->toPlainText(), QString());
}

TEST_F(ReportWindowTest, ATestHookAnswersWithoutAWindow)
{
    // Static so that the lambda reaches it without capturing anything.
    static std::vector<bool> asked;
    asked.clear();
    SetReportWindowTestHook([](const FSSpec&, Boolean showCancel) {
        asked.push_back(showCancel);
        return ReportAnswer::kCancel;
    });
    ShowReportWindow(report, true);
    // Without a Cancel button a Cancel answer cannot stop anything.
    ShowReportWindow(report, false);
    SetReportWindowTestHook(nullptr);
    // With a hook no window is made, so there is no last window id either.
    EXPECT_EQ(ReportWindow(), nullptr);
    EXPECT_EQ(LastReportWindow(), 0u);
    // One question per showing, in order, each with its showCancel value.
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_EQ(gCancels, 1);
}

} // namespace
