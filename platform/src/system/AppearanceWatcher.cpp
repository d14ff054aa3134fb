// A change of the desktop's theme or palette reaches the application as the appearance-changed
// Apple event. A burst of changes (a theme switch changes the palette and the style at once)
// gives one event while it waits to be handled.
#include "platform/Launch.h"

#include "platform/AppleEvents.h"
#include "platform/Errors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class AppearanceWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        const bool change = type == QEvent::ThemeChange || type == QEvent::ApplicationPaletteChange;
        if (change && watched == QCoreApplication::instance()
            && !platform::HasPendingAppleEvent(kAppearanceEventClass, kAEAppearanceChanged))
            Post();
        return false;
    }

private:
    static void Post()
    {
        AppleEvent event;
        if (platform::MakeSelfAppleEvent(kAppearanceEventClass, kAEAppearanceChanged, &event))
            return;
        platform::PostAppleEvent(&event);
        AEDisposeDesc(&event);
    }
};

AppearanceWatcher* gWatcher = nullptr;

} // namespace

namespace platform {

void WatchAppearanceChanges()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (gWatcher || !app)
        return;
    gWatcher = new AppearanceWatcher(app);
    app->installEventFilter(gWatcher);
}

} // namespace platform
