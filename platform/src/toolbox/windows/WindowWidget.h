// The top-level Qt window that shows one window's content: it paints the port's backing image
// and turns the input it receives into event records. The close button, a resize or a maximise
// by the desktop become mouse-downs in the close box, grow box or zoom box of the window. A
// document window shows the menu bar above its content, inside the Qt window.
#pragma once

#include "platform/Windows.h"

#include <QWidget>

namespace toolbox {

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(WindowRef window);
    ~WindowWidget() override;

    // Breaks the link to the window before the window goes away.
    void Detach() { fWindow = nullptr; }
    // Follows the window record: title, flags, geometry.
    void SyncGeometry();
    void SyncTitle();
    // The height of the menu bar shown above the content (0 when it shows none).
    int MenuBarHeight() const;

    // The window whose part the last click made for us (see PostPartClick) meant at this
    // point, or null. On screen the window's menu bar lies where its title bar is in the
    // window's coordinates (the desktop draws the title bar above the Qt window), so
    // FindWindow asks this first. A real mouse-down forgets the part click.
    static WindowRef PartClickWindow(Point global);
    static void ForgetPartClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Files dragged from other programs go to the Drag Manager's handlers.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Point GlobalPoint(const QPointF& local) const;
    void PostMouse(EventKind kind, const QPointF& local, Qt::KeyboardModifiers modifiers);
    // A click the desktop made for us: a mouse-down at the centre of a window part.
    void PostPartClick(const QRect& part);

    WindowRef fWindow;
    bool fSyncing = false;
    QWidget* fMenuBar = nullptr;
};

} // namespace toolbox
