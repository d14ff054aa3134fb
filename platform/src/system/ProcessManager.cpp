// The Process Manager's calls over the process table.
#include "platform/Processes.h"

#include "platform/Errors.h"
#include "platform/Ticks.h"
#include "platform/Windows.h"
#include "system/BusCall.h"
#include "system/ProcessTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using processes::Known;

namespace {

Q_LOGGING_CATEGORY(lcProcesses, "mirrorlane.platform.processes")

const UInt32 gLaunchTicks = TickCount();

// Writes a length-prefixed name cut to 31 bytes: a 40-byte name gets length byte 31 and its first
// 31 bytes, so `name` needs room for 32.
void SetName(StringPtr name, const QByteArray& text)
{
    size_t length = std::min<size_t>(size_t(text.size()), 31);
    name[0] = UInt8(length);
    std::memcpy(name + 1, text.constData(), length);
}

QByteArray ApplicationName()
{
    // Without an application object there is no name to read, so the fixed name is used.
    QString name = QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
    return name.isEmpty() ? QByteArrayLiteral("Mirrorlane") : name.toUtf8();
}

// Asks a running file manager to show the home folder. A file manager that is not running is
// not started for it.
void ShowFileManager()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("NameHasOwner"));
    call << QStringLiteral("org.freedesktop.FileManager1");
    // ShowFolders is sent only once the bus reports an owner for the file manager name; an error
    // reply counts as not running.
    busCall::Send(QDBusConnection::SessionBus, call, "NameHasOwner",
        [](const QDBusMessage& reply) {
            bool running = reply.type() == QDBusMessage::ReplyMessage
                && !reply.arguments().isEmpty() && reply.arguments().constFirst().toBool();
            if (!running) {
                qCInfo(lcProcesses) << "no file manager is running; nothing brought forward";
                return;
            }
            QDBusMessage show = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.FileManager1"),
                QStringLiteral("/org/freedesktop/FileManager1"),
                QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowFolders"));
            // ShowFolders takes a list of folder URIs and a startup id, left empty here.
            show << QStringList{QUrl::fromLocalFile(QDir::homePath()).toString()} << QString();
            busCall::Send(QDBusConnection::SessionBus, show, "ShowFolders");
        });
}

} // namespace

OSErr GetCurrentProcess(ProcessSerialNumber* psn)
{
    // Each call here that takes pointers returns paramErr when one is null.
    if (!psn)
        return paramErr;
    *psn = processes::SerialNumberOf(Known::kSelf);
    return noErr;
}

OSErr GetFrontProcess(ProcessSerialNumber* psn)
{
    if (!psn)
        return paramErr;
    // This process is front only while a GUI application is active; otherwise the front is
    // reported as the other-application process.
    bool active = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QGuiApplication::applicationState() == Qt::ApplicationActive;
    *psn = processes::SerialNumberOf(active ? Known::kSelf : Known::kOtherApplication);
    return noErr;
}

OSErr SameProcess(const ProcessSerialNumber* a, const ProcessSerialNumber* b, Boolean* result)
{
    if (!a || !b || !result)
        return paramErr;
    // Comparing classifications makes kCurrentProcess and this process's own {0, pid} count as the
    // same process.
    Known first = processes::Classify(*a);
    Known second = processes::Classify(*b);
    if (first == Known::kNone || second == Known::kNone)
        return procNotFound;
    *result = first == second;
    return noErr;
}

OSErr GetNextProcess(ProcessSerialNumber* psn)
{
    if (!psn)
        return paramErr;
    Known next = Known::kNone;
    // Enumeration order is this process, then Finder, then loginwindow. After that, or from any
    // other number, psn becomes the no-process serial and procNotFound is returned. The
    // other-application entry is never listed.
    if (psn->highLongOfPSN == 0 && psn->lowLongOfPSN == kNoProcess) {
        next = Known::kSelf;
    } else {
        switch (processes::Classify(*psn)) {
        case Known::kSelf: next = Known::kFinder; break;
        case Known::kFinder: next = Known::kLoginWindow; break;
        default: break;
        }
    }
    *psn = processes::SerialNumberOf(next);
    return next == Known::kNone ? procNotFound : noErr;
}

OSErr GetProcessInformation(const ProcessSerialNumber* psn, ProcessInfoRec* info)
{
    if (!psn || !info)
        return paramErr;
    Known process = processes::Classify(*psn);
    if (process == Known::kNone)
        return procNotFound;
    // The caller's name buffer, app spec pointer and record length survive the memset; every other
    // field starts at zero, so only this process gets a launch date.
    StringPtr name = info->processName;
    FSSpecPtr appSpec = info->processAppSpec;
    UInt32 length = info->processInfoLength;
    std::memset(info, 0, sizeof *info);
    info->processInfoLength = length;
    info->processName = name;
    info->processAppSpec = appSpec;
    info->processNumber = processes::SerialNumberOf(process);
    info->processType = process == Known::kFinder ? kFinderProcessType : kApplicationProcessType;
    QByteArray processName;
    switch (process) {
    case Known::kSelf:
        processName = ApplicationName();
        info->processSignature = processes::OwnSignature();
        info->processLaunchDate = gLaunchTicks;
        break;
    case Known::kFinder:
        processName = "Finder";
        info->processSignature = kFinderSignature;
        break;
    case Known::kLoginWindow:
        processName = "loginwindow";
        info->processSignature = kLoginWindowSignature;
        break;
    default:
        processName = "application";
        info->processSignature = FOUR_CHAR("????");
        break;
    }
    // A null name buffer is allowed, and then no name is written.
    if (name)
        SetName(name, processName);
    return noErr;
}

OSErr SetFrontProcess(const ProcessSerialNumber* psn)
{
    if (!psn)
        return paramErr;
    switch (processes::Classify(*psn)) {
    case Known::kSelf: {
        // For this process, coming forward means selecting its frontmost visible non-floating
        // window, if there is one.
        WindowRef front = FrontNonFloatingWindow();
        if (front && IsWindowVisible(front))
            SelectWindow(front);
        return noErr;
    }
    case Known::kFinder:
        // The Finder maps to showing the home folder in a file manager that is already running.
        ShowFileManager();
        return noErr;
    case Known::kLoginWindow:
    case Known::kOtherApplication:
        return noErr;   // the desktop decides what comes forward
    case Known::kNone:
        break;
    }
    // Only an unrecognised serial number fails.
    return procNotFound;
}

void ExitToShell()
{
    // std::_Exit skips exit handlers and stdio flushing, so every output stream is flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}
