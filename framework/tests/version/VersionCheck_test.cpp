/*
 * Tests BWVersion's check against the fixture's local server. Each check fetches versions.xml,
 * picks the entry under the application's desktop id, and posts exactly one success or failure
 * notification. A user-asked (verbose) check reports every outcome in an alert. A periodic check
 * stays silent about the same version and about failures, but still offers a differing version.
 * The buttons of the download alert open an address only if it is a web address, and the alternate
 * button opens nothing.
 */
#include "VersionFixture.h"

#include "BWClasses/BWURLLoader.h"
#include "BWClasses/BWVersion.h"

#include <QFileInfo>
#include <QSettings>
#include <QTcpServer>

namespace {

// A full entry for version 2.2. The loop below swaps only its version string.
const char* kEntry2_2 =
    "<key>version</key><string>2.2</string>"
    "<key>description</key><string>Faster copies.</string>"
    "<key>download</key><string>https://downloads.example.org/mirrorlane-2.2.tar.gz</string>"
    "<key>homepage</key><string>http://www.example.org/mirrorlane/</string>";

} // namespace

TEST_F(VersionTest, SharedCheckerIsMadeOnceAndExported)
{
    BWVersion* checker = BWVersion::bwVersion();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(BWVersion::bwVersion(), checker);
    // sharedBWVersion is the exported global that names the same checker.
    EXPECT_EQ(sharedBWVersion, checker);
}

TEST_F(VersionTest, SameVersionShowsNothingForAPeriodicCheck)
{
    ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", "<key>version</key><string>2.1</string>"));
    BWVersion::bwVersion()->checkVersion(false);
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(fSuccessful, 1);
    EXPECT_EQ(fUnsuccessful, 0);
    EXPECT_TRUE(fAlerts.isEmpty());
    ASSERT_EQ(fServer.Requests().size(), 1);
    EXPECT_EQ(fServer.Requests()[0].method, "GET");
    EXPECT_EQ(fServer.Requests()[0].path, "/versions.xml");
    // The request must ask caches not to answer. The head is lowered so the header name matches in
    // any case.
    EXPECT_TRUE(fServer.Requests()[0].head.toLower().contains("cache-control: no-cache"));
}

TEST_F(VersionTest, SameVersionTellsAUserItIsUpToDate)
{
    ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", "<key>version</key><string>2.1</string>"));
    BWVersion::bwVersion()->checkVersion(true);
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(fSuccessful, 1);
    ASSERT_EQ(fAlerts.size(), 1);
    EXPECT_EQ(fAlerts[0].title, "Mirrorlane is Up to Date");
    EXPECT_EQ(fAlerts[0].message, "Version 2.1");
    EXPECT_EQ(fAlerts[0].defaultButton, "OK");
    EXPECT_TRUE(fAlerts[0].alternateButton.isEmpty());
    EXPECT_TRUE(fAlerts[0].otherButton.isEmpty());
}

TEST_F(VersionTest, DifferentVersionOffersTheDownloadWhoeverAsked)
{
    // answer is the button the alert hook returns. opened is the address expected to be opened.
    struct Case {
        const char* version;
        bool verbose;
        int answer;
        QString opened;  // empty: nothing
    } cases[] = {
        {"2.2", false, BWAlert::kDefaultReturn, "https://downloads.example.org/mirrorlane-2.2.tar.gz"},
        {"2.2", true, BWAlert::kOtherReturn, "http://www.example.org/mirrorlane/"},
        {"1.0", true, BWAlert::kAlternateReturn, ""},  // older than the running one
        {"2.1b", false, BWAlert::kDefaultReturn, "https://downloads.example.org/mirrorlane-2.2.tar.gz"},
    };
    // Any version string that differs from the running "2.1" is offered, whether newer, older
    // ("1.0") or near ("2.1b"), and even on a periodic check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        fAlerts.clear();
        fOpened.clear();
        // Counters and records are reset because each case waits for exactly one new notification.
        fSuccessful = fUnsuccessful = 0;
        QString entry = QString(kEntry2_2).replace("<string>2.2</string>",
            QString("<string>%1</string>").arg(c.version));
        ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", entry));
        fAnswer = c.answer;
        BWVersion::bwVersion()->checkVersion(c.verbose);
        ASSERT_TRUE(WaitForNotifications(1));
        EXPECT_EQ(fSuccessful, 1);
        ASSERT_EQ(fAlerts.size(), 1);
        EXPECT_EQ(fAlerts[0].title, QString("Mirrorlane %1 is available for download").arg(c.version));
        // The message is the description followed by two line breaks.
        EXPECT_EQ(fAlerts[0].message, "Faster copies.\n\n");
        EXPECT_EQ(fAlerts[0].defaultButton, "Download");
        EXPECT_EQ(fAlerts[0].alternateButton, "Cancel");
        EXPECT_EQ(fAlerts[0].otherButton, "Home Page");
        // The alternate button (Cancel) opens nothing. The default button opens the download
        // address and the other button opens the home page.
        if (c.opened.isEmpty())
            EXPECT_TRUE(fOpened.isEmpty());
        else
            EXPECT_EQ(fOpened, QList<QUrl>{QUrl(c.opened)});
    }
}

