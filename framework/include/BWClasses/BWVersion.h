// Asks the maker's version server which version of the running application is current and
// tells the user. The server publishes a property-list dictionary "versions.xml" keyed by
// application identifier; each entry holds "version", "description", "download" and "homepage".
//
// The application's identifier is QGuiApplication::desktopFileName() (its reverse-DNS id), its
// version QCoreApplication::applicationVersion() and its name QCoreApplication::applicationName().
// The address of the versions file is the setting "VersionsAddress" of the framework's own
// settings (organisation "Mirrorlane", application "BWClasses").
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWURLClient.h"

#include <QDateTime>
#include <QString>

class BW_EXPORT BWVersion : public BWURLClient {
public:
    // The user-defaults key of the date of the last periodic check.
    static const char* const kLastVersionCheckKey;
    // The notifications posted when a check ends.
    static const char* const kCheckSuccessfulNotification;
    static const char* const kCheckUnsuccessfulNotification;
    // Checks closer together than this (in either direction) are skipped by checkVersionIfDue.
    static constexpr qint64 kCheckIntervalSeconds = 604800;

    // The shared checker, made on the first call and kept in sharedBWVersion for the life of
    // the process.
    static BWVersion* bwVersion();

    // The address of the versions file: the framework's setting, else the built-in default.
    static QString versionsAddress();

    // Starts a check in the background. `verbose` (a check the user asked for) reports every
    // outcome; otherwise only a different version is reported.
    void checkVersion(bool verbose);
    void getBrackwellVersionsDictionary();

    // The periodic check: registers the application's modification date as the fallback for
    // "Last Version Check", checks (not verbosely) when that date and `now` are more than seven
    // days apart, and stores `now` under the key in every case. Returns whether a check started.
    bool checkVersionIfDue(const QDateTime& now = QDateTime::currentDateTime());

    void URLResourceDidFinishLoading(const QUrl& url, const QByteArray& data) override;
    void URLResourceDidFailLoadingWithReason(const QUrl& url, const QString& reason) override;

    // The system version as the toolbox's Gestalt 'sysv' gives it (0x1030 is 10.3.0), or 0 when
    // the program that loaded the framework offers no Gestalt.
    long osXVersion() const;
    QString applicationPath() const;
    QString applicationName() const;
    // Dates of the application's file itself (a link is not followed); invalid when unknown.
    QDateTime applicationCreationDate() const;
    QDateTime applicationModificationDate() const;

protected:
    BWVersion() = default;

    bool verbose = false;

private:
    void ShowAlert(const QString& title, const QString& message);
    void OfferDownload(const QVariantMap& entry, const QString& version);
};

// The shared instance: null until BWVersion::bwVersion() is first called.
extern "C" BW_EXPORT BWVersion* sharedBWVersion;
