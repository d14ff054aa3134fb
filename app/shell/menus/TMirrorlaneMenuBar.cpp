/*
 * Builds the application's menus at start-up and dispatches their commands. InstallMenus adds the
 * set options menu with its alias submenu and the Window menu, with the set options and Window
 * menus left disabled, and appends two items from a string list to the system Help menu.
 * UpdateMenus sets the File items and the check marks from the front set's document. Most commands
 * act on that document through FrontSetDocument and mark it dirty after a change. The Window menu
 * object is owned here, and other code reaches it through WindowMenu.
 */
#include "menus/TMirrorlaneMenuBar.h"

#include "MLVersion.h"
#include "about/TMirrorlaneAboutWindow.h"
#include "activity/ActivityLog.h"
#include "application/SetWindows.h"
#include "drawing/VersionResource.h"
#include "drawing/WebAddresses.h"
#include "errors/CheckError.h"
#include "exclusion/FileExclusionDialog.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "objects/ReportResult.h"
#include "menus/CopyOptionsDialog.h"
#include "menus/FrontSet.h"
#include "menus/TMirrorlaneWindowMenu.h"
#include "platform/Errors.h"
#include "platform/Resources.h"
#include "prefs/TMirrorlanePrefsFile.h"
#include "run/RunState.h"
#include "scheduledialogs/ScheduleMenuCommands.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"
#include "windows/TWindow.h"
#include "windows/TWindowObjectArray.h"

#include <initializer_list>

namespace {

constexpr SInt16 kAboutItem = 1;
constexpr SInt16 kCheckVersionItem = 3;

// Takes a pointer to a Boolean member, so one helper can flip any option of the front set. With no
// set in front it does nothing.
void ToggleAndMarkDirty(Boolean TMirrorlaneFile::*field)
{
    if (TMirrorlaneFile* document = FrontSetDocument()) {
        document->*field = !(document->*field);
        document->MarkDirty();
    }
}

} // namespace

void TMirrorlaneMenuBar::InstallMenus()
{
    AddMenu(kSetOptionsMenuId);
    AddSubMenu(kAliasMenuId);
    // Item 0 stands for the whole menu, so these calls disable the menu titles themselves.
    DisableItem(kSetOptionsMenuId, 0);
    AddMenu(kWindowMenuId);
    fWindowMenu = new TMirrorlaneWindowMenu;
    CheckMemError();
    fWindowMenu->Init(kWindowMenuId, kWindowMenuFixedItems);
    DisableItem(kWindowMenuId, 0);
    MenuRef help = nullptr;
    MenuItemIndex firstCustom = 0;
    // The separator and the two items are appended only when the system returns a Help menu.
    if (HMGetHelpMenu(&help, &firstCustom) == noErr && help) {
        static const unsigned char kSeparator[] = {2, '(', '-'};
        AppendMenu(help, kSeparator);
        Str255 text;
        for (SInt16 index = 1; index <= 2; ++index) {
            GetIndString(text, kHelpItemsListId, index);
            AppendMenuItemText(help, text);
        }
    }
    ShowVersionMenu();
}

void TMirrorlaneMenuBar::Free()
{
    if (fWindowMenu) {
        fWindowMenu->Free();
        fWindowMenu = nullptr;
    }
    TMenuBar::Free();
}

void TMirrorlaneMenuBar::UpdateMenus()
{
    // File items 4 to 6 (Close, Save, Save As) start disabled on each update. Close and Save As
    // come back whenever a set is in front; Save comes back only when its document is dirty.
    for (SInt16 item : {4, 5, 6})
        DisableItem(kFileMenuId, item);
    TMirrorlaneFile* document = FrontSetDocument();
    if (document) {
        EnableItem(kFileMenuId, 4);
        EnableItem(kFileMenuId, 6);
        if (document->isDirty)
            EnableItem(kFileMenuId, 5);
    }
    for (SInt16 item : {1, 3, 4, 5, 6})
        DisableItem(kEditMenuId, item);
    // The exclusion dialog is layered as a modal window, which disables the menus: its text
    // fields need the Edit menu itself enabled to reach their commands.
    if (FileExclusionFieldActive())
        EnableItem(kEditMenuId, 0);
    for (SInt16 item : {kEditCutItem, kEditCopyItem, kEditPasteItem, kEditClearItem})
        if (FileExclusionEditItemEnabled(item))
            EnableItem(kEditMenuId, item);
    UpdateSetMarks();
    if (fWindowMenu)
        fWindowMenu->Rebuild();
}

void TMirrorlaneMenuBar::UpdateSetMarks()
{
    TMirrorlaneFile* document = FrontSetDocument();
    CheckItem(kSetOptionsMenuId, 3, document && document->updateExistingOnly);
    CheckItem(kSetOptionsMenuId, 4, document && document->copyComments);
    // Alias items 1, 3 and 4 are marked when the front set's mode equals theirs. Item 2 is never
    // touched, which matches the numbering DoAliasCommand uses.
    const UInt16 aliases = document ? document->aliasHandling : 0xFFFF;
    CheckItem(kAliasMenuId, 1, aliases == kAliasesNeverFollowed);
    CheckItem(kAliasMenuId, 3, aliases == kAliasesFollowedAtTop);
    CheckItem(kAliasMenuId, 4, aliases == kAliasesAlwaysFollowed);
}

