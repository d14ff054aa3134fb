// The Menu Manager. Menus are records: a title and items with their enabling, marks, command
// keys, styles and hierarchical submenus, built by program or read from 'MENU' resources.
// Menus inserted in the menu bar show in a Qt menu bar at the top of every document window and
// in the tray icon's menu. A click on a menu title reaches the caller as a mouse-down for which
// FindWindow answers inMenuBar; the caller updates its menus and calls MenuSelect, which opens
// the menu and returns the choice. Command keys go through MenuKey. Pop-up and contextual
// menus are Qt menus too.
#pragma once

#include "platform/Fonts.h"
#include "platform/Types.h"

#include <functional>

using MenuRef = struct OpaqueMenuRef*;
using MenuHandle = MenuRef;
using MenuID = SInt16;
using MenuItemIndex = UInt16;
using CharParameter = SInt16;
using MenuCommand = UInt32;
struct EventRecord;
struct AEDesc;

enum : UInt8 { noMark = 0, checkMark = 0x12 };
// An item whose command key is hMenuCmd opens the submenu whose id is its mark.
enum : UInt8 { hMenuCmd = 0x1B };
// InsertMenu's beforeID that puts a menu in the list of hierarchical (and pop-up) menus.
enum : MenuID { hierMenu = -1 };

// Commands of the items the platform adds to the application menu (the first menu of the bar):
// choosing them sends the application the Show Preferences and Quit Application events.
enum : MenuCommand {
    kHICommandPreferences = 0x70726566,  // 'pref'
    kHICommandQuit = 0x71756974,         // 'quit'
};

// ContextualMenuSelect's selection types.
enum : UInt32 { kCMNothingSelected = 0, kCMMenuItemSelected = 1, kCMShowHelpSelected = 3 };
enum : UInt32 { kCMHelpItemNoHelp = 0, kCMHelpItemAppleGuide = 1, kCMHelpItemOtherHelp = 2 };

// A new, empty menu with the given id and title; DisposeMenu frees it.
MenuRef NewMenu(MenuID menuID, ConstStr255Param menuTitle);
// A new menu made from the 'MENU' resource; null when the resource is missing or damaged. The
// caller owns it.
MenuRef GetMenu(SInt16 resourceID);
// Frees the menu; a menu still in the menu bar leaves it first.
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

// The submenu of an item: sets its command key to hMenuCmd and its mark to the submenu's id.
OSErr SetMenuItemHierarchicalID(MenuRef inMenu, MenuItemIndex inItem, MenuID inHierID);
OSErr GetMenuItemHierarchicalID(MenuRef inMenu, MenuItemIndex inItem, MenuID* outHierID);

// ---- The menu bar ----

// Puts the menu in the menu bar before the menu `beforeID` (0 or an id not in the bar: at the
// end), or with hierMenu in the list of submenus. A menu whose id is already there is not
// inserted again.
void InsertMenu(MenuRef theMenu, MenuID beforeID);
// Takes the menu out of the bar or the submenu list (it is not disposed of).
void DeleteMenu(MenuID menuID);
// Takes every menu out of the bar.
void ClearMenuBar();
// The menu with this id in the bar or the submenu list; null when there is none.
MenuRef GetMenuHandle(MenuID menuID);
inline MenuRef GetMenuRef(MenuID menuID) { return GetMenuHandle(menuID); }
// Shows the bar's current titles and enabled states in every window and in the tray menu.
void DrawMenuBar();
void InvalMenuBar();
// Highlights the title of a menu of the bar (0: none).
void HiliteMenu(MenuID menuID);
// The menu whose title is highlighted (0: none).
MenuID GetMenuHilite();
// Follows a click in the menu bar at startPt (global): opens the menu of the title there and
// waits for a choice. The result is (menu id << 16) | item, and 0 when nothing was chosen or the
// item is disabled; the chosen menu's title stays highlighted until HiliteMenu(0).
SInt32 MenuSelect(Point startPt);
// The item of the bar's menus (their submenus included) with this command key, compared
// without case: (menu id << 16) | item, and 0 when there is none or it is disabled. The
// application menu's Preferences (',') and Quit ('q') keys send their events and answer 0.
SInt32 MenuKey(CharParameter ch);
// Enables or disables every item that carries the command, in `inMenu` or (null) in the whole
// bar; the platform's Preferences item is disabled until it is enabled here.
void EnableMenuCommand(MenuRef inMenu, MenuCommand inCommandID);
void DisableMenuCommand(MenuRef inMenu, MenuCommand inCommandID);
Boolean IsMenuCommandEnabled(MenuRef inMenu, MenuCommand inCommandID);

// ---- The Help menu ----

enum : MenuID { kHMHelpMenuID = -16490 };

// The Help menu at the end of the bar, made on first use with one item of the platform,
// "<application> Help", which opens the help through the handler installed with
// SetHelpMenuHandler (MenuSelect answers 0 for it). Items the caller appends follow it.
OSStatus HMGetHelpMenu(MenuRef* outHelpMenu, MenuItemIndex* outFirstCustomItemIndex);

namespace toolbox {
// What the Help menu's first item does (the help book's code installs the opening of the
// application's help); an empty function: nothing.
void SetHelpMenuHandler(std::function<void()> handler);
} // namespace toolbox

// ---- Contextual menus ----

OSStatus InitContextualMenus();
// A right click arrives as a mouse-down with the control key (the classic contextual click).
Boolean IsShowContextualMenuClick(const EventRecord* inEvent);
// Shows the menu at the point (global). noErr with *outUserSelectionType kCMMenuItemSelected
// and the menu id and item of the choice, or userCanceledErr when nothing was chosen.
OSStatus ContextualMenuSelect(MenuRef inMenu, Point inGlobalLocation, Boolean inReserved,
    UInt32 inHelpType, ConstStr255Param inHelpItemString, const AEDesc* inSelection,
    UInt32* outUserSelectionType, MenuID* outMenuID, MenuItemIndex* outMenuItem);

// Shows the menu as a pop-up with item popUpItem at (top, left) (global) and waits for a
// choice: (menu id << 16) | item, or 0 when nothing was chosen.
SInt32 PopUpMenuSelect(MenuRef menu, SInt16 top, SInt16 left, MenuItemIndex popUpItem);
