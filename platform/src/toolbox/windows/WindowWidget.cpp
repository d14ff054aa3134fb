/*
 * A top-level Qt widget stands for one window record. It paints the port's image below an optional
 * menu-bar band and turns mouse, key, drag and window-state input into the shared input state and
 * event queue. Desktop actions on the frame are not carried out here. Close, resize, maximise and
 * activation are each posted as a mouse-down at the centre of the matching part, and file-level
 * state remembers that point so FindWindow can map it back to this window. SyncGeometry pushes the
 * record's rectangle out to Qt with fSyncing set, so the resize, move and state events it causes
 * are not fed back.
 */
#include "toolbox/windows/WindowWidget.h"

#include "drag/DragSession.h"
#include "toolbox/events/EventPump.h"
#include "toolbox/events/EventQueue.h"
#include "toolbox/events/InputState.h"
#include "toolbox/events/KeyMapping.h"
#include "toolbox/events/WindowEventSource.h"
#include "toolbox/menus/MenuBarWidget.h"
#include "toolbox/windows/WindowList.h"
#include "toolbox/windows/WindowRecord.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindowStateChangeEvent>

namespace toolbox {
namespace {

Qt::WindowFlags FlagsFor(const WindowRecord& w)
{
    // A floating window becomes a tool window, a window with a modal class becomes a dialog, and
    // any other becomes a plain window.
    Qt::WindowFlags flags = w.IsFloating() ? Qt::Tool : (w.fModalClass ? Qt::Dialog : Qt::Window);
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (w.HasCloseBox())
        flags |= Qt::WindowCloseButtonHint;
    if (w.CanZoom())
        flags |= Qt::WindowMaximizeButtonHint;
    // Only windows that are neither modal nor floating get a minimise button.
    if (!w.fModalClass && !w.IsFloating())
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// The key's own modifier bit is forced on for a press and off for a release, whatever the reported
// modifiers say for it.
void TrackModifiers(int key, bool down, Qt::KeyboardModifiers modifiers)
{
    EventModifiers m = KeyMapping::ModifiersFromQt(modifiers);
    EventModifiers bit = 0;
    if (key == Qt::Key_Control)
        bit = cmdKey;
    else if (key == Qt::Key_Shift)
        bit = shiftKey;
    else if (key == Qt::Key_Alt || key == Qt::Key_AltGr)
        bit = optionKey;
    else if (key == Qt::Key_Meta || key == Qt::Key_Super_L)
        bit = controlKey;
    m = down ? EventModifiers(m | bit) : EventModifiers(m & ~bit);
    InputState::Shared().SetModifiers(m);
}

} // namespace

WindowWidget::WindowWidget(WindowRef window) : QWidget(nullptr), fWindow(window)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setWindowFlags(FlagsFor(*window));
    // The menu bar is created before the first sync, so MenuBarHeight already counts it when the
    // geometry is set.
    fMenuBar = new MenuBarWidget(this, window);
    SyncTitle();
    SyncGeometry();
}

WindowWidget::~WindowWidget()
{
    // The record's back-pointer is cleared only while the record is still live.
    if (fWindow && WindowRecord::IsLive(fWindow))
        fWindow->fWidget = nullptr;
}

void WindowWidget::SyncGeometry()
{
    if (!fWindow)
        return;
    fSyncing = true;
    const int band = MenuBarHeight();
    // The Qt frame reaches upward by the band height while the content keeps the record's place.
    // Content at top 100 with a 20-pixel band puts the widget's top at 80.
    const QRect frame = fWindow->ContentRect().adjusted(0, -band, 0, 0);
    setGeometry(frame);
    if (!fWindow->CanGrow())
        setFixedSize(frame.size());
    else
        setMinimumSize(1, 1 + band), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (band)
        fMenuBar->setGeometry(0, 0, frame.width(), band);
    fSyncing = false;
}

int WindowWidget::MenuBarHeight() const
{
    return fMenuBar && !fMenuBar->isHidden() ? fMenuBar->sizeHint().height() : 0;
}

void WindowWidget::SyncTitle()
{
    if (fWindow)
        setWindowTitle(QString::fromUtf8(fWindow->fTitle));
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The exposed area is filled first, so any part of the widget the image does not cover shows
    // the background.
    p.fillRect(event->rect(), palette().window());
    if (fWindow)
        p.drawImage(0, MenuBarHeight(), fWindow->fPort.fImage);
}

Point WindowWidget::GlobalPoint(const QPointF& local) const
{
    QPoint origin = fWindow ? fWindow->ContentRect().topLeft() : QPoint();
    // Widget-local points become global ones by adding the content's top-left and removing the
    // band. With content at (100,80), a 20-pixel band and local (5,25), the result is (105,85).
    QPoint g = origin + local.toPoint() - QPoint(0, MenuBarHeight());
    return Point{SInt16(g.y()), SInt16(g.x())};
}

void WindowWidget::PostMouse(EventKind kind, const QPointF& local, Qt::KeyboardModifiers mods)
{
    InputState& input = InputState::Shared();
    input.SetMouse(GlobalPoint(local));
    input.SetModifiers(KeyMapping::ModifiersFromQt(mods));
    // Moves and other kinds leave the button state as it is.
    if (kind == mouseDown || kind == mouseUp)
        input.SetButton(kind == mouseDown);
    // A real mouse-down forgets any part click, so a click that lands on the same point is not
    // taken as one.
    if (kind == mouseDown)
        ForgetPartClick();
    EventQueue::Shared().Post(StampedEvent(kind, 0));
}

namespace {

// One part click is held for all widgets at a time, and each new one replaces the last.
WindowRef gPartClickWindow = nullptr;
Point gPartClickPoint{0, 0};

} // namespace

WindowRef WindowWidget::PartClickWindow(Point global)
{
    // Only the exact point that was posted matches.
    if (!gPartClickWindow || global.h != gPartClickPoint.h || global.v != gPartClickPoint.v)
        return nullptr;
    return WindowRecord::IsLive(gPartClickWindow) ? gPartClickWindow : nullptr;
}

void WindowWidget::ForgetPartClick()
{
    gPartClickWindow = nullptr;
}

void WindowWidget::PostPartClick(const QRect& part)
{
    if (!fWindow || part.isEmpty())
        return;
    EventRecord e = StampedEvent(mouseDown, 0);
    QPoint c = part.center();
    // The centre is stored as v then h, the same point FindWindow will later receive.
    e.where = Point{SInt16(c.y()), SInt16(c.x())};
    e.modifiers = EventModifiers(e.modifiers | btnState);
    gPartClickWindow = fWindow;
    gPartClickPoint = e.where;
    EventQueue::Shared().Post(e);
}

void WindowWidget::mousePressEvent(QMouseEvent* event)
{
    if (!fWindow)
        return;
    if (event->button() == Qt::LeftButton)
        PostMouse(mouseDown, event->position(), event->modifiers());
    else if (event->button() == Qt::RightButton)  // the contextual click: control-click
        PostMouse(mouseDown, event->position(), event->modifiers() | Qt::MetaModifier);
}

void WindowWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is delivered as one more mouse-down.
    mousePressEvent(event);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && fWindow)
        PostMouse(mouseUp, event->position(), event->modifiers());
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!fWindow)
        return;
    // A move posts no event; it updates the shared mouse location and wakes the pump so waiting
    // code sees it.
    InputState::Shared().SetMouse(GlobalPoint(event->position()));
    EventPump::Shared().Wake();
}

