/*
 * Sets up the shared state of the version tests and takes it down again. SetUp fixes the
 * application's identity, starts the local server and points the framework's address setting at
 * it, and clears the stored last-check date. It also installs hooks that record alerts and opened
 * addresses, and an observer that counts the two notifications. Tests then call
 * WaitForNotifications, which turns the event loop until those counters reach a total.
 */
#include "VersionFixture.h"

#include "BWClasses/BWNotificationCenter.h"
#include "BWClasses/BWUserDefaults.h"
#include "BWClasses/BWVersion.h"
#include "BWClasses/BWWorkspace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QSettings>

void VersionTest::SetUp()
{
    QCoreApplication::setOrganizationName("Mirrorlane Tests");
    QCoreApplication::setApplicationName("Mirrorlane");
    QCoreApplication::setApplicationVersion("2.1");
    // This desktop file name is the id that the check looks up in the versions file.
    QGuiApplication::setDesktopFileName("org.mirrorlane.Mirrorlane");
    // The server must listen before the next line, since Address reads its port.
    ASSERT_TRUE(fServer.Start());
    SetVersionsAddress(fServer.Address("/versions.xml"));
    // Clearing the stored date gives every test a first-start state.
    BWUserDefaults::standardUserDefaults()->removeObjectForKey(BWVersion::kLastVersionCheckKey);

    BWAlert::setTestHook([this](const BWAlertContent& alert) {
        fAlerts.append(alert);
        // The returned value acts as the button pressed, so tests pick it through fAnswer.
        return fAnswer;
    });
    BWWorkspace::setTestHook([this](const QUrl& url) {
        fOpened.append(url);
        // Reporting success lets the framework go on as if the address had been opened.
        return true;
    });
    // An empty name observes every notification, and only the two check notifications are counted.
    fObserver = BWNotificationCenter::defaultCenter()->addObserver({},
        [this](const QString& name, const void* object) {
            EXPECT_EQ(object, nullptr);
            if (name == BWVersion::kCheckSuccessfulNotification)
                ++fSuccessful;
            else if (name == BWVersion::kCheckUnsuccessfulNotification)
                ++fUnsuccessful;
        });
}

void VersionTest::TearDown()
{
    // The hooks and the observer capture this fixture, so they must go before it is destroyed.
    BWNotificationCenter::defaultCenter()->removeObserver(fObserver);
    BWAlert::setTestHook(nullptr);
    BWWorkspace::setTestHook(nullptr);
}

void VersionTest::SetVersionsAddress(const QString& address)
{
    // This is the framework's own settings domain, separate from the application's.
    QSettings settings("Mirrorlane", "BWClasses");
    settings.setValue("VersionsAddress", address);
}

void VersionTest::ServeVersions(const QByteArray& body, int status)
{
    fServer.Serve("/versions.xml", {status, body});
}

QByteArray VersionTest::VersionsFile(const QString& identifier, const QString& entryBody)
{
    // An unrelated entry at version 9.9 comes first, so the lookup must select by id and not take
    // the first entry.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n"
        "  <key>org.example.Other</key>\n"
        "  <dict><key>version</key><string>9.9</string></dict>\n"
        "  <key>%1</key>\n  <dict>%2</dict>\n"
        "</dict>\n</plist>\n")
        .arg(identifier, entryBody)
        .toUtf8();
}

bool VersionTest::WaitForNotifications(int count)
{
    // Each round waits at most 50 ms for events, within a 30-second limit overall.
    QDeadlineTimer deadline(30000);
    while (fSuccessful + fUnsuccessful < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    // The count is tested again because the loop also ends when the deadline expires.
    return fSuccessful + fUnsuccessful >= count;
}
