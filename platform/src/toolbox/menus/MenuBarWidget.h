// The menu bar as a document window shows it: a Qt menu bar at the top of the window's Qt
// widget, above the content. A press on a title does not open Qt's menu: it is posted as a
// mouse-down in the menu bar, so that the caller updates its menus before MenuSelect opens the
// menu under that title.
#pragma once

#include "platform/Menus.h"
#include "platform/Windows.h"

#include <QMenuBar>

namespace toolbox {

class WindowWidget;

class MenuBarWidget : public QMenuBar {
public:
    MenuBarWidget(WindowWidget* host, WindowRef window);
    ~MenuBarWidget() override;

    // The bar shown in a window whose title lies at the global point, or null.
    static MenuBarWidget* At(Point global, QAction** title);
    // The bar's rectangle in global coordinates (empty while it is hidden).
    QRect GlobalBand() const;
    // Opens the menu of a title and waits for a choice: MenuBuilder::Resolve of the action
    // chosen (0 for none).
    SInt32 Open(QAction* title);
    MenuID MenuOf(const QAction* title) const;
    // Reads the menu bar's titles again; shows the bar only in document windows.
    void Redraw();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Qt's menu bar watches the window for the Alt key to move through its titles; here the
    // Alt key is the option key and belongs to the window, so nothing is watched.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ShowsBar() const;

    WindowWidget* fHost;
    WindowRef fWindow;
    int fView = 0;
};

} // namespace toolbox
