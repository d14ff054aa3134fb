/*
 * Keeps the application's menus in two handles used as arrays of MenuRef, indexed by menu id minus
 * kFirstMenuID or kFirstSubMenuID, where a null entry marks a free id. AddTo loads a menu, grows
 * the array to reach its index and inserts the menu in the bar, and RemoveFrom disposes of the
 * menu and trims trailing nulls. Every item operation finds its menu through MenuOf and does
 * nothing when the id has no menu. Init creates both arrays, so it must run before any other call.
 */
#include "menus/TMenuBar.h"

#include "drawing/VersionResource.h"
#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <cstring>
#include <initializer_list>

TMenuBar* gMenuBar = nullptr;

namespace {

SInt16 EntryCount(Handle list)
{
    // The entry count is the handle's size in pointers; a null handle has none.
    return list ? SInt16(GetHandleSize(list) / Size(sizeof(MenuRef))) : 0;
}

MenuRef Entry(Handle list, SInt16 index)
{
    // An index out of range, negative ones included, reads as a null entry.
    if (index < 0 || index >= EntryCount(list))
        return nullptr;
    MenuRef menu = nullptr;
    std::memcpy(&menu, *list + index * sizeof(MenuRef), sizeof menu);
    return menu;
}

void SetEntry(Handle list, SInt16 index, MenuRef menu)
{
    // No range check here: the caller must already have sized the handle to hold the index.
    std::memcpy(*list + index * sizeof(MenuRef), &menu, sizeof menu);
}

} // namespace

void TMenuBar::Init()
{
    fMenus = NewHandle(0);
    fSubMenus = NewHandle(0);
    CheckError(MemError());
    InitObject();
    AddMenu(kFirstMenuID);
    AddMenu(kFirstMenuID + 1);
    AddMenu(kFirstMenuID + 2);
    EnableMenuCommand(nullptr, kHICommandPreferences);
    InstallMenus();
    DrawMenuBar();
}

void TMenuBar::Free()
{
    // Submenus go first, then the menus, each from its last entry back to its first.
    for (Handle list : {fSubMenus, fMenus}) {
        for (SInt16 i = EntryCount(list) - 1; i >= 0; --i) {
            if (MenuRef menu = Entry(list, i))
                DisposeMenu(menu);   // leaves the bar first
        }
        if (list)
            DisposeHandle(list);
    }
    // Nulling both handles makes IsValid false afterwards.
    fMenus = fSubMenus = nullptr;
    TObject::Free();
}

Boolean TMenuBar::IsValid() const
{
    return TObject::IsValid() && fMenus && fSubMenus;
}

void TMenuBar::UpdateMenus()
{
}

void TMenuBar::DoCommand(SInt16, SInt16)
{
}

void TMenuBar::InstallMenus()
{
}

MenuRef TMenuBar::MenuOf(SInt16 id) const
{
    // Id 130 reads fMenus entry 2 and id 201 reads fSubMenus entry 1; an id below 128 gives a
    // negative index and so null.
    if (id >= kFirstSubMenuID)
        return Entry(fSubMenus, SInt16(id - kFirstSubMenuID));
    return Entry(fMenus, SInt16(id - kFirstMenuID));
}

SInt16 TMenuBar::MenuCount() const
{
    return EntryCount(fMenus);
}

SInt16 TMenuBar::SubMenuCount() const
{
    return EntryCount(fSubMenus);
}

void TMenuBar::EnableItem(SInt16 menu, SInt16 item)
{
    if (MenuRef m = MenuOf(menu))
        EnableMenuItem(m, MenuItemIndex(item));
}

void TMenuBar::DisableItem(SInt16 menu, SInt16 item)
{
    if (MenuRef m = MenuOf(menu))
        DisableMenuItem(m, MenuItemIndex(item));
}

void TMenuBar::EnableAllItems(SInt16 menu)
{
    // An unknown menu counts 0 items, so the loop does nothing.
    const SInt16 count = CountItems(menu);
    for (SInt16 item = 1; item <= count; ++item)
        EnableItem(menu, item);
}

void TMenuBar::DisableAllItems(SInt16 menu)
{
    const SInt16 count = CountItems(menu);
    for (SInt16 item = 1; item <= count; ++item)
        DisableItem(menu, item);
}

void TMenuBar::SetMenusEnabled(Boolean enabled)
{
    const SInt16 count = MenuCount();
    // The loop starts at 1: with three menus, 129 and 130 change as a whole (item 0) and 128 only
    // at item 1 below.
    for (SInt16 i = 1; i < count; ++i) {
        if (enabled)
            EnableItem(SInt16(kFirstMenuID + i), 0);
        else
            DisableItem(SInt16(kFirstMenuID + i), 0);
    }
    if (enabled)
        EnableItem(kFirstMenuID, 1);
    else
        DisableItem(kFirstMenuID, 1);
    DrawMenuBar();
}

void TMenuBar::EnableMenus()
{
    SetMenusEnabled(true);
}

void TMenuBar::DisableMenus()
{
    SetMenusEnabled(false);
}

void TMenuBar::SetItemText(SInt16 menu, SInt16 item, ConstStr255Param text)
{
    if (MenuRef m = MenuOf(menu))
        SetMenuItemText(m, MenuItemIndex(item), text);
}

void TMenuBar::GetItemText(SInt16 menu, SInt16 item, Str255 text)
{
    text[0] = 0;
    // The text is emptied first, so an unknown menu yields the empty string.
    if (MenuRef m = MenuOf(menu))
        GetMenuItemText(m, MenuItemIndex(item), text);
}

