// The application's preferences: their defaults, the resources they are kept in (with the
// obsolete ones removed on saving), their survival from one start to the next, and the
// preferences dialog driven by real clicks.
#include "prefs/TMirrorlanePrefsFile.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"

#include "files/SystemFolders.h"
#include "platform/DialogTesting.h"
#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/ToolboxTesting.h"

#include "TestEnvironment.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A Pascal string of length zero, given as the name of each resource the tests add.
const unsigned char kNoName[1] = {0};

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opens the application's resources from the build tree. The reference is kept so TearDown
        // can close it.
        std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        fAppRes = InitResources(resources.c_str());
        ASSERT_GT(fAppRes, 0);
        // Each test starts with no preferences folder, so Open reads defaults unless the same test
        // has already written a file.
        fs::remove_all(PreferencesFolder());
    }
    void TearDown() override
    {
        // The hooks are global, so clearing them here keeps a test that failed midway from leaving
        // one behind for the next test.
        toolbox::testing::SetModalDialogHook({});
        toolbox::testing::SetPopUpMenuHook({});
        // fPrefs is null once a test has passed it to ClosePreferences, which frees it.
        if (fPrefs)
            fPrefs->Free();
        CloseResFile(fAppRes);
    }

    static fs::path PreferencesFolder()
    {
        // The folder follows XDG_CONFIG_HOME, which the test environment must set.
        return fs::path(getenv("XDG_CONFIG_HOME")) / "mirrorlane";
    }
    static fs::path PreferencesPath() { return PreferencesFolder() / "Mirrorlane Preferences"; }

    TMirrorlanePrefsFile* Open()
    {
        // OpenPreferences reads the file if there is one. The caller owns the object and must end
        // it with ClosePreferences or Free.
        auto* prefs = new TMirrorlanePrefsFile;
        prefs->OpenPreferences();
        return prefs;
    }
    // Opens the preferences file's resource fork for a look at (or a change to) its resources.
    SInt16 OpenFork()
    {
        // Opened read-write so tests can both check and change resources. The test must close this
        // reference before it opens the preferences again.
        SInt16 ref = OpenResourceForkAtPath(PreferencesPath().c_str(), fsRdWrPerm);
        EXPECT_GT(ref, 0) << ResError();
        return ref;
    }
    std::string Stored(ResType type, SInt16 id)
    {
        // Get1Resource searches only the current resource file, which here is the fork just
        // opened.
        Handle h = Get1Resource(type, id);
        // Returns the whole handle as bytes, or the word "absent" when there is no such resource,
        // so one comparison covers both cases.
        return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string("absent");
    }
    void AddBytes(ResType type, SInt16 id, const std::string& bytes)
    {
        // The bytes are copied into a new handle and passed to AddResource, which writes them when
        // the file is closed.
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        AddResource(h, type, id, kNoName);
    }

    // Reference to the application's resource file, closed in TearDown.
    SInt16 fAppRes = 0;
    TMirrorlanePrefsFile* fPrefs = nullptr;
};

} // namespace

TEST_F(PreferencesTest, WithoutAFileTheDefaultsApply)
{
    // No file exists after SetUp, so every field shows its default.
    fPrefs = Open();
    EXPECT_TRUE(fPrefs->beepWhenDone);
    EXPECT_TRUE(fPrefs->keepActivityLog);
    EXPECT_TRUE(fPrefs->newSetAtLaunch);
    EXPECT_FALSE(fPrefs->unmountAfterRun);
    EXPECT_FALSE(fPrefs->moveReplacedToTrash);
    EXPECT_FALSE(fPrefs->noSwapWarning);
    EXPECT_FALSE(fPrefs->checkVersionAtStartUp);
    EXPECT_EQ(fPrefs->afterAutoRunAction, kAfterAutoRunNothing);
    EXPECT_EQ(fPrefs->activityLogLimit, 5120000u);
    EXPECT_EQ(fPrefs->schedules->Count(), 0u);
}

