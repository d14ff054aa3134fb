// The exclusion dialog's ways of adding a type from a real file (Add with the chooser answered
// by the test, a file dropped on the list) and the labels sub-dialog.
#include "ExclusionDialogFixture.h"

#include "controls/UserItems.h"
#include "exclusion/TFileExAddButton.h"
#include "exclusion/TFileExCancelButton.h"
#include "exclusion/TFileExIgnoreMLDocsCheck.h"
#include "exclusion/TFileExLabelsButton.h"
#include "exclusion/TFileExRemoveButton.h"
#include "exclusion/TFileExTextEdit.h"
#include "platform/NavigationTesting.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <fstream>

using namespace exclusiontest;
namespace fs = std::filesystem;

namespace {

using toolbox::testing::NavDialogAnswer;
using toolbox::testing::NavDialogRequest;
using toolbox::testing::SetNavDialogHook;

// Virtual key code for Tab. Key puts it in bits 8 to 15 of the event message.
constexpr UInt16 kTabKeyCode = 48;

class ExclusionFilesTest : public ExclusionDialogTest {
protected:
    void TearDown() override
    {
        // Cleared before the base TearDown because the hooks set in these tests capture the test's
        // locals by reference and must not be called once the test has ended.
        SetNavDialogHook({});
        ExclusionDialogTest::TearDown();
    }
    // A file in the temporary folder with the Finder type.
    fs::path TypedFile(const std::string& name, const char (&type)[5])
    {
        // The file must exist before FSPathMakeRef can find it. The type is set through an FSSpec,
        // and every file gets the same creator. EXPECT rather than ASSERT lets the path be
        // returned even when a step fails.
        const fs::path path = fDir.Path() / name;
        std::ofstream(path) << "data";
        FSRef ref;
        FSSpec spec{};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        FInfo info{};
        info.fdType = FOUR_CHAR(type);
        info.fdCreator = FOUR_CHAR("ttxt");
        EXPECT_EQ(FSpSetFInfo(&spec, &info), noErr);
        return path;
    }
    // Drags the file over the window to the local point and drops it; whether it was taken.
    bool DropAt(const fs::path& path, QPoint local)
    {
        // Enter, move and drop go straight to the window's widget at the same point. If the enter
        // event is not accepted, no drop is sent. The result is whether the drop itself was
        // accepted.
        QWidget* widget = toolbox::testing::WidgetOf(fDialog->fWindowRef);
        if (!widget)
            return false;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        QDragEnterEvent enter(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(local, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &move);
        QDropEvent drop(QPointF(local), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        return drop.isAccepted();
    }

    testsupport::TempDir fDir;
};

TEST_F(ExclusionFilesTest, AddTakesTheTypeOfTheChosenFileAndGivesTheListTheFocus)
{
    SetTypes({"TEXT"});
    const fs::path picture = TypedFile("photo.jpg", "JPEG");
    std::string prompt;
    SetNavDialogHook([&](const NavDialogRequest& request) {
        prompt = request.message.toStdString();
        // The chooser is answered with the typed file, and the prompt it showed is kept for the
        // check below.
        return NavDialogAnswer{QStringList{QString::fromStdString(picture.string())}};
    });
    Open();
    // The focus is first moved to the prefix field, so the test shows that it is Add, not the
    // opening state, that puts the focus on the list.
    Key('\t', kTabKeyCode);
    ASSERT_EQ(fDialog->fFocus, kFocusPrefixField);
    Click(fDialog->fAddButton->fControlRef);
    EXPECT_EQ(prompt, "Choose a file of the type to exclude");
    // The new type joins the sorted rows and is selected, which enables Remove.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"JPEG", "TEXT"}));
    EXPECT_EQ(SelectedRow(), "JPEG");
    EXPECT_TRUE(fDialog->fRemoveButton->IsEnabled());
    EXPECT_EQ(fDialog->fFocus, kFocusTypeList);
    // The hook answers with the same file again.
    Click(fDialog->fAddButton->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"JPEG", "TEXT"})) << "a type is listed once";
}

TEST_F(ExclusionFilesTest, CancelledChooserAddsNothing)
{
    SetTypes({"TEXT"});
    // An empty answer stands for a cancelled chooser.
    SetNavDialogHook([](const NavDialogRequest&) { return NavDialogAnswer{}; });
    Open();
    Click(fDialog->fAddButton->fControlRef);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"}));
    // No alert was shown either, since the fixture's default hook would have recorded its ID.
    EXPECT_TRUE(fDialogsShown.empty());
}

TEST_F(ExclusionFilesTest, DroppedBackupSetAddsItsTypeAndTurnsItsBoxOn)
{
    const fs::path set = TypedFile("Nightly", "MrLf");
    Open();
    const Rect view = fDialog->fTypeList->fViewRect;
    // A point to the right of the list's view is refused, even though it is inside the window.
    ASSERT_FALSE(DropAt(set, QPoint(view.right + 100, view.top + 10))) << "outside the list";
    EXPECT_TRUE(Rows().empty());
    ASSERT_TRUE(DropAt(set, QPoint(view.left + 20, view.top + 20)));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"MrLf"}));
    // Adding the MrLf type switches its box on, just as clicking the box adds the type.
    EXPECT_EQ(fDialog->fSetsCheck->GetValue(), 1);
}

