// Menus made by program or from 'MENU' resources, and their items.
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Menus.h"
#include "platform/Resources.h"

#include "toolbox/menus/MenuRecord.h"

#include <algorithm>

using namespace toolbox;

namespace {

// Every call below goes through the live set, so pointers to disposed records are ignored rather
// than read.
MenuRecord* Live(MenuRef menu)
{
    return MenuRecord::IsLive(menu) ? menu : nullptr;
}

// Null for a dead menu or for an item outside 1 through the item count.
MenuRecord::Item* ItemOf(MenuRef menu, MenuItemIndex item)
{
    return Live(menu) ? menu->ItemAt(item) : nullptr;
}

// The 'MENU' layout: id, width, height, definition id, filler, enable flags, title, then the
// items (name, icon, key, mark, style) up to an empty name. Nothing is read past the end.
MenuRef ParseMenu(const UInt8* p, Size size)
{
    constexpr Size kTitle = 14;
    // The header needs 14 bytes, the title's length byte and the title itself: a 5-byte title
    // needs at least 20 bytes.
    if (size < kTitle + 1 || size < kTitle + 1 + p[kTitle])
        return nullptr;
    // Bit 0 enables the whole menu, and bit n enables item n.
    const UInt32 flags = platform::GetBig32(p + 10);
    auto* menu = new MenuRecord(MenuID(platform::GetBig16(p)),
        QByteArray(reinterpret_cast<const char*>(p + kTitle + 1), p[kTitle]));
    menu->fEnabled = flags & 1;
    Size at = kTitle + 1 + p[kTitle];
    // A zero-length name or the end of the data ends the items, so data without the terminator is
    // still accepted.
    while (at < size && p[at] != 0) {
        const Size length = p[at];
        // Each item needs its length byte, its text and 4 more bytes; one truncated item discards
        // the whole menu.
        if (at + 1 + length + 4 > size) {
            delete menu;
            return nullptr;
        }
        MenuRecord::Item item;
        item.fText = QByteArray(reinterpret_cast<const char*>(p + at + 1), qsizetype(length));
        const UInt8* tail = p + at + 1 + length;
        item.fIcon = tail[0];
        item.fCommand = tail[1];
        item.fMark = tail[2];
        item.fStyle = Style(tail[3]);
        const size_t number = menu->fItems.size() + 1;
        // Items past 31 have no flag bit and are always enabled; item 3 is enabled only if bit 3
        // is set.
        item.fEnabled = number > 31 || (flags & (1u << number));
        menu->fItems.push_back(item);
        at += 1 + length + 4;
    }
    return menu;
}

} // namespace

MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle)
{
    // The new menu is not added to the bar; it lives until DisposeMenu.
    return new MenuRecord(menuID, PascalBytes(menuTitle));
}

MenuRef GetMenu(SInt16 resourceID)
{
    Handle h = GetResource(FOUR_CHAR("MENU"), resourceID);
    if (!h)
        return nullptr;
    // Each call parses a new record, so two calls for one resource give two separate menus.
    return ParseMenu(reinterpret_cast<const UInt8*>(*h), GetHandleSize(h));
}

void DisposeMenu(MenuRef theMenu)
{
    // The destructor removes the record from the live set and from the menu bar's lists.
    delete Live(theMenu);
}

Boolean IsValidMenu(MenuRef theMenu)
{
    return Live(theMenu) != nullptr;
}

MenuID GetMenuID(MenuRef menu)
{
    return Live(menu) ? menu->fID : 0;
}

void GetMenuTitle(MenuRef menu, Str255 title)
{
    CopyToPascal(Live(menu) ? menu->fTitle : QByteArray(), title);
}

void SetMenuTitle(MenuRef menu, ConstStr255Param title)
{
    if (Live(menu))
        menu->fTitle = PascalBytes(title);
}

void AppendMenu(MenuRef menu, ConstStr255Param data)
{
    if (Live(menu))
        menu->AppendDescribed(PascalBytes(data));
}

OSStatus AppendMenuItemText(MenuRef menu, ConstStr255Param inString)
{
    if (!Live(menu))
        return paramErr;
    MenuRecord::Item item;
    item.fText = PascalBytes(inString);
    menu->fItems.push_back(item);
    return noErr;
}

void InsertMenuItem(MenuRef theMenu, ConstStr255Param itemString, MenuItemIndex afterItem)
{
    if (!Live(theMenu))
        return;
    MenuRecord::Item item;
    item.fText = PascalBytes(itemString);
    // afterItem 0 inserts at the front and a value past the count appends; afterItem 2 on 5 items
    // makes the new item number 3.
    const size_t at = std::min<size_t>(afterItem, theMenu->fItems.size());
    // The text is kept as given; metacharacters are parsed only by AppendMenu.
    theMenu->fItems.insert(theMenu->fItems.begin() + long(at), item);
}

