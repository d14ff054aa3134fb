/*
 * Keeps one shared pump, which at construction installs Wake as the queue's wake handler, so any
 * post ends a sleep begun by Run. Run dispatches the posted and pending Qt events once. It returns
 * right away when no sleep is asked or the queue is not empty. Otherwise it runs a nested
 * QEventLoop that either a timer or Wake quits. Sleep waits its full time, because its loop is
 * never recorded in fSleeping. The state watcher is connected lazily, on the first call that finds
 * a QGuiApplication.
 */
#include "toolbox/events/EventPump.h"

#include "toolbox/events/EventQueue.h"
#include "toolbox/events/InputState.h"
#include "toolbox/events/WindowEventSource.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace toolbox {

EventPump& EventPump::Shared()
{
    static EventPump pump;
    return pump;
}

EventPump::EventPump()
{
    EventQueue::Shared().SetWakeHandler([this] { Wake(); });
}

void EventPump::WatchApplicationState()
{
    if (fWatching)
        return;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    fWatching = true;
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
        [this](Qt::ApplicationState state) {
            bool front = state == Qt::ApplicationActive;
            // Repeated state changes send no event; for instance, going from inactive to hidden is
            // still "not in front".
            if (front == fInFront)
                return;
            fInFront = front;
            // Keys held when the application went to the back are released, so none stay down in
            // the key map.
            if (!front)
                InputState::Shared().ReleaseAllKeys();
            // The high byte holds suspendResumeMessage; resumeFlag is set only on resume.
            PostEventRecord(StampedEvent(osEvt,
                (suspendResumeMessage << 24) | (front ? resumeFlag : 0)));
        });
}

void EventPump::Run(UInt32 ticks)
{
    if (!QCoreApplication::instance())
        return;
    WatchApplicationState();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (ticks == 0 || EventQueue::Shared().Count() > 0)
        return;

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Ticks are capped at one hour before conversion to ms so that the int cannot overflow: 30
    // ticks gives 500 ms.
    timer.start(int(std::min<UInt32>(ticks, 3600u * 60u) * 1000u / 60u));
    // Saving the outer loop restores a sleep that encloses this nested one.
    QEventLoop* outer = fSleeping;
    fSleeping = &loop;
    loop.exec();
    fSleeping = outer;
}

void EventPump::Sleep(UInt32 ticks)
{
    if (!QCoreApplication::instance()) {
        return;
    }
    WatchApplicationState();
    QEventLoop loop;
    QTimer::singleShot(int(std::min<UInt32>(ticks, 3600u * 60u) * 1000u / 60u), &loop,
        &QEventLoop::quit);
    loop.exec();
}

void EventPump::Wake()
{
    if (fSleeping)
        fSleeping->quit();
}

} // namespace toolbox