void TMenuBar::SetItemCommandKey(SInt16 menu, SInt16 item, CharParameter key)
{
    if (MenuRef m = MenuOf(menu))
        SetItemCmd(m, MenuItemIndex(item), key);
}

void TMenuBar::SetItemMark(SInt16 menu, SInt16 item, CharParameter mark)
{
    // The global qualifier calls the platform's SetItemMark, not this member.
    if (MenuRef m = MenuOf(menu))
        ::SetItemMark(m, MenuItemIndex(item), mark);
}

void TMenuBar::CheckItem(SInt16 menu, SInt16 item, Boolean checked)
{
    if (MenuRef m = MenuOf(menu))
        CheckMenuItem(m, MenuItemIndex(item), checked);
}

void TMenuBar::UncheckAllItems(SInt16 menu)
{
    const SInt16 count = CountItems(menu);
    for (SInt16 item = 1; item <= count; ++item)
        CheckItem(menu, item, false);
}

void TMenuBar::AppendItem(SInt16 menu, ConstStr255Param text, Boolean literal)
{
    MenuRef m = MenuOf(menu);
    if (!m)
        return;
    if (literal)
        AppendMenuItemText(m, text);
    else
        AppendMenu(m, text);
}

void TMenuBar::DeleteItem(SInt16 menu, SInt16 item)
{
    if (MenuRef m = MenuOf(menu))
        DeleteMenuItem(m, MenuItemIndex(item));
}

SInt16 TMenuBar::CountItems(SInt16 menu)
{
    MenuRef m = MenuOf(menu);
    return m ? SInt16(CountMenuItems(m)) : 0;
}

void TMenuBar::ShowVersionMenu()
{
    // Nothing happens for final releases, or when a menu with the version id is already in the
    // bar. The version menu is not kept in the lists and is found by its id.
    if (IsFinalRelease() || GetMenuHandle(kVersionMenuID))
        return;
    Str255 version;
    ApplicationVersionString(version);
    MenuRef menu = NewMenu(kVersionMenuID, version);
    if (!menu) {
        CheckError(memFullErr);
        return;
    }
    InsertMenu(menu, 0);
    // Item 0 disables the whole menu, so its title is shown dimmed.
    DisableMenuItem(menu, 0);
    DrawMenuBar();
}

void TMenuBar::HideVersionMenu()
{
    if (IsFinalRelease())
        return;
    if (MenuRef menu = GetMenuHandle(kVersionMenuID)) {
        DisposeMenu(menu);
        DrawMenuBar();
    }
}

void TMenuBar::AddMenu(SInt16 id)
{
    AddTo(fMenus, id, kFirstMenuID, 0);
}

void TMenuBar::AddSubMenu(SInt16 id)
{
    // The hierMenu position puts the menu among the hierarchical menus, not in the bar's titles.
    AddTo(fSubMenus, id, kFirstSubMenuID, hierMenu);
}

void TMenuBar::RemoveMenu(SInt16 id)
{
    RemoveFrom(fMenus, id, kFirstMenuID);
}

void TMenuBar::RemoveSubMenu(SInt16 id)
{
    RemoveFrom(fSubMenus, id, kFirstSubMenuID);
}

void TMenuBar::AddTo(Handle& list, SInt16 id, SInt16 firstID, MenuID beforeID)
{
    const SInt16 index = SInt16(id - firstID);
    // A missing list, an id below the list's first id or an id already in use is reported as
    // paramErr.
    if (!list || index < 0 || Entry(list, index)) {
        CheckError(paramErr);
        return;
    }
    MenuRef menu = GetMenu(id);
    if (!menu) {
        const OSErr err = ResError();
        // When GetMenu fails but ResError reports no error, resNotFound is reported.
        CheckError(err != noErr ? err : OSErr(resNotFound));
        return;
    }
    const SInt16 count = EntryCount(list);
    // Growing fills the gap with nulls: a list of 1 entry that adds index 3 becomes 4 entries,
    // with entries 1 and 2 null.
    if (index >= count) {
        SetHandleSize(list, Size(index + 1) * Size(sizeof(MenuRef)));
        if (const OSErr err = MemError(); err != noErr) {
            // The loaded menu is disposed of if the list cannot grow, so it is never left outside
            // the list.
            DisposeMenu(menu);
            CheckError(err);
            return;
        }
        for (SInt16 i = count; i < index; ++i)
            SetEntry(list, i, nullptr);
    }
    SetEntry(list, index, menu);
    InsertMenu(menu, beforeID);
}

void TMenuBar::RemoveFrom(Handle list, SInt16 id, SInt16 firstID)
{
    const SInt16 index = SInt16(id - firstID);
    MenuRef menu = Entry(list, index);
    // An id with no menu changes nothing.
    if (!menu)
        return;
    DisposeMenu(menu);   // takes it out of the bar too
    SetEntry(list, index, nullptr);
    // The list ends at its last installed menu, so removing in the reverse order of adding
    // shrinks it one entry at a time; removing an earlier menu leaves the later ones in place.
    SInt16 count = EntryCount(list);
    while (count > 0 && !Entry(list, SInt16(count - 1)))
        --count;
    // Entries [A, B, null] after removing the last shrink to 2; removing B from [A, B, C] leaves
    // [A, null, C] at 3.
    SetHandleSize(list, Size(count) * Size(sizeof(MenuRef)));
    CheckError(MemError());
}