void DeleteMenuItem(MenuRef theMenu, MenuItemIndex item)
{
    if (ItemOf(theMenu, item))
        theMenu->fItems.erase(theMenu->fItems.begin() + (item - 1));
}

void AppendResMenu(MenuRef theMenu, ResType theType)
{
    if (!Live(theMenu))
        return;
    std::vector<QByteArray> names;
    const SInt16 count = CountResources(theType);
    for (SInt16 i = 1; i <= count; ++i) {
        Handle h = GetIndResource(theType, i);
        if (!h)
            continue;
        SInt16 id = 0;
        ResType type = 0;
        Str255 name{};
        GetResInfo(h, &id, &type, name);
        QByteArray text = PascalBytes(name);
        // Names that are empty or begin with '.' or '%' are left out.
        if (!text.isEmpty() && !text.startsWith('.') && !text.startsWith('%'))
            names.push_back(text);
    }
    // Names sort bytewise, and duplicates are all kept.
    std::sort(names.begin(), names.end());
    for (const QByteArray& text : names) {
        MenuRecord::Item item;
        item.fText = text;
        theMenu->fItems.push_back(item);
    }
}

UInt16 CountMenuItems(MenuRef theMenu)
{
    return Live(theMenu) ? UInt16(theMenu->fItems.size()) : 0;
}

void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString)
{
    const MenuRecord::Item* i = ItemOf(theMenu, item);
    CopyToPascal(i ? i->fText : QByteArray(), itemString);
}

void SetMenuItemText(MenuRef theMenu, MenuItemIndex item, ConstStr255Param itemString)
{
    if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fText = PascalBytes(itemString);
}

void EnableMenuItem(MenuRef theMenu, MenuItemIndex item)
{
    // Item 0 stands for the whole menu.
    if (item == 0 && Live(theMenu))
        theMenu->fEnabled = true;
    else if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fEnabled = true;
}

void DisableMenuItem(MenuRef theMenu, MenuItemIndex item)
{
    if (item == 0 && Live(theMenu))
        theMenu->fEnabled = false;
    else if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fEnabled = false;
}

void EnableItem(MenuRef theMenu, MenuItemIndex item)
{
    EnableMenuItem(theMenu, item);
}

void DisableItem(MenuRef theMenu, MenuItemIndex item)
{
    DisableMenuItem(theMenu, item);
}

Boolean IsMenuItemEnabled(MenuRef menu, MenuItemIndex item)
{
    if (!Live(menu))
        return false;
    if (item == 0)
        return menu->fEnabled;
    const MenuRecord::Item* i = menu->ItemAt(item);
    // An item counts as enabled only while its menu is enabled too.
    return i && i->fEnabled && menu->fEnabled;
}

void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked)
{
    SetItemMark(theMenu, item, checked ? checkMark : noMark);
}

void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar)
{
    if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fMark = UInt8(markChar);
}

void GetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter* markChar)
{
    const MenuRecord::Item* i = ItemOf(theMenu, item);
    if (markChar)
        *markChar = i ? CharParameter(i->fMark) : CharParameter(noMark);
}

void SetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter cmdChar)
{
    if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fCommand = UInt8(cmdChar);
}

void GetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter* cmdChar)
{
    const MenuRecord::Item* i = ItemOf(theMenu, item);
    // An item out of range gives 0.
    if (cmdChar)
        *cmdChar = i ? i->fCommand : 0;
}

void SetItemStyle(MenuRef theMenu, MenuItemIndex item, StyleParameter chStyle)
{
    if (MenuRecord::Item* i = ItemOf(theMenu, item))
        i->fStyle = Style(chStyle);
}

void GetItemStyle(MenuRef theMenu, MenuItemIndex item, Style* chStyle)
{
    const MenuRecord::Item* i = ItemOf(theMenu, item);
    if (chStyle)
        *chStyle = i ? i->fStyle : Style(normal);
}

OSErr SetMenuItemHierarchicalID(MenuRef inMenu, MenuItemIndex inItem, MenuID inHierID)
{
    MenuRecord::Item* i = ItemOf(inMenu, inItem);
    if (!i)
        return paramErr;
    // The id is stored in the one-byte mark, so 300 is stored as 44.
    i->fCommand = inHierID ? UInt8(hMenuCmd) : UInt8(0);
    // Id 0 clears both fields, so the item is plain again.
    i->fMark = inHierID ? UInt8(inHierID) : UInt8(noMark);
    return noErr;
}

OSErr GetMenuItemHierarchicalID(MenuRef inMenu, MenuItemIndex inItem, MenuID* outHierID)
{
    const MenuRecord::Item* i = ItemOf(inMenu, inItem);
    if (!i || !outHierID)
        return paramErr;
    *outHierID = i->fCommand == hMenuCmd ? MenuID(i->fMark) : 0;
    return noErr;
}