TEST_F(ExclusionFilesTest, DroppedAliasAddsTheTypeOfItsTarget)
{
    const fs::path target = TypedFile("notes.txt", "TEXT");
    const fs::path alias = fDir.Path() / "notes alias";
    // A symbolic link serves as the alias. The row shows the target's type.
    fs::create_symlink(target, alias);
    Open();
    const Rect view = fDialog->fTypeList->fViewRect;
    ASSERT_TRUE(DropAt(alias, QPoint(view.left + 20, view.top + 20)));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"TEXT"}));
}

// Answers dialog 130 with the items in turn, and records what its label boxes showed.
struct LabelsAnswers {
    std::vector<DialogItemIndex> items;
    std::vector<std::string> titles;
    std::vector<SInt16> values;
};

class LabelsDialogTest : public ExclusionDialogTest {
protected:
    void Answer(LabelsAnswers& answers)
    {
        // answers is captured by reference, so it must outlive the hook; the fixture's TearDown
        // clears the hook. Other dialogs are answered with item 1. Calls count from 1, so call n
        // returns items[n - 1], and once the list runs out item 2 is returned.
        toolbox::testing::SetModalDialogHook([&answers](const toolbox::testing::ModalDialogInfo& info) {
            if (info.resourceID != kFileExLabelsDialogId)
                return DialogItemIndex(1);
            if (info.call == 1) {
                for (SInt16 item = 5; item <= 12; ++item) {
                    answers.titles.push_back(
                        toolbox::testing::DialogItemDisplayText(info.dialog, item).toStdString());
                    ControlRef box = nullptr;
                    GetDialogItemAsControl(info.dialog, item, &box);
                    // An item that is not a control is recorded as -1.
                    answers.values.push_back(box ? GetControlValue(box) : SInt16(-1));
                }
            }
            const size_t next = size_t(info.call - 1);
            return next < answers.items.size() ? answers.items[next] : DialogItemIndex(2);
        });
    }
    // One int per byte of the excludedLabels handle, in order.
    std::vector<int> Labels()
    {
        std::vector<int> bytes;
        for (Size i = 0; i < GetHandleSize(fSet->excludedLabels); ++i)
            bytes.push_back((*fSet->excludedLabels)[i]);
        return bytes;
    }
};

TEST_F(LabelsDialogTest, OKWritesTheLabelsAtOnceEvenIfTheDialogIsCancelled)
{
    (*fSet->excludedLabels)[3] = 1;
    // Label 3 is on, so item 8 (Purple) starts checked. Item 6 turns Gray on, 12 turns Orange on,
    // 8 turns Purple off, and 1 is OK, which leaves bytes 1 and 7 set.
    LabelsAnswers answers{{6, 12, 8, 1}, {}, {}};
    Answer(answers);
    Open();
    Click(fDialog->fLabelsButton->fControlRef);
    EXPECT_EQ(answers.titles, (std::vector<std::string>{"No label", "Gray", "Green", "Purple", "Blue",
                                  "Yellow", "Red", "Orange"}));
    EXPECT_EQ(answers.values, (std::vector<SInt16>{0, 0, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Labels(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(fSet->isDirty);
    ASSERT_TRUE(IsOpen());
    // Cancelling the main dialog afterwards does not undo what the sub-dialog's OK wrote.
    Click(fDialog->fCancelButton->fControlRef);
    EXPECT_EQ(Labels(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(LabelsDialogTest, CancelChangesNothing)
{
    // Items 5 and 6 are toggled, then item 2 cancels the sub-dialog.
    LabelsAnswers answers{{5, 6, 2}, {}, {}};
    Answer(answers);
    Open();
    Click(fDialog->fLabelsButton->fControlRef);
    EXPECT_EQ(answers.values.size(), 8u) << "the sub-dialog was shown";
    EXPECT_EQ(Labels(), (std::vector<int>(8, 0)));
    EXPECT_FALSE(fSet->isDirty);
}

} // namespace

namespace {

QString ImagePath(const char* name)
{
    return QString::fromStdString(testsupport::ScreenshotPath(name).string());
}

// The pictures of the dialog and its sub-dialog in the documentation.
TEST_F(LabelsDialogTest, PicturesForTheDocumentation)
{
    // The set is filled in so the pictures show each kind of rule.
    SetTypes({"APPL", "MrLf", "TEXT", "JPEG"});
    SetText(fSet->excludedNamePrefix, "~");
    SetText(fSet->excludedNameSuffix, ".tmp");
    fSet->ignoreInvisibleItems = true;
    fSet->dateTolerance = 60;
    Open();
    // A row is selected so the picture shows a selected type.
    ClickRow(2);
    fDialog->Draw();
    EXPECT_TRUE(toolbox::testing::SaveWindowImage(fDialog->fWindowRef, ImagePath("exclusion-dialog.png")));

    (*fSet->excludedLabels)[2] = 1;
    // One label byte is set so the sub-dialog's picture shows a checked box.
    bool saved = false;
    toolbox::testing::SetModalDialogHook([&saved](const toolbox::testing::ModalDialogInfo& info) {
        // Only the first call of the labels dialog is saved. Every call returns 2, so the labels
        // stay as they were.
        if (info.resourceID == kFileExLabelsDialogId && info.call == 1) {
            DrawDialog(info.dialog);
            DrawUserItemsOf(info.dialog);
            saved = toolbox::testing::SaveWindowImage(info.window, ImagePath("exclusion-labels.png"));
        }
        return DialogItemIndex(2);
    });
    Click(fDialog->fLabelsButton->fControlRef);
    EXPECT_TRUE(saved);
}

} // namespace