void TMirrorlaneMenuBar::EnableMenus()
{
    TMenuBar::EnableMenus();
    // The base class enables the menus. If no set window is in front, the set options and Window
    // menus are switched off again and the bar is redrawn so the titles show it.
    if (!FrontSetWindow()) {
        DisableItem(kSetOptionsMenuId, 0);
        DisableItem(kWindowMenuId, 0);
        DrawMenuBar();
    }
}

void TMirrorlaneMenuBar::DoCommand(SInt16 menu, SInt16 item)
{
    switch (menu) {
    case kApplicationMenuId: DoApplicationCommand(item); break;
    case kFileMenuId: DoFileCommand(item); break;
    case kEditMenuId: DoFileExclusionEditCommand(item); break;
    case kSetOptionsMenuId: DoSetOptionsCommand(item); break;
    case kAliasMenuId: DoAliasCommand(item); break;
    // Item 1 is Back Up All; every other item goes to the Window menu object.
    case kWindowMenuId:
        if (item == 1)
            BackUpAllOpenSets();
        else if (fWindowMenu)
            fWindowMenu->ChooseItem(item);
        break;
    case kSetContextualMenuId: DoContextualCommand(item); break;
    case kHMHelpMenuID: DoHelpCommand(item); break;
    default: break;
    }
}

void TMirrorlaneMenuBar::DoApplicationCommand(SInt16 item)
{
    if (item == kAboutItem)
        OpenAboutWindow();
    else if (item == kCheckVersionItem)
        CheckVersionNow();
}

void TMirrorlaneMenuBar::DoFileCommand(SInt16 item)
{
    switch (item) {
    case 1: NewSet(); break;
    case 2: OpenSetWithDialog(); break;
    case 4: CloseRunWindowSet(); break;
    case 5:
        if (TMirrorlaneFile* document = FrontSetDocument())
            document->Save();
        break;
    case 6:
        if (TMirrorlaneFile* document = FrontSetDocument())
            document->SaveAs();
        break;
    case 8: ShowScheduledDocuments(); break;
    case 10: ShowActivityLog(); break;
    default: break;
    }
}

void TMirrorlaneMenuBar::DoSetOptionsCommand(SInt16 item)
{
    if (item == 3)
        ToggleAndMarkDirty(&TMirrorlaneFile::updateExistingOnly);
    else if (item == 4)
        ToggleAndMarkDirty(&TMirrorlaneFile::copyComments);
    else if (item == 6)
        ScheduleFrontSet();
    else if (item == 8)
        RunCopyOptionsDialog();
}

void TMirrorlaneMenuBar::DoAliasCommand(SInt16 item)
{
    TMirrorlaneFile* document = FrontSetDocument();
    if (!document)
        return;
    switch (item) {
    case 1: document->aliasHandling = kAliasesNeverFollowed; break;
    case 3: document->aliasHandling = kAliasesFollowedAtTop; break;
    case 4: document->aliasHandling = kAliasesAlwaysFollowed; break;
    // Any other item returns before MarkDirty. Choosing the mode that is already set still marks
    // the set dirty.
    default: return;
    }
    document->MarkDirty();
}

void TMirrorlaneMenuBar::DoContextualCommand(SInt16 item)
{
    switch (item) {
    case 1:
    case 2:
        // Item 1 swaps without keepClean and item 2 swaps with it. The warning is skipped only
        // when preferences exist and ask for that. A front window that is not a set window gets
        // nothing.
        if (auto* set = dynamic_cast<TMirrorlaneWindow*>(FrontSetWindow()))
            set->SwapSourceAndDestination(item == 2, gPreferences && gPreferences->noSwapWarning);
        break;
    case 4: BackUpAllOpenSets(); break;
    case 5: CloseAllSets(); break;
    case 6: SaveAllSets(); break;
    default: break;
    }
}

void TMirrorlaneMenuBar::DoHelpCommand(SInt16 item)
{
    Str255 address;
    // Item 3 opens the first string of the list as it stands. Item 4 joins the second string, the
    // application's version and the third string into one address.
    if (item == 3) {
        GetIndString(address, kHelpAddressesListId, 1);
    } else if (item == 4) {
        Str255 part;
        GetIndString(address, kHelpAddressesListId, 2);
        ApplicationVersionString(part);
        ConcatStrings(2, address, part);
        GetIndString(part, kHelpAddressesListId, 3);
        ConcatStrings(2, address, part);
    } else {
        return;
    }
    OpenURL(address);
}

TMirrorlaneWindowMenu* WindowMenu()
{
    // The dynamic_cast yields null when gMenuBar is not this class, so callers get null rather
    // than a wrong pointer.
    auto* bar = dynamic_cast<TMirrorlaneMenuBar*>(gMenuBar);
    return bar ? bar->fWindowMenu : nullptr;
}

void InitMirrorlaneMenuBar()
{
    auto* bar = new TMirrorlaneMenuBar;
    CheckMemError();
    // Init runs before gMenuBar is assigned, so anything that reaches the bar through gMenuBar or
    // WindowMenu during Init does not find this bar.
    bar->Init();
    gMenuBar = bar;
}

void FreeMirrorlaneMenuBar()
{
    if (gMenuBar) {
        gMenuBar->Free();
        gMenuBar = nullptr;
    }
}
