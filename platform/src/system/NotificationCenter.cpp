/*
 * Keeps the installed requests in a list and mirrors each as a desktop notification over a private
 * session bus connection. Install adds an entry with a fresh serial and sends Notify
 * asynchronously; the returned id is stored by finding the entry again by serial. Remove erases
 * the entry and closes its notification. The desktop's click and close signals are matched to
 * entries by that id.
 */
#include "system/NotificationCenter.h"

#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/Processes.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QWindow>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcNotifications, "mirrorlane.platform.notifications")

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

QString ApplicationName()
{
    QString name = QGuiApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Mirrorlane") : name;
}

void SetUrgency()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            window->alert(0);   // until the window is activated
}

QString MessageOf(NMRecPtr request)
{
    // nmStr is length-prefixed: its first byte counts the UTF-8 bytes that follow, and a null
    // string gives an empty message.
    StringPtr text = request->nmStr;
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text + 1), text[0]) : QString();
}

} // namespace

NotificationCenter& NotificationCenter::Shared()
{
    static NotificationCenter* center = new NotificationCenter;   // lives as long as the process
    return *center;
}

bool NotificationCenter::Connect()
{
    // Reuses the named connection while it is still up; a dropped one is released by name and a
    // new one opened.
    if (!fConnectionName.isEmpty() && QDBusConnection(fConnectionName).isConnected())
        return true;
    if (!fConnectionName.isEmpty())
        QDBusConnection::disconnectFromBus(fConnectionName);
    static int number = 0;
    // Each attempt gets a new name, e.g. suffix 1 first and 2 after a reconnect, so a dropped
    // connection's name is never reused.
    fConnectionName = QStringLiteral("mirrorlane-notifications-%1").arg(++number);
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
        fConnectionName);
    if (!bus.isConnected()) {
        qCInfo(lcNotifications) << "no session bus, no desktop notifications";
        return false;
    }
    bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
        SLOT(OnActionInvoked(uint,QString)));
    bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
        SLOT(OnClosed(uint,uint)));
    return true;
}

NotificationCenter::Entry* NotificationCenter::FindBySerial(quint64 serial)
{
    for (Entry& entry : fEntries)
        if (entry.serial == serial)
            return &entry;
    return nullptr;
}

void NotificationCenter::PostDesktopNotification(const Entry& entry)
{
    if (!Connect())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
        QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // Notify's arguments in order: application name, no notification to replace, no icon, the
    // summary, the message as body, one action pair keyed "default", urgency 1, and -1 for the
    // server's own timeout.
    call << ApplicationName() << uint(0) << QString() << ApplicationName()
         << MessageOf(entry.request) << QStringList{QStringLiteral("default"), ApplicationName()}
         << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(
        QDBusConnection(fConnectionName).asyncCall(call), this);
    // The serial, not a pointer to the entry, is captured, because a later push_back may
    // reallocate fEntries.
    const quint64 serial = entry.serial;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, serial] {
        QDBusPendingReply<uint> reply = *watcher;
        watcher->deleteLater();
        if (reply.isError()) {
            qCInfo(lcNotifications) << "no desktop notification:" << reply.error().message();
            return;
        }
        if (Entry* posted = FindBySerial(serial))
            posted->id = reply.value();
        else
            CloseDesktopNotification(reply.value());   // removed while the desktop answered
    });
}

void NotificationCenter::CloseDesktopNotification(uint id)
{
    // Id 0 means the desktop never answered or already closed it; with no connection name, none
    // was ever opened.
    if (id == 0 || fConnectionName.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
        QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection(fConnectionName).send(call);
}

OSErr NotificationCenter::Install(NMRecPtr request)
{
    // Only requests of nmType are taken; installing the same request twice keeps one entry and
    // posts nothing again.
    if (!request || request->qType != nmType)
        return nmTypErr;
    for (const Entry& entry : fEntries)
        if (entry.request == request)
            return noErr;
    fEntries.push_back({request, fNextSerial++, 0});
    // A mark or icon asks visible windows for attention; a sound request beeps.
    if (request->nmMark != 0 || request->nmIcon)
        SetUrgency();
    if (request->nmSound)
        SysBeep(30);
    PostDesktopNotification(fEntries.back());
    return noErr;
}

OSErr NotificationCenter::Remove(NMRecPtr request)
{
    auto it = std::find_if(fEntries.begin(), fEntries.end(),
        [request](const Entry& entry) { return entry.request == request; });
    if (it == fEntries.end())
        return qErr;
    // The id is read before erase invalidates the iterator.
    uint id = it->id;
    fEntries.erase(it);
    CloseDesktopNotification(id);
    return noErr;
}

void NotificationCenter::OnActionInvoked(uint id, const QString&)
{
    auto it = std::find_if(fEntries.begin(), fEntries.end(),
        [id](const Entry& entry) { return entry.id == id; });
    if (id == 0 || it == fEntries.end())
        return;
    // The request is copied out first, since the response routine may erase the entry and
    // invalidate `it`.
    NMRecPtr request = it->request;
    it->id = 0;   // the desktop has closed it
    ProcessSerialNumber self;
    // Clicking the notification brings this process forward before the response routine runs.
    GetCurrentProcess(&self);
    SetFrontProcess(&self);
    if (request->nmResp)
        request->nmResp(request);   // may remove, even free, the request
}

void NotificationCenter::OnClosed(uint id, uint)
{
    // Clearing the id keeps a later Remove from closing a notification the desktop already closed.
    for (Entry& entry : fEntries)
        if (id != 0 && entry.id == id)
            entry.id = 0;
}

NMUPP NewNMUPP(NMProcPtr proc)
{
    // Routine pointers are used directly, so there is nothing to allocate or dispose.
    return proc;
}

void DisposeNMUPP(NMUPP) {}

OSErr NMInstall(NMRecPtr request)
{
    return NotificationCenter::Shared().Install(request);
}

OSErr NMRemove(NMRecPtr request)
{
    return NotificationCenter::Shared().Remove(request);
}

namespace platform {

size_t InstalledNotificationCount()
{
    return NotificationCenter::Shared().Count();
}

} // namespace platform
