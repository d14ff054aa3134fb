// TMirrorlaneWindow: choosing, swapping and showing the source and destination, and the
// contextual menu.
#include "mainwindow/TMirrorlaneWindow.h"

#include "drawing/InfoDialogs.h"
#include "fsutils/FolderUtils.h"
#include "mainwindow/FolderChooser.h"
#include "menus/TMenuBar.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/IndexedStrings.h"

#include <vector>

namespace {

// Item numbers within the string list kChooserStringsId.
constexpr SInt16 kSystemFolderMessageItem = 1;
constexpr SInt16 kChooseSourcePromptItem = 2;
constexpr SInt16 kChooseDestinationPromptItem = 3;

// Returns a reference, so callers can dispose of and replace the document's stored alias in place.
AliasHandle& AliasOf(TMirrorlaneFile* document, Boolean destination)
{
    return destination ? document->destinationAlias : document->sourceAlias;
}

// Compares two Pascal strings byte for byte, the length byte included, so strings of different
// lengths differ at index 0; case matters.
Boolean SameString(ConstStr255Param a, ConstStr255Param b)
{
    for (int i = 0; i <= a[0]; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace

void TMirrorlaneWindow::SwapSourceAndDestination(Boolean keepClean, Boolean noWarning)
{
    // The aliases and their availability flags are swapped together, so each flag stays with its
    // own folder.
    std::swap(document->sourceAlias, document->destinationAlias);
    std::swap(document->sourceAvailable, document->destinationAvailable);
    ShowSource();
    ShowDestination();
    // In copy-and-delete mode a swap shows a warning dialog, unless noWarning is set; any item
    // closes it.
    if (CopyMode() == kCopyAndDeleteMode && !noWarning) {
        if (DialogRef dialog = GetNewDialog(kSwapWarningDialogId, nullptr, reinterpret_cast<WindowRef>(-1))) {
            DialogItemIndex item = 0;
            ModalDialog(nullptr, &item);
            DisposeDialog(dialog);
        }
    }
    // keepClean lets a caller swap without marking the document changed.
    if (!keepClean)
        MarkDirty();
}

void TMirrorlaneWindow::ChooseFolder(Boolean destination)
{
    AliasHandle& alias = AliasOf(document, destination);
    FSSpec start{};
    Boolean wasChanged = false;
    // A stored alias that resolves gives the chooser its starting folder; otherwise the chooser
    // opens at its default location.
    const Boolean haveStart = alias && ResolveAlias(nullptr, alias, &start, &wasChanged) == noErr;
    Str255 prompt;
    GetIndexedString(kChooserStringsId, destination ? kChooseDestinationPromptItem : kChooseSourcePromptItem, prompt);
    FSSpec chosen{};
    // A cancel leaves the document untouched.
    if (!ChooseFolderWithPrompt(haveStart ? &start : nullptr, prompt, &chosen))
        return;
    // The system-folder check wants the folder's own id in place of its parent's.
    FSSpec probe = chosen;
    // chosen locates the folder through its parent. GetFolderID replaces the in/out id with the
    // folder's own id; on failure the parent's id stays in probe.
    SInt32 ownId = chosen.parID;
    if (GetFolderID(chosen.vRefNum, &ownId, chosen.name) == noErr)
        probe.parID = ownId;
    // A folder the check rejects gets a message from string 1 of the chooser list and is not
    // stored.
    if (TheVolumeSettingsFolder(probe)) {
        Str255 message;
        GetIndexedString(kChooserStringsId, kSystemFolderMessageItem, message);
        ParamText(message, nullptr, nullptr, nullptr);
        ShowMessageDialog();
        return;
    }
    StoreFolder(chosen, destination, true);
}

void TMirrorlaneWindow::StoreFolder(const FSSpec& folder, Boolean destination, Boolean resetLastRun)
{
    MarkDirty();
    AliasHandle& alias = AliasOf(document, destination);
    // The old alias is disposed of first, so if NewAlias fails this side is left with no alias at
    // all.
    if (alias) {
        DisposeHandle(reinterpret_cast<Handle>(alias));
        alias = nullptr;
    }
    AliasHandle made = nullptr;
    if (NewAlias(nullptr, &folder, &made) == noErr && made) {
        alias = made;
        // The side is marked available only for a fresh choice, and only when the alias was
        // actually made.
        if (resetLastRun)
            (destination ? document->destinationAvailable : document->sourceAvailable) = true;
    }
    if (resetLastRun) {
        // A newly chosen folder resets the last-backup date to 0, and the window redisplays it.
        document->lastBackupDate = 0;
        ShowLastRun();
    }
    Activate();
    if (destination)
        ShowDestination();
    else
        ShowSource();
    MarkDirty();
}

void TMirrorlaneWindow::ShowSourcePath(Point local)
{
    ShowAliasPath(document->sourceAlias, local);
}

void TMirrorlaneWindow::ShowDestinationPath(Point local)
{
    ShowAliasPath(document->destinationAlias, local);
}

// Builds a temporary pop-up that only displays the alias's path, volume first. The user's
// selection is ignored, and the menu is disposed of afterwards.
void TMirrorlaneWindow::ShowAliasPath(AliasHandle alias, Point local)
{
    SetCursor(*GetCursor(watchCursor));
    MenuRef menu = GetMenu(kPathMenuId);
    if (!menu) {
        InitCursor();
        return;
    }
    Str255 name;
    if (!alias) {
        AppendMenuItemText(menu, GetIndexedString(kWindowStringsId, kNoFolderItem, name));
    } else {
        std::vector<std::vector<UInt8>> names;
        // GetAliasInfo, counting up from asiAliasName, yields the target's name and then each
        // parent's, innermost first. It stops at an error or an empty name. Each name is copied
        // out because the buffer is reused.
        for (SInt16 index = asiAliasName; GetAliasInfo(alias, index, name) == noErr && name[0] != 0; ++index)
            names.emplace_back(name, name + name[0] + 1);
        Str255 volume;
        GetAliasInfo(alias, asiVolumeName, volume);
        AppendMenuItemText(menu, volume);
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            // With exactly two names, an entry equal to the volume name is skipped, so the volume
            // is not listed twice.
            if (names.size() == 2 && SameString(it->data(), volume))
                continue;
            AppendMenuItemText(menu, it->data());
        }
    }
    InitCursor();
    SetPort();
    Point global = local;
    LocalToGlobal(&global);
    PopUpMenuSelect(menu, global.v, global.h, 1);
    DisposeMenu(menu);
}

void TMirrorlaneWindow::HandleContextualClick(Point local)
{
    if (gRunState.backupRunning)
        return;
    MenuRef menu = GetMenu(kContextMenuId);
    if (!menu)
        return;
    SetPort();
    Point global = local;
    LocalToGlobal(&global);
    const SInt32 choice = PopUpMenuSelect(menu, global.v, global.h, 0);
    DisposeMenu(menu);
    // PopUpMenuSelect packs the menu id into the high word and the item into the low word; item 0
    // means nothing was chosen. Any choice is handed to the menu bar as an ordinary menu command.
    if ((choice & 0xFFFF) != 0 && gMenuBar)
        gMenuBar->DoCommand(SInt16(choice >> 16), SInt16(choice & 0xFFFF));
}