TEST_F(PreferencesTest, SurviveClosingAndOpeningAgainAsTheirResources)
{
    fPrefs = Open();
    fPrefs->beepWhenDone = false;
    fPrefs->moveReplacedToTrash = true;
    fPrefs->noSwapWarning = true;
    fPrefs->checkVersionAtStartUp = true;
    fPrefs->afterAutoRunAction = kAfterAutoRunShutDown;
    ScheduleRecord schedule;
    schedule.timeOfDay = 3600;
    schedule.document.vRefNum = -2;
    schedule.document.parID = 99;
    // A Pascal name: the length byte 3, then three letters.
    std::memcpy(schedule.document.name, "\3Set", 4);
    fPrefs->schedules->AddSchedule(NewScheduleBlock(schedule));
    fPrefs->ClosePreferences();   // writes and frees
    fPrefs = nullptr;

    // From here the file is read directly as resources, apart from any preferences object.
    SInt16 ref = OpenFork();
    struct Case {
        SInt16 id;
        std::string byte;
    };
    // Each entry is a one-byte Bool resource. ID 7 holds the after-auto-run action, which is 5
    // here for shutting down. The other IDs hold 0 or 1 flags.
    for (const Case& c : {Case{5, std::string(1, '\0')}, Case{7, "\5"}, Case{8, std::string(1, '\0')},
             Case{11, "\1"}, Case{12, "\1"}, Case{15, "\1"}, Case{20, "\1"}, Case{21, "\1"}})
        EXPECT_EQ(Stored(FOUR_CHAR("Bool"), c.id), c.byte) << c.id;
    // The single schedule is stored as a schd resource of 92 bytes.
    EXPECT_EQ(Stored(FOUR_CHAR("schd"), 1).size(), 92u);
    CloseResFile(ref);

    fPrefs = Open();
    EXPECT_FALSE(fPrefs->beepWhenDone);
    EXPECT_TRUE(fPrefs->moveReplacedToTrash);
    EXPECT_TRUE(fPrefs->noSwapWarning);
    EXPECT_TRUE(fPrefs->checkVersionAtStartUp);
    EXPECT_TRUE(fPrefs->keepActivityLog);
    EXPECT_EQ(fPrefs->afterAutoRunAction, kAfterAutoRunShutDown);
    ASSERT_EQ(fPrefs->schedules->Count(), 1u);
    ScheduleRecord loaded;
    ReadSchedule(fPrefs->schedules->GetSchedule(0), loaded);
    EXPECT_EQ(loaded.timeOfDay, 3600u);
    // The schedule is found by its document's volume, folder and name, and currentScheduleIndex is
    // set to its position.
    EXPECT_EQ(fPrefs->FindScheduleOfFrontSet(&schedule.document), fPrefs->schedules->GetSchedule(0));
    EXPECT_EQ(fPrefs->currentScheduleIndex, 0);
    schedule.document.name[1] = 's';   // names differ in case: another document
    EXPECT_EQ(fPrefs->FindScheduleOfFrontSet(&schedule.document), nullptr);
    // The index is -1 when no schedule matches.
    EXPECT_EQ(fPrefs->currentScheduleIndex, -1);
}

TEST_F(PreferencesTest, OlderFilesAreReadAndLoseTheirObsoleteResourcesOnSaving)
{
    // Opening and closing once writes a current file for the test to change.
    fPrefs = Open();
    fPrefs->ClosePreferences();
    fPrefs = nullptr;
    SInt16 ref = OpenFork();
    // Any existing resources 7, 9 and 13 are removed first, because AddResource does not replace
    // one with the same ID.
    for (SInt16 id : {SInt16(7), SInt16(9), SInt16(13)})
        if (Handle h = Get1Resource(FOUR_CHAR("Bool"), id)) {
            RemoveResource(h);
            DisposeHandle(h);
        }
    // 0xFF in the action byte is outside the known values.
    AddBytes(FOUR_CHAR("Bool"), 7, "\xFF");
    AddBytes(FOUR_CHAR("Bool"), 9, "\1");
    AddBytes(FOUR_CHAR("Bool"), 13, "\1");
    // Resources an older file could hold. Saving must drop these along with Bool 9 and 13.
    AddBytes(FOUR_CHAR("Ulng"), 14, std::string("\0\0\0\7", 4));
    AddBytes(FOUR_CHAR("alis"), 1, "old alias");
    CloseResFile(ref);

    fPrefs = Open();
    EXPECT_EQ(fPrefs->afterAutoRunAction, kAfterAutoRunNothing);   // 0xFF is -1
    fPrefs->ClosePreferences();
    fPrefs = nullptr;

    ref = OpenFork();
    // After saving, none of the obsolete resources is left.
    EXPECT_EQ(Stored(FOUR_CHAR("Bool"), 9), "absent");
    EXPECT_EQ(Stored(FOUR_CHAR("Bool"), 13), "absent");
    EXPECT_EQ(Stored(FOUR_CHAR("Ulng"), 14), "absent");
    EXPECT_EQ(Stored(FOUR_CHAR("alis"), 1), "absent");
    // A byte of 3 reads as logging out.
    if (Handle h = Get1Resource(FOUR_CHAR("Bool"), 7))
        **h = 3, ChangedResource(h);
    CloseResFile(ref);
    fPrefs = Open();
    EXPECT_EQ(fPrefs->afterAutoRunAction, kAfterAutoRunLogOut);
}