TEST_F(VersionTest, DownloadAlertWithoutDescriptionHasOnlyTheBreak)
{
    ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", "<key>version</key><string>3.0</string>"));
    BWVersion::bwVersion()->checkVersion(false);
    ASSERT_TRUE(WaitForNotifications(1));
    ASSERT_EQ(fAlerts.size(), 1);
    EXPECT_EQ(fAlerts[0].message, "\n\n");
}

TEST_F(VersionTest, DownloadButtonsOpenOnlyWebAddresses)
{
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
        "ftp://example.org/file", "smb://server/share", "http://", ""};
    for (const char* address : refused) {
        SCOPED_TRACE(address);
        fAlerts.clear();
        fOpened.clear();
        fSuccessful = fUnsuccessful = 0;
        ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane",
            QString("<key>version</key><string>2.5</string>"
                    "<key>download</key><string>%1</string><key>homepage</key><string>%1</string>")
                .arg(address)));
        fAnswer = BWAlert::kDefaultReturn;
        BWVersion::bwVersion()->checkVersion(true);
        ASSERT_TRUE(WaitForNotifications(1));
        ASSERT_EQ(fAlerts.size(), 1);
        EXPECT_TRUE(fOpened.isEmpty());
    }
}

TEST_F(VersionTest, NoEntryForTheApplication)
{
    // Each of these files parses but holds no dictionary under the application's id. This fails
    // the check with its own title, which a periodic check does not show.
    struct Case { const char* name; QByteArray file; } cases[] = {
        {"other id", VersionsFile("org.example.Else", "<key>version</key><string>2.1</string>")},
        {"entry not a dictionary",
            "<plist version=\"1.0\"><dict><key>org.mirrorlane.Mirrorlane</key>"
            "<string>2.1</string></dict></plist>"},
        {"empty dictionary", "<plist version=\"1.0\"><dict/></plist>"},
    };
    for (const Case& c : cases) {
        for (bool verbose : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (verbose ? " (user)" : " (periodic)"));
            fAlerts.clear();
            fSuccessful = fUnsuccessful = 0;
            ServeVersions(c.file);
            BWVersion::bwVersion()->checkVersion(verbose);
            ASSERT_TRUE(WaitForNotifications(1));
            EXPECT_EQ(fUnsuccessful, 1);
            EXPECT_EQ(fSuccessful, 0);
            if (!verbose) {
                EXPECT_TRUE(fAlerts.isEmpty());
                continue;
            }
            ASSERT_EQ(fAlerts.size(), 1);
            EXPECT_EQ(fAlerts[0].title, "Unable to Download Version Information");
            EXPECT_EQ(fAlerts[0].message, "Please try again later.");
            EXPECT_EQ(fAlerts[0].defaultButton, "OK");
        }
    }
}

TEST_F(VersionTest, MalformedListIsLikeAnUnreachableServer)
{
    // Unparseable files cover text that is not XML, a key without a value, an array at the root, a
    // truncated document and an empty body. They are reported like a connection failure.
    const QByteArray files[] = {
        "this is not XML",
        "<plist version=\"1.0\"><dict><key>org.mirrorlane.Mirrorlane</key></dict></plist>",
        "<plist version=\"1.0\"><array><string>2.1</string></array></plist>",
        "<plist version=\"1.0\"><dict><key>a</key><dict>",
        "",
    };
    for (const QByteArray& file : files) {
        for (bool verbose : {false, true}) {
            SCOPED_TRACE(file.toStdString());
            fAlerts.clear();
            fSuccessful = fUnsuccessful = 0;
            ServeVersions(file);
            BWVersion::bwVersion()->checkVersion(verbose);
            ASSERT_TRUE(WaitForNotifications(1));
            EXPECT_EQ(fUnsuccessful, 1);
            if (!verbose) {
                EXPECT_TRUE(fAlerts.isEmpty());
                continue;
            }
            ASSERT_EQ(fAlerts.size(), 1);
            EXPECT_EQ(fAlerts[0].title, "Unable to Contact Server");
            EXPECT_EQ(fAlerts[0].message, "Please try again later.");
        }
    }
}

