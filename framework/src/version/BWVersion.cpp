/*
 * Checks whether the published version of the running application differs from its own. It loads a
 * property-list dictionary from a configurable address, looks up the application's identifier in
 * it and compares that entry's version string. BWVersion is a lazily created shared object that
 * acts as its own load client: checkVersion starts the load, and the URLResource callbacks finish
 * it. Every outcome posts the successful or unsuccessful notification, and alerts appear when the
 * check was verbose or when a different version is found. checkVersionIfDue spaces out automatic
 * checks using a date kept in user defaults.
 */
#include "BWClasses/BWVersion.h"

#include "BWClasses/BWAlert.h"
#include "BWClasses/BWNotificationCenter.h"
#include "BWClasses/BWPropertyList.h"
#include "BWClasses/BWURLLoader.h"
#include "BWClasses/BWUserDefaults.h"
#include "BWClasses/BWWorkspace.h"
#include "MainBundle.h"

#include <QSettings>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#ifndef BWCLASSES_VERSIONS_ADDRESS
#error "BWCLASSES_VERSIONS_ADDRESS must name the default address of the versions file"
#endif

BWVersion* sharedBWVersion = nullptr;

const char* const BWVersion::kLastVersionCheckKey = "Last Version Check";
const char* const BWVersion::kCheckSuccessfulNotification = "VersionCheckSuccessful";
const char* const BWVersion::kCheckUnsuccessfulNotification = "VersionCheckUnsuccessful";

BWVersion* BWVersion::bwVersion()
{
    // Created on first use and kept for the rest of the process.
    if (!sharedBWVersion)
        sharedBWVersion = new BWVersion;
    return sharedBWVersion;
}

QString BWVersion::versionsAddress()
{
    // A VersionsAddress value in the application's settings overrides the address compiled in
    // through BWCLASSES_VERSIONS_ADDRESS.
    QSettings settings(QStringLiteral("Mirrorlane"), QStringLiteral("BWClasses"));
    return settings.value(QStringLiteral("VersionsAddress"),
        QStringLiteral(BWCLASSES_VERSIONS_ADDRESS)).toString();
}

void BWVersion::checkVersion(bool isVerbose)
{
    // Stored for the load callbacks, which read it to decide whether to show alerts.
    verbose = isVerbose;
    getBrackwellVersionsDictionary();
}

void BWVersion::getBrackwellVersionsDictionary()
{
    const QString address = versionsAddress();
    QUrl url = BWURLLoader::URLWithString(address);
    if (!url.isValid() || !BWURLLoader::loadResourceDataNotifyingClient(url, this, false)) {
        // A check that cannot even start still ends the way a failed load does, so that a
        // user who asked hears of it and observers are told.
        URLResourceDidFailLoadingWithReason(url,
            QStringLiteral("the address \"%1\" is not an http or https address").arg(address));
    }
}

bool BWVersion::checkVersionIfDue(const QDateTime& now)
{
    BWUserDefaults* defaults = BWUserDefaults::standardUserDefaults();
    // With the application's modification date as the default, a first run measures the interval
    // from when the application last changed, instead of treating the check as overdue.
    defaults->registerDefaults({{kLastVersionCheckKey, applicationModificationDate()}});
    const QDateTime last = defaults->objectForKey(kLastVersionCheckKey).toDateTime();
    // A missing or unreadable date counts as long ago.
    const bool due = !last.isValid() || qAbs(last.secsTo(now)) > kCheckIntervalSeconds;
    if (due)
        checkVersion(false);
    defaults->setObject(now, kLastVersionCheckKey);
    defaults->synchronize();
    return due;
}

void BWVersion::ShowAlert(const QString& title, const QString& message)
{
    BWAlert::runAlert(title, message, QStringLiteral("OK"));
}

