// The main window of one backup set: the source and destination boxes with the buttons that
// choose them, the copy mode pop-up and its icon (a click on the icon swaps source and
// destination), two check boxes, the buttons that open the exclusion dialog and start and stop
// a run, two status lines and a progress bar. It owns the set's document and is the window the
// backup engine reports to.
#pragma once

#include "platform/Aliases.h"
#include "run/TRunWindow.h"
#include "settings/TBackupSetOwner.h"
#include "windows/TWindow.h"

class TMirrorlaneFile;
class TStartButton;
class TStopButton;
class TChooseSourceButton;
class TChooseDestButton;
class TMLWindPopUpMenu;
class TMLWindCheckBox;
class TExcludeFilesButton;
class TMirrorlaneProgressBar;
class TMLDragAndDrop;

enum : SInt16 {
    kBackupSetWindowKind = 1,
    kMainWindowId = 128,
    kModePopUpId = 128,
    kReportCheckBoxId = 129,
    kRunWhenOpenedCheckBoxId = 130,
    kStartButtonId = 131,
    kChooseSourceButtonId = 132,
    kChooseDestButtonId = 133,
    kStopButtonId = 135,
    kExcludeFilesButtonId = 136,
    kChooserStringsId = 131,
    kWindowStringsId = 132,
    kContextMenuId = 150,
    kPathMenuId = 151,
    kSwapWarningDialogId = 138,
    kOneWayIconId = 202,
    kTwoWayIconId = 203,
    kTwoWayMode = 4,
    kCopyAndDeleteMode = 2,
};

// Items of string list 132.
enum : SInt16 {
    kNoFolderItem = 1,
    kNoServerItem = 2,
    kSourceTitleItem = 3,
    kDestinationTitleItem = 4,
    kRateUnitItem = 5,
};

// Ticks after which status line 1 is emptied during a run.
enum : UInt32 { kStatusClearTicks = 180 };

class TMirrorlaneWindow : public TWindow, public TRunWindow, public TBackupSetOwner {
public:
    void Free() override;
    void Init(SInt16 resourceId) override;
    void Draw() override;
    void Activate() override;
    void Deactivate() override;
    void Select() override;
    void Close() override;
    Boolean HandleClick(Point local, const EventRecord& event) override;
    void HandleContextualClick(Point local) override;
    void HandleKey(const EventRecord& event, UInt16 character) override;

    virtual void SwapSourceAndDestination(Boolean keepClean, Boolean noWarning);
    void ShowSource() override;
    void ShowDestination() override;
    void DrawSourceLines() override;
    void DrawDestinationLines() override;
    virtual void ShowSourcePath(Point local);
    virtual void ShowDestinationPath(Point local);
    virtual void ShowAliasPath(AliasHandle alias, Point local);
    void UpdateProgress() override;
    void UpdateProgressFraction(double fraction) override;
    void SetStatusLine2(ConstStr255Param text) override;
    void SetStatusLine1(ConstStr255Param text) override;
    void SetStatusLine1Short(ConstStr255Param text) override;
    void ShowLastRun() override;

    // The rest of what the engine asks of its window.
    WindowRef Window() override { return fWindowRef; }
    TMirrorlaneFile* Document() override { return document; }
    SInt16 CopyMode() override;
    Boolean ShowReportFirst() override;
    void GetStatusLine2(StringPtr text) override;
    void ResetProgressClock() override;
    void SetProgressText(ConstStr255Param text) override;
    void SetPort() override;

    // The three settings held by controls, for the document's reading and writing. The setters
    // do not mark the set dirty, so the document may call them while it reads.
    void SetCopyMode(SInt16 mode) override;
    Boolean RunWhenOpened();
    void SetShowReportFirst(SInt16 show) override;
    void SetRunWhenOpened(SInt16 run) override;
    SInt16 GetCopyMode() override { return CopyMode(); }
    SInt16 GetShowReportFirst() override { return ShowReportFirst() ? 1 : 0; }
    SInt16 GetRunWhenOpened() override { return RunWhenOpened() ? 1 : 0; }
    // What the document shows through its window after reading.
    void SetDocumentTitle(ConstStr255Param name) override { SetWTitle(fWindowRef, name); }
    // The place the document stores when it is saved (the content rectangle, global), and the
    // place it gives back when it is read. A place off every screen is replaced by the centre of
    // the screen that holds the mouse pointer.
    Boolean GetWindowBounds(Rect& bounds) override;
    void PlaceWindow(const Rect& bounds) override;

    // The actions of the buttons: a run of the set, and choosing its source or destination.
    void RunSet();
    void ChooseFolder(Boolean destination);
    // Stores a new alias of the folder as the source or destination (a choice or a drop).
    void StoreFolder(const FSSpec& folder, Boolean destination, Boolean resetLastRun);
    void MarkDirty();
    // The Start button may act: both folders set and no run in progress.
    Boolean CanStart();

    TStartButton* startButton = nullptr;
    TStopButton* stopButton = nullptr;
    TChooseSourceButton* chooseSourceButton = nullptr;
    TChooseDestButton* chooseDestinationButton = nullptr;
    TMLWindPopUpMenu* modePopUp = nullptr;
    TMLWindCheckBox* reportCheckBox = nullptr;
    TMLWindCheckBox* runWhenOpenedCheckBox = nullptr;
    TExcludeFilesButton* excludeFilesButton = nullptr;
    Rect modeIconRect{};
    Rect statusRect1{};
    Rect statusRect2{};
    Rect sourceRect{};
    Rect destinationRect{};
    UInt32 lastStatusTime = 0;
    Str255 texts[8] = {};
    TMirrorlaneFile* document = nullptr;
    TMirrorlaneProgressBar* progressBar = nullptr;
    TMLDragAndDrop* dropTarget = nullptr;

private:
    void ComputeLayout();
    // Centres the window on the screen that holds the mouse pointer.
    void CentreWindow();
    void DrawStatusLine(SInt16 index, const Rect& box);
    void DrawBoxTitle(const Rect& box, SInt16 titleItem);
    void DrawBoxLines(SInt16 first, const Rect& box, SInt16 leftInset, SInt16 rightInset);
    void ShowAliasLines(AliasHandle alias, SInt16 first);
    void DrawModeIcon();
    void DrawCheckBoxFrame();
};

// Indexes into texts.
enum : SInt16 {
    kStatus1Text = 0,
    kStatus2Text = 1,
    kSourceLine1Text = 2,
    kDestinationLine1Text = 5,
};