namespace {

// Answers the dialog by clicking its items one after the other, then OK or Cancel.
void ClickThrough(std::vector<DialogItemIndex> items)
{
    // Only dialog 128 is answered with clicks. On call n the hook posts a click at the centre of
    // items[n-1] and returns 0, so the dialog handles that click itself. Any other dialog, or a
    // call past the end of the list, gets 2. For {3, 9, 10, 4, 1}, calls 1 to 5 click those items,
    // and a sixth call would get 2. The list is captured by value because it ends when
    // ClickThrough returns.
    toolbox::testing::SetModalDialogHook(
        [items](const toolbox::testing::ModalDialogInfo& info) -> DialogItemIndex {
            if (info.resourceID != 128 || info.call > int(items.size()))
                return 2;
            toolbox::testing::PostClick(
                toolbox::testing::DialogItemCenter(info.dialog, items[size_t(info.call - 1)]));
            return 0;
        });
}

} // namespace

TEST_F(PreferencesTest, DialogOKStoresWhatTheClicksChanged)
{
    fPrefs = Open();
    fPrefs->afterAutoRunAction = kAfterAutoRunSleep;   // no sleep here: shown as nothing
    MenuItemIndex shownAsCurrent = 0;
    bool sleepEnabled = true;
    // Records the item the pop-up shows as current and whether item 6 is enabled, then picks item
    // 5.
    toolbox::testing::SetPopUpMenuHook([&](MenuRef menu, MenuItemIndex current) -> MenuItemIndex {
        shownAsCurrent = current;
        sleepEnabled = IsMenuItemEnabled(menu, 6);
        return 5;   // log out
    });
    // Beep off, the swap warning off, the version check on, the pop-up, then OK.
    ClickThrough({3, 9, 10, 4, 1});
    // EditPreferences runs the dialog until the hook's last click, on OK.
    fPrefs->EditPreferences();
    // Sleep is not offered, so a stored sleep action shows as item 1.
    EXPECT_EQ(shownAsCurrent, 1);
    EXPECT_FALSE(sleepEnabled);
    EXPECT_FALSE(fPrefs->beepWhenDone);
    EXPECT_TRUE(fPrefs->noSwapWarning);
    EXPECT_TRUE(fPrefs->checkVersionAtStartUp);
    EXPECT_EQ(fPrefs->afterAutoRunAction, kAfterAutoRunLogOut);
    EXPECT_TRUE(fPrefs->keepActivityLog);   // untouched
}

TEST_F(PreferencesTest, DialogCancelChangesNothingEvenAfterToggling)
{
    fPrefs = Open();
    // Toggles five boxes and then clicks item 2, Cancel. Every value must still be the one read at
    // Open.
    ClickThrough({3, 5, 6, 7, 8, 2});
    fPrefs->EditPreferences();
    EXPECT_TRUE(fPrefs->beepWhenDone);
    EXPECT_FALSE(fPrefs->unmountAfterRun);
    EXPECT_FALSE(fPrefs->moveReplacedToTrash);
    EXPECT_TRUE(fPrefs->keepActivityLog);
    EXPECT_TRUE(fPrefs->newSetAtLaunch);
}
