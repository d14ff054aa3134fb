// The installed notification requests and their desktop notifications. The desktop's answers
// (a click on a notification, its closing) arrive as signals on the session bus.
#pragma once

#include "platform/Notification.h"

#include <QObject>
#include <QString>

#include <vector>

class NotificationCenter : public QObject {
    Q_OBJECT

public:
    static NotificationCenter& Shared();

    OSErr Install(NMRecPtr request);
    OSErr Remove(NMRecPtr request);
    size_t Count() const { return fEntries.size(); }

private slots:
    void OnActionInvoked(uint id, const QString& actionKey);
    void OnClosed(uint id, uint reason);

private:
    struct Entry {
        NMRecPtr request;
        quint64 serial;
        uint id;   // the desktop notification's id, 0 until the desktop answers
    };

    bool Connect();
    void PostDesktopNotification(const Entry& entry);
    void CloseDesktopNotification(uint id);
    Entry* FindBySerial(quint64 serial);

    std::vector<Entry> fEntries;
    quint64 fNextSerial = 1;
    QString fConnectionName;
};