void WindowWidget::keyPressEvent(QKeyEvent* event)
{
    TrackModifiers(event->key(), true, event->modifiers());
    KeyStroke stroke = KeyMapping::FromQt(event->key(), event->modifiers(), event->text());
    InputState::Shared().SetKey(stroke.keyCode, true);
    const EventKind kind = event->isAutoRepeat() ? autoKey : keyDown;
    // One event is posted per produced character, each with the key code in bits 8 and up and the
    // character in the low byte. A key that produces no characters only updates the key state.
    for (char c : stroke.chars)
        EventQueue::Shared().Post(
            StampedEvent(kind, (unsigned long)(stroke.keyCode) << 8 | UInt8(c)));
}

void WindowWidget::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are skipped, so the key stays down while it repeats.
    if (event->isAutoRepeat())
        return;
    TrackModifiers(event->key(), false, event->modifiers());
    KeyStroke stroke = KeyMapping::FromQt(event->key(), event->modifiers(), event->text());
    InputState::Shared().SetKey(stroke.keyCode, false);
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // Qt is stopped from closing the window; whether it closes is up to the program answering the
    // close-box click.
    event->ignore();
    if (fWindow)
        PostPartClick(fWindow->CloseBoxRect());
}

void WindowWidget::resizeEvent(QResizeEvent*)
{
    const QSize content = size() - QSize(0, MenuBarHeight());
    if (fMenuBar && !fMenuBar->isHidden())
        fMenuBar->resize(width(), fMenuBar->height());
    // Resizes from this widget's own syncs, and resizes that leave the content size unchanged, go
    // no further.
    if (fSyncing || !fWindow || content == fWindow->ContentRect().size())
        return;
    if (!fWindow->CanGrow())
        return;
    // The size is parked for GrowWindow, which takes it in place of tracking the mouse.
    fWindow->fPendingSize = content;
    PostPartClick(fWindow->GrowBoxRect());
}

