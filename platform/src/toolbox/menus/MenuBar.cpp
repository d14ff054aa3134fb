/*
 * Keeps the shared menu bar as two lists of menu references: menus in the bar, in order, and
 * submenus outside it. Lookups by ID and by command key search both lists. It also holds one
 * pending "elsewhere" click: a choice made outside the event loop is posted as a mouse-down at an
 * off-screen point, and the event loop recognizes that point and collects the stored choice with
 * TakeElsewhere. Views register redraw callbacks under tokens, and Draw calls each of them.
 */
#include "toolbox/menus/MenuBar.h"

#include "platform/AppleEvents.h"
#include "platform/Errors.h"

#include "toolbox/events/EventQueue.h"
#include "toolbox/events/WindowEventSource.h"
#include "toolbox/menus/MenuRecord.h"

#include <algorithm>
#include <cctype>

namespace toolbox {
namespace {

std::vector<MenuRef>::iterator FindIn(std::vector<MenuRef>& menus, MenuID id)
{
    return std::find_if(menus.begin(), menus.end(), [id](MenuRef m) { return m->fID == id; });
}

bool IsCommandKey(UInt8 cmd)
{
    // Below space the command byte marks submenus and other special items, not keys.
    return cmd > 0x20;
}

} // namespace

MenuBar& MenuBar::Shared()
{
    static MenuBar bar;
    return bar;
}

void MenuBar::Insert(MenuRef menu, MenuID beforeID)
{
    // Dead menus are ignored, and so are IDs already present in either list, so a second Insert
    // with the same ID does nothing.
    if (!MenuRecord::IsLive(menu) || Find(menu->fID))
        return;
    if (beforeID == hierMenu) {
        fSubmenus.push_back(menu);
        return;
    }
    // beforeID 0, or an ID not in the bar, appends, because FindIn returns end.
    auto before = beforeID == 0 ? fMenus.end() : FindIn(fMenus, beforeID);
    // The Help menu stays the last one.
    if (before == fMenus.end() && !fMenus.empty() && fMenus.back()->fID == kHMHelpMenuID)
        --before;
    // With bar [File, Help], Insert(Edit, 0) gives [File, Edit, Help].
    fMenus.insert(before, menu);
}

void MenuBar::Remove(MenuID id)
{
    // Insert keeps IDs unique, so each list holds at most one match.
    for (auto* list : {&fMenus, &fSubmenus}) {
        auto at = FindIn(*list, id);
        if (at != list->end())
            list->erase(at);
    }
    if (fHilited == id)
        fHilited = 0;
}

void MenuBar::Clear()
{
    // Only the bar is emptied; submenus stay registered.
    fMenus.clear();
    fHilited = 0;
}

void MenuBar::Forget(MenuRef menu)
{
    // Drops the menu by pointer from both lists, leaving fHilited untouched.
    for (auto* list : {&fMenus, &fSubmenus})
        list->erase(std::remove(list->begin(), list->end(), menu), list->end());
}

MenuRef MenuBar::Find(MenuID id) const
{
    for (const auto* list : {&fMenus, &fSubmenus})
        for (MenuRef m : *list)
            if (m->fID == id)
                return m;
    return nullptr;
}

bool MenuBar::IsInBar(MenuRef menu) const
{
    return std::find(fMenus.begin(), fMenus.end(), menu) != fMenus.end();
}

SInt32 MenuBar::FindKey(UInt8 ch) const
{
    // Case-insensitive. The first match, in bar order and then submenus, decides: if it is
    // disabled, Validated returns 0 and no later item is tried.
    const int wanted = std::toupper(ch);
    for (const auto* list : {&fMenus, &fSubmenus}) {
        for (MenuRef m : *list) {
            MenuItemIndex number = 0;
            for (const MenuRecord::Item& item : m->fItems) {
                // Item numbers start at 1 and count separators too.
                ++number;
                if (IsCommandKey(item.fCommand) && std::toupper(item.fCommand) == wanted)
                    return Validated(m->fID, number);
            }
        }
    }
    return 0;
}

SInt32 MenuBar::Validated(MenuID id, MenuItemIndex number) const
{
    MenuRef menu = Find(id);
    const MenuRecord::Item* item = menu ? menu->ItemAt(number) : nullptr;
    // Zero for a missing menu or item, a separator, a disabled item or a disabled menu. Otherwise
    // the result packs the ID and item number: menu 129 item 3 gives 0x00810003.
    if (!item || item->IsSeparator() || !item->fEnabled || !menu->fEnabled)
        return 0;
    return (SInt32(id) << 16) | number;
}

Point MenuBar::ElsewherePoint()
{
    // Outside every screen, so that no window can lie there.
    return Point{-32000, -32000};
}

void MenuBar::PostElsewhereClick(ClickSource source, SInt32 choice)
{
    fPending = source;
    fPendingChoice = choice;
    // Stamped with the current time and modifiers, then moved off screen; the point alone marks
    // it.
    EventRecord e = StampedEvent(mouseDown, 0);
    e.where = ElsewherePoint();
    EventQueue::Shared().Post(e);
}

bool MenuBar::IsPendingElsewhere(Point where) const
{
    const Point p = ElsewherePoint();
    // Matching the point is not enough without a pending source.
    return fPending != ClickSource::None && where.h == p.h && where.v == p.v;
}

MenuBar::ClickSource MenuBar::TakeElsewhere(Point where, SInt32* choice)
{
    if (!IsPendingElsewhere(where))
        return ClickSource::None;
    const ClickSource source = fPending;
    *choice = fPendingChoice;
    // Clearing the pending state lets each elsewhere click be taken only once.
    fPending = ClickSource::None;
    fPendingChoice = 0;
    return source;
}

void MenuBar::Draw()
{
    // A view may remove itself while it redraws, so call a copy.
    const auto views = fViews;
    for (const auto& view : views)
        view.second();
}

int MenuBar::AddView(Redraw redraw)
{
    fViews.emplace_back(fNextToken, std::move(redraw));
    // Tokens only grow, so removing a stale token never removes a newer view.
    return fNextToken++;
}

void MenuBar::RemoveView(int token)
{
    fViews.erase(std::remove_if(fViews.begin(), fViews.end(),
                     [token](const auto& v) { return v.first == token; }),
        fViews.end());
}

void SendMenuCommandEvent(MenuCommand command)
{
    // An Apple event of the core class sent to this process, so that AEProcessAppleEvent finds
    // it and runs the application's handler; the high-level event that announces it carries
    // the event id in `where`.
    AppleEvent event;
    // The menu command becomes the Apple event ID; if making the event fails, nothing is posted.
    if (platform::MakeSelfAppleEvent(kCoreEventClass, AEEventID(command), &event) != noErr)
        return;
    platform::PostAppleEvent(&event);
    AEDisposeDesc(&event);
}

} // namespace toolbox
