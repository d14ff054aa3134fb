// The fixture of the version-check tests: a running application named "Mirrorlane", version 2.1,
// id "org.mirrorlane.Mirrorlane"; a versions server on loopback that the framework's setting
// points at; alerts answered by the test and recorded; addresses recorded instead of opened; and
// the two notifications counted.
#pragma once

#include "HttpTestServer.h"

#include "BWClasses/BWAlert.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>

#include <functional>

class VersionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Points the framework's setting at `address`.
    static void SetVersionsAddress(const QString& address);
    // Serves `body` as versions.xml.
    void ServeVersions(const QByteArray& body, int status = 200);
    // A versions file with one entry for `identifier`.
    static QByteArray VersionsFile(const QString& identifier, const QString& entryBody);
    // Turns the event loop until `count` notifications (of either kind) have arrived in all;
    // false when they do not come within a generous deadline.
    bool WaitForNotifications(int count);

    HttpTestServer fServer;
    QList<BWAlertContent> fAlerts;
    int fAnswer = BWAlert::kAlternateReturn;  // the button the test presses
    QList<QUrl> fOpened;
    int fSuccessful = 0;
    int fUnsuccessful = 0;

private:
    int fObserver = 0;
};
