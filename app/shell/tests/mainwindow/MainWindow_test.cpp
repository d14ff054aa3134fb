// The set window by itself: the controls' states, the status lines, the swap of source and
// destination, the last-run lines and the settings its controls hold.
#include "MainWindowTestSupport.h"

#include "mainwindow/TMLWindCheckBox.h"
#include "mainwindow/TMLWindPopUpMenu.h"
#include "mainwindow/TStartButton.h"
#include "mainwindow/TStopButton.h"
#include "platform/Aliases.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/Ticks.h"
#include "platform/Events.h"
#include "platform/Windows.h"
#include "run/RunState.h"
#include "windows/WindowLayering.h"
#include "run/RunWindow.h"
#include "settings/TMirrorlaneFile.h"

using namespace mainwindowtest;

namespace {

// Returns an empty string when the alias is null or its name can't be read.
std::string AliasName(AliasHandle alias)
{
    Str63 name;
    if (!alias || GetAliasInfo(alias, asiAliasName, name) != noErr)
        return {};
    return Text(name);
}

// Only the event kind and the modifier keys are set; the click's point is passed to HandleClick
// separately.
EventRecord ClickEvent(EventModifiers modifiers)
{
    EventRecord event{};
    event.what = mouseDown;
    event.modifiers = modifiers;
    return event;
}

// Point{v, h}: a rect with top 10, left 20, bottom 50 and right 120 gives v 30, h 70.
Point CentreOf(const Rect& r)
{
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
}

} // namespace

TEST_F(MainWindowTest, StartIsEnabledOnlyWithBothFoldersAndNoRun)
{
    struct Case {
        const char* name;
        bool source;
        bool destination;
        bool running;
        bool startEnabled;
    } cases[] = {
        {"no folders", false, false, false, false},
        {"source only", true, false, false, false},
        {"destination only", false, true, false, false},
        {"both", true, true, false, true},
        {"both, during a run", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMirrorlaneWindow* window = NewWindow();
        if (c.source)
            window->StoreFolder(SpecOf(fSource), false, true);
        if (c.destination)
            window->StoreFolder(SpecOf(fDestination), true, true);
        // Activate is called after the run flag is set, so the controls' states are worked out
        // from that flag.
        gRunState.backupRunning = c.running;
        window->Activate();
        EXPECT_EQ(bool(window->startButton->IsEnabled()), c.startEnabled);
        // Stop is enabled exactly while a run is marked, and the mode pop-up and report check box
        // exactly while none is.
        EXPECT_EQ(bool(window->stopButton->IsEnabled()), c.running);
        EXPECT_EQ(bool(window->modePopUp->IsEnabled()), !c.running);
        EXPECT_EQ(bool(window->reportCheckBox->IsEnabled()), !c.running);
        // Cleared before the next case, so that case's window starts with no run marked.
        gRunState.backupRunning = false;
        window->document->isDirty = true;  // stays open when the next window opens
    }
}

TEST_F(MainWindowTest, ShortStatusCutsTwentyThreeCharactersToTwentyTwoAndAnEllipsis)
{
    TMirrorlaneWindow* window = NewWindow();
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"exactly-22-characters!", "exactly-22-characters!"},
        {"twenty-three characters", "twenty-three character\u2026"},
        {std::string(200, 'x'), std::string(22, 'x') + "\u2026"},
        // A two-byte character across the cut is left out whole.
        {std::string(21, 'x') + "\u00e9tat", std::string(21, 'x') + "\u2026"},
    };
    for (const Case& c : cases) {
        Str255 text;
        ToPascal(c.text, text);
        window->SetStatusLine1Short(text);
        EXPECT_EQ(Text(window->texts[kStatus1Text]), c.shown);
    }
}

TEST_F(MainWindowTest, StatusLineOneEmptiesThreeSecondsAfterItWasSetDuringARun)
{
    TMirrorlaneWindow* window = NewSetWindow();
    Str255 text;
    ToPascal("file.txt", text);
    window->SetStatusLine1(text);
    gRunState.backupRunning = true;
    gRunState.collecting = false;
    // Dropping the remembered run window makes GetRunWindow look again, and it finds this window.
    ForgetRunWindow();
    ASSERT_EQ(GetRunWindow(), window);

    window->UpdateProgress();
    EXPECT_EQ(Text(window->texts[kStatus1Text]), "file.txt");  // just set
    window->lastStatusTime = TickCount() - kStatusClearTicks - 1;
    window->UpdateProgress();
    EXPECT_EQ(Text(window->texts[kStatus1Text]), "");
    gRunState.backupRunning = false;
    // Forgotten again, so later tests don't find this window still remembered after TearDown frees
    // it.
    ForgetRunWindow();
}

TEST_F(MainWindowTest, ClickOnTheModeIconSwapsSourceAndDestination)
{
    struct Case {
        const char* name;
        EventModifiers modifiers;
        bool dirty;
    } cases[] = {
        {"option keeps the set clean", optionKey, false},
        {"command swaps without the warning and marks the set dirty", cmdKey, true},
    };
    // With either modifier the folders and both box texts swap; only the command click marks the
    // set dirty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMirrorlaneWindow* window = NewSetWindow();
        ASSERT_FALSE(window->document->isDirty);
        window->HandleClick(CentreOf(window->modeIconRect), ClickEvent(c.modifiers));
        EXPECT_EQ(AliasName(window->document->sourceAlias), "Backup");
        EXPECT_EQ(AliasName(window->document->destinationAlias), "Source");
        EXPECT_EQ(Text(window->texts[kSourceLine1Text]), "Backup");
        EXPECT_EQ(Text(window->texts[kDestinationLine1Text]), "Source");
        EXPECT_EQ(bool(window->document->isDirty), c.dirty);
        window->document->isDirty = true;  // stays open when the next window opens
    }
}

