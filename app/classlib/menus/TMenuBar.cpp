#include "menus/TMenuBar.h"

TMenuBar* gMenuBar = nullptr;

void TMenuBar::Init()
{
    InitObject();
}

void TMenuBar::UpdateMenus()
{
}

void TMenuBar::DoCommand(SInt16, SInt16)
{
}

void TMenuBar::EnableItem(SInt16, SInt16)
{
}

void TMenuBar::DisableItem(SInt16, SInt16)
{
}

void TMenuBar::EnableMenus()
{
}

void TMenuBar::DisableMenus()
{
}
