// Fills Qt menus from menu records: item texts, separators, enabling, marks, styles, the
// command key shown beside the text, and submenus. Each action carries its choice,
// (menu id << 16) | item; the platform's Preferences and Quit items of the application menu
// carry their command instead and are marked as such.
#pragma once

#include "platform/Menus.h"

#include <QString>

class QAction;
class QMenu;

namespace toolbox {

class MenuBuilder {
public:
    // The menu's items (and its submenus, looked up in the menu bar's lists); with
    // `applicationMenu` also the platform's Preferences and Quit items.
    static void Fill(QMenu& qmenu, MenuRef menu, bool applicationMenu = false);
    // The title shown for a menu: the application's name for the application menu's symbol.
    static QString Title(MenuRef menu);
    // An item text as Qt shows it ('&' is no mnemonic here).
    static QString ItemText(const QByteArray& text);
    // What an action of a built menu stands for.
    static SInt32 ChoiceOf(const QAction* action);
    static MenuCommand CommandOf(const QAction* action);
    // Handles the choice of an action: a platform command sends its event and gives 0, an item
    // gives its validated choice.
    static SInt32 Resolve(const QAction* action);
};

} // namespace toolbox
