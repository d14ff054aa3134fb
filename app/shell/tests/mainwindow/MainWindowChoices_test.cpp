// Choosing folders, the path pop-up of a box and the swap warning, answered through the
// toolbox's test hooks instead of a person.
#include "MainWindowTestSupport.h"

#include "mainwindow/FolderChooser.h"
#include "mainwindow/TChooseDestButton.h"
#include "mainwindow/TChooseSourceButton.h"
#include "navigation/TNavigationServices.h"
#include "platform/NavigationTesting.h"
#include "platform/Aliases.h"
#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/IndexedStrings.h"

#include <vector>

using namespace mainwindowtest;

namespace {

// Set by each case before the chooser is asked; read by TestChooser.
FSSpec gChosen{};
bool gChooserAnswers = false;
std::string gPrompt;

// The chosen spec is written even when cancelling, so the cancelled case proves that the window
// ignores it when the answer is false.
Boolean TestChooser(const FSSpec*, ConstStr255Param prompt, FSSpec* chosen)
{
    gPrompt = Text(prompt);
    *chosen = gChosen;
    return gChooserAnswers;
}

// A null alias or a failed lookup gives an empty name.
std::string AliasName(AliasHandle alias)
{
    Str63 name;
    if (!alias || GetAliasInfo(alias, asiAliasName, name) != noErr)
        return {};
    return Text(name);
}

class MainWindowChoicesTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The hooks are cleared before the base TearDown so that later tests are not answered by
        // this fixture.
        SetFolderChooser(nullptr);
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::SetPopUpMenuHook({});
        MainWindowTest::TearDown();
    }
};

} // namespace

TEST_F(MainWindowChoicesTest, ChoosingTheDestinationStoresItUnlessCancelledOrASystemFolder)
{
    // The case list treats this folder as a system folder: choosing it leaves "Backup" stored and
    // shows one message.
    fs::create_directories(fDir.Path() / "TheVolumeSettingsFolder");
    struct Case {
        const char* name;
        fs::path folder;
        bool answers;
        std::string stored;
        int messages;
    } cases[] = {
        {"cancelled", fDir.Path() / "Other", false, "Backup", 0},
        {"a system folder", fDir.Path() / "TheVolumeSettingsFolder", true, "Backup", 1},
        {"a folder", fDir.Path() / "Other", true, "Other", 0},
    };
    fs::create_directories(fDir.Path() / "Other");
    SetFolderChooser(TestChooser);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int messages = 0;
        toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo&) {
            ++messages;
            return DialogItemIndex(1);
        });
        TMirrorlaneWindow* window = NewSetWindow();
        // A non-zero date shows when a real change resets it to 0.
        window->document->lastBackupDate = 12345;
        gChosen = SpecOf(c.folder);
        gChooserAnswers = c.answers;
        window->ChooseFolder(true);
        EXPECT_EQ(gPrompt, "Choose the folder to back up into:");
        EXPECT_EQ(AliasName(window->document->destinationAlias), c.stored);
        EXPECT_EQ(messages, c.messages);
        // A new set's destination is "Backup", so a stored name other than that means the choice
        // was taken.
        const bool changed = c.stored != "Backup";
        EXPECT_EQ(window->document->lastBackupDate, changed ? 0u : 12345u);
        EXPECT_EQ(bool(window->document->isDirty), changed);
        window->document->isDirty = true;  // stays open when the next window opens
    }
}

TEST_F(MainWindowChoicesTest, PathPopUpListsTheVolumeThenTheFoldersDownToTheTarget)
{
    TMirrorlaneWindow* window = NewSetWindow();
    std::vector<std::string> items;
    // Every item of the pop-up is recorded. Returning 0 chooses none of them, so the click changes
    // nothing.
    toolbox::testing::SetPopUpMenuHook([&](MenuRef menu, MenuItemIndex) {
        for (UInt16 i = 1; i <= CountMenuItems(menu); ++i) {
            Str255 text;
            GetMenuItemText(menu, i, text);
            items.push_back(Text(text));
        }
        return MenuItemIndex(0);
    });
    // A point 30 down and 40 across inside the source box, which is where the path pop-up opens.
    const Point inSource{SInt16(window->sourceRect.top + 30), SInt16(window->sourceRect.left + 40)};
    EventRecord click{};
    click.what = mouseDown;
    window->HandleClick(inSource, click);

    Str63 volume;
    GetAliasInfo(window->document->sourceAlias, asiVolumeName, volume);
    ASSERT_GE(items.size(), 3u);
    // The volume comes first, the source folder last, and the temporary directory holding it
    // second to last.
    EXPECT_EQ(items.front(), Text(volume));
    EXPECT_EQ(items.back(), "Source");
    EXPECT_EQ(items[items.size() - 2], fDir.Path().filename().string());
}

