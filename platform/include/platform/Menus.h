// Menus as records: a title and items with their enabling, marks, command keys and styles,
// built by program or read from 'MENU' resources, and shown as a pop-up Qt menu. Pop-up
// buttons and their dialog items hold one. (The menu bar is not part of this header yet.)
#pragma once

#include "platform/Fonts.h"
#include "platform/Types.h"

using MenuRef = struct OpaqueMenuRef*;
using MenuHandle = MenuRef;
using MenuID = SInt16;
using MenuItemIndex = UInt16;
using CharParameter = SInt16;

enum : UInt8 { noMark = 0, checkMark = 0x12 };

// A new, empty menu with the given id and title; DisposeMenu frees it.
MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle);
// A new menu made from the 'MENU' resource; null when the resource is missing or damaged. The
// caller owns it.
MenuRef GetMenu(SInt16 resourceID);
void DisposeMenu(MenuRef theMenu);
Boolean IsValidMenu(MenuRef theMenu);

MenuID GetMenuID(MenuRef menu);
void GetMenuTitle(MenuRef menu, Str255 title);
void SetMenuTitle(MenuRef menu, ConstStr255Param title);

// Appends items described with the menu metacharacters: ';' (or a return) separates items, a
// leading '-' makes a separator, '(' disables, '!c' sets the mark, '/c' the command key, '^n'
// the icon and '<B', '<I', '<U', '<O', '<S' the style.
void AppendMenu(MenuRef menu, ConstStr255Param data);
// Appends one item whose text is taken as it stands.
OSStatus AppendMenuItemText(MenuRef menu, ConstStr255Param inString);
// Inserts after item afterItem (0: at the start); text as AppendMenuItemText.
void InsertMenuItem(MenuRef theMenu, ConstStr255Param itemString, MenuItemIndex afterItem);
void DeleteMenuItem(MenuRef theMenu, MenuItemIndex item);
// Appends the names of every resource of the type in the resource chain, sorted, leaving out
// names that start with '.' or '%'.
void AppendResMenu(MenuRef theMenu, ResType theType);
UInt16 CountMenuItems(MenuRef theMenu);

void GetMenuItemText(MenuRef theMenu, MenuItemIndex item, Str255 itemString);
void SetMenuItemText(MenuRef theMenu, MenuItemIndex item, ConstStr255Param itemString);
// Item 0 stands for the whole menu.
void EnableMenuItem(MenuRef theMenu, MenuItemIndex item);
void DisableMenuItem(MenuRef theMenu, MenuItemIndex item);
void EnableItem(MenuRef theMenu, MenuItemIndex item);
void DisableItem(MenuRef theMenu, MenuItemIndex item);
Boolean IsMenuItemEnabled(MenuRef menu, MenuItemIndex item);
void CheckMenuItem(MenuRef theMenu, MenuItemIndex item, Boolean checked);
void SetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter markChar);
void GetItemMark(MenuRef theMenu, MenuItemIndex item, CharParameter* markChar);
void SetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter cmdChar);
void GetItemCmd(MenuRef theMenu, MenuItemIndex item, CharParameter* cmdChar);
void SetItemStyle(MenuRef theMenu, MenuItemIndex item, StyleParameter chStyle);
void GetItemStyle(MenuRef theMenu, MenuItemIndex item, Style* chStyle);

// Shows the menu as a pop-up with item popUpItem at (top, left) (global) and waits for a
// choice: (menu id << 16) | item, or 0 when nothing was chosen.
SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex popUpItem);