void WindowWidget::moveEvent(QMoveEvent*)
{
    if (fSyncing || !fWindow || !isVisible())
        return;
    QRect content = fWindow->ContentRect();
    // The content's top sits one band height below the widget's top.
    content.moveTopLeft(geometry().topLeft() + QPoint(0, MenuBarHeight()));
    fWindow->SetContentRect(content);
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (!fWindow || fSyncing)
        return;
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // Zooming is the caller's: the maximised state goes back and a zoom-box click comes.
        fSyncing = true;
        // The maximised state is removed under fSyncing so the state change this causes is not
        // handled again.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        fSyncing = false;
        SyncGeometry();
        PostPartClick(fWindow->ZoomBoxRect());
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow()
        && QGuiApplication::platformName() != QLatin1String("offscreen")
        && WindowList::Shared().FrontNonFloating() != fWindow) {
        // The desktop brought this window forward (a click on its title bar): a click in
        // its drag region lets the caller select it.
        PostPartClick(fWindow->TitleBarRect().adjusted(40, 0, -40, 0));
    }
}

void WindowWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The release may now go elsewhere (another program, a pop-up menu), so the button counts as
    // up; not when the focus only moved to another of our windows (a window selected while the
    // mouse is held, as DragWindow does), where the release still comes to us.
    const bool toOurWindow = event->reason() == Qt::ActiveWindowFocusReason
        && QGuiApplication::focusWindow() != nullptr;
    // Here the button is treated as released.
    if (!toOurWindow)
        InputState::Shared().SetButton(false);
}

namespace {

QPoint AsQPoint(Point p)
{
    return QPoint(p.h, p.v);
}

} // namespace

void WindowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The drop position is handed over in global coordinates; without a window the drag is
    // refused.
    const bool accepts = fWindow
        && drag::DragSession::Enter(fWindow, event->mimeData(),
            AsQPoint(GlobalPoint(event->position())),
            KeyMapping::ModifiersFromQt(event->modifiers()));
    event->setAccepted(accepts);
    if (accepts)
        event->acceptProposedAction();
}

void WindowWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const bool accepts = fWindow
        && drag::DragSession::Move(fWindow, AsQPoint(GlobalPoint(event->position())),
            KeyMapping::ModifiersFromQt(event->modifiers()));
    // Acceptance is decided again at each move, so parts of the window can refuse a drop.
    event->setAccepted(accepts);
}

void WindowWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    if (fWindow)
        drag::DragSession::Leave(fWindow);
}

void WindowWidget::dropEvent(QDropEvent* event)
{
    const bool accepted = fWindow
        && drag::DragSession::Drop(fWindow, AsQPoint(GlobalPoint(event->position())),
            KeyMapping::ModifiersFromQt(event->modifiers()));
    // The proposed action is confirmed only for a drop that was accepted.
    event->setAccepted(accepted);
    if (accepted)
        event->acceptProposedAction();
}

} // namespace toolbox