TEST_F(MainWindowTest, ModeIconIgnoresClicksDuringARun)
{
    TMirrorlaneWindow* window = NewSetWindow();
    gRunState.backupRunning = true;
    // Even a command click, which swaps the folders otherwise, leaves the source unchanged while a
    // run is marked.
    window->HandleClick(CentreOf(window->modeIconRect), ClickEvent(cmdKey));
    gRunState.backupRunning = false;
    EXPECT_EQ(AliasName(window->document->sourceAlias), "Source");
}

TEST_F(MainWindowTest, BoxesShowTheFolderAndItsVolumeOrThatNoneIsChosen)
{
    TMirrorlaneWindow* window = NewWindow();
    EXPECT_EQ(Text(window->texts[kSourceLine1Text]), "No folder chosen");
    EXPECT_EQ(Text(window->texts[kSourceLine1Text + 1]), "");
    window->StoreFolder(SpecOf(fSource), false, true);
    EXPECT_EQ(Text(window->texts[kSourceLine1Text]), "Source");
    EXPECT_NE(Text(window->texts[kSourceLine1Text + 1]), "");  // the volume
    EXPECT_EQ(Text(window->texts[kSourceLine1Text + 2]), "Local disk");
    EXPECT_TRUE(window->document->isDirty);
    EXPECT_TRUE(window->document->sourceAvailable);
}

TEST_F(MainWindowTest, LastRunLinesShowTheDateOrThatTheSetNeverRan)
{
    TMirrorlaneWindow* window = NewSetWindow();
    window->document->lastBackupDate = 0;
    window->ShowLastRun();
    EXPECT_EQ(Text(window->texts[kStatus1Text]), "");
    const std::string never = Text(window->texts[kStatus2Text]);
    EXPECT_FALSE(never.empty());

    UInt32 now = 0;
    GetDateTime(&now);
    window->document->lastBackupDate = now;
    window->ShowLastRun();
    EXPECT_NE(Text(window->texts[kStatus2Text]), never);
    EXPECT_NE(Text(window->texts[kStatus1Text]).find(" at "), std::string::npos)
        << Text(window->texts[kStatus1Text]);
}

TEST_F(MainWindowTest, ControlHeldSettingsReadAndWriteWithoutMarkingTheSetDirty)
{
    TMirrorlaneWindow* window = NewSetWindow();
    // Setting the values the controls hold leaves the set clean, and reading them back goes
    // through the same controls. The document points back at the window through its
    // TBackupSetOwner base.
    window->SetCopyMode(4);
    window->SetShowReportFirst(true);
    window->SetRunWhenOpened(true);
    EXPECT_EQ(window->CopyMode(), 4);
    EXPECT_TRUE(window->ShowReportFirst());
    EXPECT_TRUE(window->RunWhenOpened());
    EXPECT_FALSE(window->document->isDirty);
    EXPECT_EQ(window->document->ownerWindow, static_cast<TBackupSetOwner*>(window));
    EXPECT_EQ(window->fWindowKind, kBackupSetWindowKind);
}

TEST_F(MainWindowTest, CheckBoxClickMarksTheSetDirty)
{
    TMirrorlaneWindow* window = NewSetWindow();
    // Toggling the check box turns the report on and, unlike SetShowReportFirst, marks the set
    // dirty.
    window->reportCheckBox->Toggle(false);
    EXPECT_TRUE(window->ShowReportFirst());
    EXPECT_TRUE(window->document->isDirty);
}

TEST_F(MainWindowTest, KeysPressTheButtonsThatAreEnabled)
{
    TMirrorlaneWindow* window = NewSetWindow();
    EventRecord escape{};
    escape.what = keyDown;
    // The key message holds the key code in its second byte and the character, 27, in its low
    // byte.
    escape.message = 53 << 8 | 27;
    gRunState.backupRunning = true;
    // Activate with a run marked enables Stop, so Escape presses it and the run flag is cleared.
    window->Activate();
    window->HandleKey(escape, 27);
    EXPECT_FALSE(gRunState.backupRunning) << "Escape pressed Stop";

    window->Activate();  // no run: Stop is disabled
    // The flag is set after Activate, so Stop stays disabled and Escape changes nothing.
    gRunState.backupRunning = true;
    window->HandleKey(escape, 27);
    EXPECT_TRUE(gRunState.backupRunning);
    gRunState.backupRunning = false;
}

TEST_F(MainWindowTest, AnUntouchedNewSetIsReplacedByTheNextWindow)
{
    struct Case {
        const char* name;
        bool touched;
        int windowsLeft;
    } cases[] = {{"untouched: replaced", false, 1}, {"changed: kept", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMirrorlaneWindow* first = NewWindow();
        first->document->isDirty = c.touched;
        // Init of the next window frees an untouched first window; dropping it from fWindows keeps
        // it from being freed again below or in TearDown.
        if (!c.touched)
            fWindows.clear();  // Init of the next window frees it
        NewWindow();
        int windows = 0;
        // A window counts as a set window if it has the set-window kind or a window object
        // attached.
        for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
            windows += GetWindowKind(w) == kBackupSetWindowKind || WindowObjectOf(w) != nullptr;
        EXPECT_EQ(windows, c.windowsLeft);
        // Frees the windows that are left, so the next case starts with none.
        for (TMirrorlaneWindow* window : fWindows)
            window->Free();
        fWindows.clear();
    }
}
