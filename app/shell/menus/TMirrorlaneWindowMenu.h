// The Window menu (menu 132): "Back Up All" and a separator, then the open backup sets. The set
// options menu (131) is enabled exactly while a set is listed.
#pragma once

#include "menus/TWindowMenu.h"

class TMirrorlaneWindowMenu : public TWindowMenu {
public:
    void AddWindow(TWindow* window) override;
    void RemoveWindow(TWindow* window) override;
};

enum : SInt16 {
    kWindowMenuId = 132,
    kWindowMenuFixedItems = 2,
};
