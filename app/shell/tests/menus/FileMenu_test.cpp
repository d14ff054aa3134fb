// The File menu through real menu choices and command keys: New, Open, Close, Save, Save As and
// the activity log, and which File items UpdateMenus enables.
#include "MenuFixture.h"

#include "activity/TActivityLog.h"

#include <gtest/gtest.h>

using namespace apptest;
using namespace menutest;

namespace {

class FileMenu : public MenuTest {
protected:
    // The save-changes question answers `answer`; every other file dialog is cancelled.
    void AnswerSaveQuestion(SInt16 answer)
    {
        fQuestions = 0;
        // Only save-changes questions are counted. A default-constructed answer goes back for
        // every other file dialog.
        SetNavDialogHook([this, answer](const NavDialogRequest& request) {
            NavDialogAnswer reply;
            if (request.kind == NavDialogKind::AskSaveChanges) {
                ++fQuestions;
                reply.saveAnswer = NavAskSaveChangesResult(answer);
            }
            return reply;
        });
    }

    // A saved set, closed again: its document on disk.
    fs::path SavedAndClosed(const std::string& name)
    {
        // The window is freed so that the document on disk is all that remains. The returned path
        // is taken to be where `SavedSet` wrote it.
        TMirrorlaneWindow* window = SavedSet(name);
        EXPECT_NE(window, nullptr);
        window->Free();
        return fDir.Path() / name;
    }

    // Reads the document with a fresh set object.
    bool StoredUpdateExistingOnly(const fs::path& path)
    {
        // A fresh object, so the value comes from the file and not from any set still open.
        auto* file = new TMirrorlaneFile;
        file->Init();
        file->fileSpec = SpecOf(path);
        // `EXPECT`, not `ASSERT`: if the read fails, the fresh object's value is still returned.
        EXPECT_TRUE(file->ReadFromDisk());
        const bool value = file->updateExistingOnly;
        file->Free();
        return value;
    }

    // Reset by each call to `AnswerSaveQuestion`.
    int fQuestions = 0;
};

} // namespace

TEST_F(FileMenu, NewFromTheMenuAndTheCommandKeyOpensAnUntitledSetInFront)
{
    // With no set open, the set options menu is disabled as a whole (item 0).
    EXPECT_FALSE(Enabled(kSetOptionsMenuId, 0));
    Choose(kFileMenuId, 1);
    ASSERT_EQ(OpenSets(), 1u);
    TWindow* first = FrontSetWindow();
    EXPECT_TRUE(Enabled(kSetOptionsMenuId, 0));
    // A changed set stays open (an untouched new set would make way for the next one).
    DocumentOfSet(first)->MarkDirty();
    CommandKey(kKeyN, 'n');
    ASSERT_EQ(OpenSets(), 2u);
    EXPECT_NE(FrontSetWindow(), first);
    // A `vRefNum` of 0 is what this test takes as untitled.
    EXPECT_EQ(DocumentOfSet(FrontSetWindow())->fileSpec.vRefNum, 0) << "a new set is untitled";
}

TEST_F(FileMenu, OpenReadsTheChosenSetAndACancelLeavesNoWindow)
{
    const fs::path path = SavedAndClosed("Weekly");
    ASSERT_EQ(OpenSets(), 0u);

    // The default answer cancels the open dialog, so no window may appear.
    SetNavDialogHook([](const NavDialogRequest&) { return NavDialogAnswer{}; });
    CommandKey(kKeyO, 'o');
    EXPECT_EQ(OpenSets(), 0u);

    AnswerFileDialogsWith(path);
    // File item 2 is Open, and the file dialog answers with the saved path.
    Choose(kFileMenuId, 2);
    ASSERT_EQ(OpenSets(), 1u);
    TMirrorlaneFile* document = DocumentOfSet(FrontSetWindow());
    EXPECT_TRUE(SameDocument(document->fileSpec, SpecOf(path)));
    EXPECT_NE(document->destinationAlias, nullptr);
}

TEST_F(FileMenu, CloseIsRefusedDuringARunAndCancelKeepsTheSet)
{
    TMirrorlaneWindow* window = SavedSet("Close Me");
    ASSERT_NE(window, nullptr);
    Choose(kSetOptionsMenuId, 3);   // a change, so that closing asks
    ASSERT_TRUE(window->document->isDirty);

    // While a run is going, the close is refused before any question is asked: no question, and
    // the set stays open.
    gRunState.backupRunning = true;
    AnswerSaveQuestion(kNavUserReplyDontSave);
    CommandKey(kKeyW, 'w');
    EXPECT_EQ(OpenSets(), 1u);
    EXPECT_EQ(fQuestions, 0);
    gRunState.backupRunning = false;

    AnswerSaveQuestion(kNavUserReplyCancel);
    // File item 4 is Close. Cancel at the question keeps the set open.
    Choose(kFileMenuId, 4);
    EXPECT_EQ(fQuestions, 1);
    EXPECT_EQ(OpenSets(), 1u);

    AnswerSaveQuestion(kNavUserReplyDontSave);
    Choose(kFileMenuId, 4);
    // The count is 1 and not 2, because `AnswerSaveQuestion` reset it; this is the new question.
    EXPECT_EQ(fQuestions, 1);
    EXPECT_EQ(OpenSets(), 0u);
    // After Don't Save, the file on disk still holds false, the value it had when saved.
    EXPECT_FALSE(StoredUpdateExistingOnly(fDir.Path() / "Close Me")) << "the change was saved";
}