TEST_F(MainWindowChoicesTest, SwapWarnsInCopyAndDeleteModeUnlessTold)
{
    struct Case {
        SInt16 mode;
        bool noWarning;
        int warnings;
    } cases[] = {{1, false, 0}, {2, false, 1}, {2, true, 0}};
    for (const Case& c : cases) {
        int warnings = 0;
        toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
            // Only the swap warning dialog is counted; any other alert is still answered but not
            // counted.
            warnings += info.resourceID == kSwapWarningDialogId;
            return DialogItemIndex(1);
        });
        TMirrorlaneWindow* window = NewSetWindow();
        window->SetCopyMode(c.mode);
        window->SwapSourceAndDestination(false, c.noWarning);
        EXPECT_EQ(warnings, c.warnings) << "mode " << c.mode;
        // The swap takes place in every case, with or without the warning.
        EXPECT_EQ(AliasName(window->document->sourceAlias), "Backup");
        window->document->isDirty = true;
    }
}

TEST_F(MainWindowChoicesTest, TheChooseButtonsAskNavigationServicesForAFolder)
{
    // The application's chooser, as installed from the start, answered through the navigation
    // dialogs' hook.
    SetFolderChooser(nullptr);
    // Navigation services are created only if none exist, and then freed at the end, so one made
    // elsewhere is left as it was.
    const bool ownServices = gNavigationServices == nullptr;
    if (ownServices) {
        gNavigationServices = new TNavigationServices;
        gNavigationServices->Init();
    }
    using namespace toolbox::testing;
    std::vector<NavDialogRequest> requests;
    std::string answer;
    SetNavDialogHook([&](const NavDialogRequest& request) {
        requests.push_back(request);
        NavDialogAnswer reply;
        // An empty answer returns no paths, which the chooser takes as a cancel.
        if (!answer.empty())
            reply.paths << QString::fromStdString(answer);
        return reply;
    });
    fs::create_directories(fDir.Path() / "Other");
    Str255 item;
    // Prompts 2 and 3 of the chooser's string list are for the source and the destination.
    const std::string sourcePrompt = Text(GetIndexedString(kChooserStringsId, 2, item));
    const std::string destinationPrompt = Text(GetIndexedString(kChooserStringsId, 3, item));
    ASSERT_FALSE(sourcePrompt.empty());
    ASSERT_NE(sourcePrompt, destinationPrompt);

    struct Case {
        const char* name;
        bool destination;
        fs::path answer;
        std::string prompt;
        std::string source;
        std::string destinationName;
    } cases[] = {
        {"source, cancelled", false, {}, sourcePrompt, "Source", "Backup"},
        {"destination, chosen", true, fDir.Path() / "Other", destinationPrompt, "Source", "Other"},
        {"source, chosen", false, fDir.Path() / "Other", sourcePrompt, "Other", "Backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        requests.clear();
        answer = c.answer.string();
        TMirrorlaneWindow* window = NewSetWindow();
        if (c.destination)
            window->chooseDestinationButton->Hit();
        else
            window->chooseSourceButton->Hit();
        // Each button press asks exactly one folder dialog.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].kind, NavDialogKind::ChooseFolder);
        EXPECT_EQ(requests[0].message.toStdString(), c.prompt);
        // The chooser starts at the folder chosen before, selected.
        EXPECT_EQ(fs::path(requests[0].startFolder.toStdString()), fDir.Path());
        // The name selected is the folder currently stored for that side of the set.
        EXPECT_EQ(requests[0].selectedName.toStdString(), c.destination ? "Backup" : "Source");
        EXPECT_EQ(AliasName(window->document->sourceAlias), c.source);
        EXPECT_EQ(AliasName(window->document->destinationAlias), c.destinationName);
        window->document->isDirty = true;  // stays open when the next window opens
    }
    // Later tests must not be answered with this test's paths.
    SetNavDialogHook({});
    if (ownServices) {
        gNavigationServices->Free();
        gNavigationServices = nullptr;
    }
}