TEST_F(VersionTest, FailedLoadsGiveTheReason)
{
    // Listening and then closing yields a port number that nobody listens on any more.
    QTcpServer closed;  // a port that nobody listens on any more
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString unreachable = QString("http://127.0.0.1:%1/versions.xml").arg(closed.serverPort());
    closed.close();
    // The three load failures are a refused connection, a 404 from the fixture server for a path
    // it does not serve, and an address with the file scheme.
    struct Case { const char* name; QString address; } cases[] = {
        {"unreachable server", unreachable},
        {"missing file", fServer.Address("/nothing/versions.xml")},
        {"address that is not a web address", "file:///etc/versions.xml"},
    };
    for (const Case& c : cases) {
        for (bool verbose : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (verbose ? " (user)" : " (periodic)"));
            fAlerts.clear();
            fSuccessful = fUnsuccessful = 0;
            SetVersionsAddress(c.address);
            BWVersion::bwVersion()->checkVersion(verbose);
            ASSERT_TRUE(WaitForNotifications(1));
            EXPECT_EQ(fUnsuccessful, 1);
            EXPECT_EQ(fSuccessful, 0);
            if (!verbose) {
                EXPECT_TRUE(fAlerts.isEmpty());
                continue;
            }
            ASSERT_EQ(fAlerts.size(), 1);
            EXPECT_EQ(fAlerts[0].title, "Unable to Contact Server");
            EXPECT_TRUE(fAlerts[0].message.startsWith("Reason: ")) << fAlerts[0].message.toStdString();
            EXPECT_TRUE(fAlerts[0].message.endsWith("."));
            // "Reason: " has 8 characters and the final period 1, so a length above 9 proves that
            // some reason text lies between them.
            EXPECT_GT(fAlerts[0].message.size(), 9);
        }
    }
}

// Both checks are in flight before either answer is handled. Both answers are then reported in the
// way the later periodic call asked, so even the verbose request shows no alert.
TEST_F(VersionTest, ASecondCheckDecidesHowTheFirstAnswerIsReported)
{
    ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", "<key>version</key><string>2.1</string>"));
    BWVersion::bwVersion()->checkVersion(true);
    BWVersion::bwVersion()->checkVersion(false);
    ASSERT_TRUE(WaitForNotifications(2));
    EXPECT_EQ(fSuccessful, 2);
    EXPECT_TRUE(fAlerts.isEmpty());
}

TEST_F(VersionTest, TheServerAddressIsTheFrameworksSetting)
{
    SetVersionsAddress("https://versions.example.org/mirrorlane/versions.xml");
    EXPECT_EQ(BWVersion::versionsAddress(), "https://versions.example.org/mirrorlane/versions.xml");
    // Removing the framework's setting makes versionsAddress fall back to a built-in https
    // address.
    QSettings("Mirrorlane", "BWClasses").remove("VersionsAddress");
    const QString fallback = BWVersion::versionsAddress();
    EXPECT_TRUE(fallback.startsWith("https://"));
    EXPECT_TRUE(fallback.endsWith("/versions.xml"));
}

TEST_F(VersionTest, AnOversizedAnswerFailsTheLoad)
{
    // The body is 1024 bytes over the loader's limit, so the load fails instead of being parsed.
    ServeVersions(QByteArray(BWURLLoader::kMaxResourceSize + 1024, ' '));
    BWVersion::bwVersion()->checkVersion(true);
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(fUnsuccessful, 1);
    ASSERT_EQ(fAlerts.size(), 1);
    EXPECT_EQ(fAlerts[0].title, "Unable to Contact Server");
    EXPECT_TRUE(fAlerts[0].message.startsWith("Reason: the answer is larger than"));
}