TEST_F(FileMenu, SaveWritesTheChangeAndSaveAsMakesANewDocument)
{
    TMirrorlaneWindow* window = SavedSet("Original");
    ASSERT_NE(window, nullptr);
    Choose(kSetOptionsMenuId, 3);
    // The command key saves the toggled value (on) into "Original".
    CommandKey(kKeyS, 's');
    EXPECT_FALSE(window->document->isDirty);

    // The file dialogs now answer with "Copy", which Save As (File item 6) writes.
    AnswerFileDialogsWith(fDir.Path() / "Copy");
    Choose(kSetOptionsMenuId, 3);   // back off, saved only in the copy
    Choose(kFileMenuId, 6);
    SetNavDialogHook({});
    EXPECT_FALSE(window->document->isDirty);
    EXPECT_TRUE(SameDocument(window->document->fileSpec, SpecOf(fDir.Path() / "Copy")));
    Choose(kFileMenuId, 4);
    ASSERT_EQ(OpenSets(), 0u);

    // "Original" keeps the on value, while "Copy" holds the value toggled back off.
    EXPECT_TRUE(StoredUpdateExistingOnly(fDir.Path() / "Original"));
    EXPECT_FALSE(StoredUpdateExistingOnly(fDir.Path() / "Copy"));
}

namespace {

int gReportsShown = 0;
// Starts true, so the assertion proves the hook was called with false.
Boolean gReportHadCancel = true;
std::string gReportName;

// Records the file and Cancel flag it is asked to show, and answers `kClose`.
ReportAnswer RecordReport(const FSSpec& file, Boolean showCancel)
{
    ++gReportsShown;
    gReportHadCancel = showCancel;
    gReportName.assign(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
    return ReportAnswer::kClose;
}

} // namespace

TEST_F(FileMenu, ShowActivityLogShowsTheLogFileWithoutCancel)
{
    gActivityLog->LogRunSeparator();
    // The log is written to disk before the report is asked for.
    FlushActivityLog();
    gReportsShown = 0;
    SetReportWindowTestHook(RecordReport);
    // File item 10 shows the activity log.
    Choose(kFileMenuId, 10);
    EXPECT_EQ(gReportsShown, 1);
    EXPECT_FALSE(gReportHadCancel);
    EXPECT_EQ(gReportName, "Mirrorlane Activity Log");
}

TEST_F(FileMenu, UpdateMenusEnablesCloseSaveAndSaveAsByTheFrontSet)
{
    struct State {
        const char* name;
        bool close, save, saveAs;
    };
    auto expect = [&](const State& s) {
        // The menus are updated before each read, so the flags follow the front set's current
        // state.
        MenuBar()->UpdateMenus();
        EXPECT_EQ(Enabled(kFileMenuId, 4), s.close) << s.name;
        EXPECT_EQ(Enabled(kFileMenuId, 5), s.save) << s.name;
        EXPECT_EQ(Enabled(kFileMenuId, 6), s.saveAs) << s.name;
    };
    expect({"no set", false, false, false});
    TMirrorlaneWindow* window = SavedSet("Menus");
    ASSERT_NE(window, nullptr);
    // A saved, unchanged set: Close and Save As are on, Save is off.
    expect({"saved set", true, false, true});
    window->document->MarkDirty();
    expect({"changed set", true, true, true});
}

TEST_F(FileMenu, EnableMenusKeepsTheSetMenusOffWithoutASet)
{
    // `EnableMenus` runs with no set open; only the File menu stays enabled.
    MenuBar()->EnableMenus();
    EXPECT_FALSE(Enabled(kSetOptionsMenuId, 0));
    EXPECT_FALSE(Enabled(kWindowMenuId, 0));
    EXPECT_TRUE(Enabled(kFileMenuId, 0));

    // After New, the set options and Window menus turn on.
    Choose(kFileMenuId, 1);
    MenuBar()->EnableMenus();
    EXPECT_TRUE(Enabled(kSetOptionsMenuId, 0));
    EXPECT_TRUE(Enabled(kWindowMenuId, 0));
}