void BWVersion::URLResourceDidFinishLoading(const QUrl&, const QByteArray& data)
{
    BWNotificationCenter* center = BWNotificationCenter::defaultCenter();
    QVariantMap versions;
    // A body that does not parse as a dictionary is reported like a failed connection.
    if (!BWPropertyList::dictionaryFromData(data, &versions)) {
        center->postNotificationName(kCheckUnsuccessfulNotification);
        if (verbose)
            ShowAlert(QStringLiteral("Unable to Contact Server"), QStringLiteral("Please try again later."));
        return;
    }
    const QString current = MainBundle::ShortVersion();
    const QVariant entryValue = versions.value(MainBundle::Identifier());
    // The dictionary maps application identifiers to dictionaries; a missing identifier, or one
    // that maps to a non-dictionary, counts as unsuccessful.
    if (entryValue.typeId() != QMetaType::QVariantMap) {
        center->postNotificationName(kCheckUnsuccessfulNotification);
        if (verbose)
            ShowAlert(QStringLiteral("Unable to Download Version Information"),
                QStringLiteral("Please try again later."));
        return;
    }
    // From here on the check counts as successful, even if the entry has no version key.
    center->postNotificationName(kCheckSuccessfulNotification);
    const QVariantMap entry = entryValue.toMap();
    const QString version = entry.value(QStringLiteral("version")).toString();
    // This is plain string equality, so any difference offers the download. For example, current
    // 1.2 against published 1.10 differs.
    if (version == current) {
        if (verbose)
            ShowAlert(QStringLiteral("%1 is Up to Date").arg(applicationName()),
                QStringLiteral("Version %1").arg(version));
        return;
    }
    // This runs whether or not the check was verbose.
    OfferDownload(entry, version);
}

void BWVersion::OfferDownload(const QVariantMap& entry, const QString& version)
{
    const QString description = entry.value(QStringLiteral("description")).toString();
    int choice = BWAlert::runAlert(
        QStringLiteral("%1 %2 is available for download").arg(applicationName(), version),
        description + QStringLiteral("\n\n"), QStringLiteral("Download"), QStringLiteral("Cancel"),
        QStringLiteral("Home Page"));
    // Download opens the entry's download address, Home Page (the other button) opens its
    // homepage, and Cancel opens nothing.
    if (choice == BWAlert::kDefaultReturn)
        BWWorkspace::openURL(entry.value(QStringLiteral("download")).toString());
    else if (choice == BWAlert::kOtherReturn)
        BWWorkspace::openURL(entry.value(QStringLiteral("homepage")).toString());
}

void BWVersion::URLResourceDidFailLoadingWithReason(const QUrl&, const QString& reason)
{
    BWNotificationCenter::defaultCenter()->postNotificationName(kCheckUnsuccessfulNotification);
    if (verbose)
        ShowAlert(QStringLiteral("Unable to Contact Server"), QStringLiteral("Reason: %1.").arg(reason));
}

long BWVersion::osXVersion() const
{
    // The toolbox lives in the program that loaded the framework, not in the framework: look
    // its Gestalt up there, as OSErr Gestalt(OSType, SInt32*).
    using GestaltProc = short (*)(unsigned int, int*);
    void* symbol = dlsym(RTLD_DEFAULT, "_Z7GestaltjPi");
    if (!symbol)
        return 0;
    int response = 0;
    // The selector is the four-character code sysv, packed into 32 bits with the first character
    // highest.
    const unsigned int sysv = ('s' << 24) | ('y' << 16) | ('s' << 8) | 'v';
    // A missing symbol and any non-zero result code both give 0.
    if (reinterpret_cast<GestaltProc>(symbol)(sysv, &response) != 0)
        return 0;
    return response;
}

QString BWVersion::applicationPath() const
{
    return MainBundle::Path();
}

QString BWVersion::applicationName() const
{
    return MainBundle::Name();
}

QDateTime BWVersion::applicationCreationDate() const
{
    struct statx info {};
    const QByteArray path = applicationPath().toLocal8Bit();
    // Birth time needs statx and a file system that records it; if the call fails or the mask
    // lacks STATX_BTIME, the result is a null QDateTime. AT_SYMLINK_NOFOLLOW reads a final link
    // itself, not its target.
    if (statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) != 0
        || !(info.stx_mask & STATX_BTIME))
        return {};
    // Seconds and nanoseconds combine into milliseconds with the nanoseconds truncated: 5 s and
    // 999999999 ns give 5999 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(info.stx_btime.tv_sec) * 1000
        + info.stx_btime.tv_nsec / 1000000);
}

QDateTime BWVersion::applicationModificationDate() const
{
    struct stat info {};
    const QByteArray path = applicationPath().toLocal8Bit();
    // On failure this returns a null date, which checkVersionIfDue treats as due when nothing is
    // stored.
    if (lstat(path.constData(), &info) != 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(info.st_mtim.tv_sec) * 1000
        + info.st_mtim.tv_nsec / 1000000);
}
