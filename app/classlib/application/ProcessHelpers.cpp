#include "application/ProcessHelpers.h"

#include "platform/Events.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
ExitToShellHook gExitHook = nullptr;
}

Boolean IsKeyDown(UInt16 keyCode)
{
    KeyMap keys{};
    GetKeys(keys);
    const auto* bytes = reinterpret_cast<const UInt8*>(keys);
    return (bytes[(keyCode / 8) & 15] >> (keyCode % 8)) & 1;
}

void GetMouseGlobal(Point* where)
{
    EventRecord event{};
    EventAvail(everyEvent, &event);
    *where = event.where;
}

void GetCurrentApplicationName(StringPtr name)
{
    const QByteArray utf8 = QCoreApplication::applicationName().toUtf8();
    // Cut at 255 bytes without splitting a character.
    qsizetype length = std::min<qsizetype>(utf8.size(), 255);
    while (length > 0 && length < utf8.size() && (UInt8(utf8[length]) & 0xC0) == 0x80)
        --length;
    name[0] = UInt8(length);
    std::memcpy(name + 1, utf8.constData(), size_t(length));
}

Boolean IsFrontProcess()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void SetExitToShellHook(ExitToShellHook hook)
{
    gExitHook = hook;
}

void EndProcess()
{
    if (gExitHook) {
        gExitHook();
        return;
    }
    std::exit(EXIT_SUCCESS);
}
