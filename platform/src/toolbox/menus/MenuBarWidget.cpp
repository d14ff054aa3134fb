/*
 * Shows the shared menu bar's titles in a Qt menu bar in each window and turns presses on it into
 * toolbox mouse-downs. Each widget joins a static list that At searches by global point, and it
 * registers a redraw view with MenuBar; the destructor removes both. A left press stores the
 * global point, modifiers and button in InputState and posts a mouseDown. MenuSelect then finds
 * the bar with At, redraws it and calls Open, which builds a QMenu from the menu record and gives
 * the resolved choice. The bar hides itself in floating, modal and dialog windows and while the
 * shared bar has no menus.
 */
#include "toolbox/menus/MenuBarWidget.h"

#include "toolbox/events/EventQueue.h"
#include "toolbox/events/InputState.h"
#include "toolbox/events/KeyMapping.h"
#include "toolbox/events/WindowEventSource.h"
#include "toolbox/menus/MenuBar.h"
#include "toolbox/menus/MenuBuilder.h"
#include "toolbox/menus/MenuRecord.h"
#include "toolbox/windows/WindowRecord.h"
#include "toolbox/windows/WindowWidget.h"

#include <QMenu>
#include <QMouseEvent>

#include <vector>

namespace toolbox {
namespace {

std::vector<MenuBarWidget*>& Bars()
{
    // The list keeps creation order, so when bands overlap At returns the earliest bar created.
    static std::vector<MenuBarWidget*> bars;
    return bars;
}

} // namespace

MenuBarWidget::MenuBarWidget(WindowWidget* host, WindowRef window)
    : QMenuBar(host), fHost(host), fWindow(window)
{
    setNativeMenuBar(false);
    Bars().push_back(this);
    // The token is kept so the destructor can remove the callback; otherwise Draw would call
    // Redraw on a destroyed widget through the captured this.
    fView = MenuBar::Shared().AddView([this] { Redraw(); });
    Redraw();
}

MenuBarWidget::~MenuBarWidget()
{
    MenuBar::Shared().RemoveView(fView);
    std::erase(Bars(), this);
}

bool MenuBarWidget::ShowsBar() const
{
    // A window disposed of while its widget still exists shows no bar.
    if (!WindowRecord::IsLive(fWindow) || MenuBar::Shared().Menus().empty())
        return false;
    return !fWindow->IsFloating() && !fWindow->fModalClass && fWindow->fKind != dialogKind;
}

void MenuBarWidget::Redraw()
{
    clear();
    const bool shows = ShowsBar();
    if (shows) {
        for (MenuRef menu : MenuBar::Shared().Menus()) {
            QAction* title = addAction(MenuBuilder::Title(menu));
            // The menu id is kept in the action because title actions do not survive Redraw;
            // MenuOf reads it back.
            title->setData(int(menu->fID));
            title->setEnabled(menu->fEnabled);
        }
    }
    // The host re-lays its geometry only when visibility changes, not on every redraw.
    if (shows != !isHidden()) {
        setVisible(shows);
        fHost->SyncGeometry();
    }
}

MenuID MenuBarWidget::MenuOf(const QAction* title) const
{
    return title ? MenuID(title->data().toInt()) : 0;
}

QRect MenuBarWidget::GlobalBand() const
{
    if (isHidden() || !WindowRecord::IsLive(fWindow))
        return {};
    const QRect content = fWindow->ContentRect();
    // The band sits just above the content: with content top 100 and bar height 22, the band
    // covers rows 78 to 99.
    return QRect(content.left(), content.top() - height(), content.width(), height());
}

MenuBarWidget* MenuBarWidget::At(Point global, QAction** title)
{
    const QPoint p(global.h, global.v);
    for (MenuBarWidget* bar : Bars()) {
        const QRect band = bar->GlobalBand();
        if (!band.contains(p))
            continue;
        // The band's top-left is the widget's origin, so subtracting it gives widget-local
        // coordinates for actionAt.
        if (title)
            *title = bar->actionAt(p - band.topLeft());
        return bar;
    }
    return nullptr;
}

SInt32 MenuBarWidget::Open(QAction* title)
{
    MenuRef menu = MenuBar::Shared().Find(MenuOf(title));
    if (!menu)
        return 0;
    QMenu qmenu;
    // Only the bar's first menu gets the platform's Preferences and Quit items.
    MenuBuilder::Fill(qmenu, menu, menu == MenuBar::Shared().Menus().front());
    const QRect at = actionGeometry(title);
    // The menu opens below the title's left edge and blocks until an item is chosen or the menu is
    // dismissed.
    return MenuBuilder::Resolve(qmenu.exec(mapToGlobal(at.bottomLeft())));
}

void MenuBarWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QRect band = GlobalBand();
    // The global point is built the same way GlobalBand and At build theirs, so MenuSelect finds
    // this same title again; Point takes v before h.
    const QPoint g = band.topLeft() + event->position().toPoint();
    InputState& input = InputState::Shared();
    input.SetMouse(Point{SInt16(g.y()), SInt16(g.x())});
    input.SetModifiers(KeyMapping::ModifiersFromQt(event->modifiers()));
    input.SetButton(true);
    WindowWidget::ForgetPartClick();
    // The press is not passed on to QMenuBar, so Qt's own menu never opens.
    EventQueue::Shared().Post(StampedEvent(mouseDown, 0));
}

void MenuBarWidget::mouseReleaseEvent(QMouseEvent*)
{
    InputState::Shared().SetButton(false);
}

void MenuBarWidget::mouseMoveEvent(QMouseEvent*)
{
    // Titles are highlighted only while their menu is open.
}

bool MenuBarWidget::eventFilter(QObject*, QEvent*)
{
    return false;
}

} // namespace toolbox
