/*
 * Tests BWVersion::checkVersionIfDue with the fixture serving the running version 2.1. A check
 * happens when the stored last-check date lies more than seven days from the given date, in either
 * direction. The given date is stored in every case, and when nothing is stored the application's
 * modification date is compared instead. Each check that happens is counted through its
 * notification and its request to the server.
 */
#include "VersionFixture.h"

#include "BWClasses/BWUserDefaults.h"
#include "BWClasses/BWVersion.h"

#include <QSettings>

namespace {

// Seconds in one day.
constexpr qint64 kDay = 86400;

QDateTime Stored()
{
    // toDateTime gives an invalid date when the stored value does not convert.
    return BWUserDefaults::standardUserDefaults()->objectForKey(BWVersion::kLastVersionCheckKey).toDateTime();
}

void Store(const QDateTime& date)
{
    BWUserDefaults::standardUserDefaults()->setObject(date, BWVersion::kLastVersionCheckKey);
}

} // namespace

class PeriodicCheckTest : public VersionTest {
protected:
    void SetUp() override
    {
        VersionTest::SetUp();
        // Serving the same version as the running one makes every check succeed without an alert.
        ServeVersions(VersionsFile("org.mirrorlane.Mirrorlane", "<key>version</key><string>2.1</string>"));
    }
};

TEST_F(PeriodicCheckTest, ChecksOnlyWhenMoreThanSevenDaysLieBetweenInEitherDirection)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    // The boundary is exclusive. An offset of exactly seven days (604800 s) does not check, but
    // 604801 s does, both before and after now.
    struct Case { qint64 storedOffset; bool checks; } cases[] = {
        {-1 * kDay, false}, {-6 * kDay, false}, {-7 * kDay, false}, {-7 * kDay - 1, true},
        {-30 * kDay, true}, {7 * kDay, false}, {7 * kDay + 1, true}, {0, false},
    };
    // Each case that checks adds one successful notification and one server request, so the
    // expected count grows across the loop.
    int expectedNotifications = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedOffset);
        Store(now.addSecs(c.storedOffset));
        EXPECT_EQ(BWVersion::bwVersion()->checkVersionIfDue(now), c.checks);
        EXPECT_EQ(Stored(), now);  // moved to the current date whether or not a check was made
        if (c.checks) {
            ++expectedNotifications;
            ASSERT_TRUE(WaitForNotifications(expectedNotifications));
        }
    }
    EXPECT_EQ(fSuccessful, expectedNotifications);
    EXPECT_EQ(fServer.Requests().size(), expectedNotifications);
    EXPECT_TRUE(fAlerts.isEmpty());  // a periodic check of the same version shows nothing
}

TEST_F(PeriodicCheckTest, DailyStartsNeverCheckUntilAGapOfMoreThanAWeek)
{
    QDateTime day = QDateTime::fromSecsSinceEpoch(1700000000);
    Store(day);
    // Each start moves the stored date forward one day, so the gap never exceeds a day and no
    // check happens on any of the twenty days.
    for (int i = 1; i <= 20; ++i) {
        day = day.addSecs(kDay);
        EXPECT_FALSE(BWVersion::bwVersion()->checkVersionIfDue(day)) << "day " << i;
        EXPECT_EQ(Stored(), day);
    }
    // A jump of eight days exceeds seven, so this start checks.
    day = day.addSecs(8 * kDay);
    EXPECT_TRUE(BWVersion::bwVersion()->checkVersionIfDue(day));
    ASSERT_TRUE(WaitForNotifications(1));
    EXPECT_EQ(fServer.Requests().size(), 1);
}

TEST_F(PeriodicCheckTest, FirstStartComparesWithTheApplicationsModificationDate)
{
    const QDateTime installed = BWVersion::bwVersion()->applicationModificationDate();
    ASSERT_TRUE(installed.isValid());
    // With nothing stored, three days after the modification date is not due, but the date is
    // still stored.
    EXPECT_FALSE(BWVersion::bwVersion()->checkVersionIfDue(installed.addSecs(3 * kDay)));
    EXPECT_EQ(Stored(), installed.addSecs(3 * kDay));

    // Removing the key brings back the comparison with the modification date, and eight days after
    // it is due.
    BWUserDefaults::standardUserDefaults()->removeObjectForKey(BWVersion::kLastVersionCheckKey);
    EXPECT_TRUE(BWVersion::bwVersion()->checkVersionIfDue(installed.addSecs(8 * kDay)));
    ASSERT_TRUE(WaitForNotifications(1));
}

TEST_F(PeriodicCheckTest, AnUnreadableStoredDateCountsAsLongAgo)
{
    // A value that does not convert to a date counts as long ago, so the check is due at once.
    BWUserDefaults::standardUserDefaults()->setObject(QString("yesterday"), BWVersion::kLastVersionCheckKey);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1700000000);
    EXPECT_TRUE(BWVersion::bwVersion()->checkVersionIfDue(now));
    EXPECT_EQ(Stored(), now);
    ASSERT_TRUE(WaitForNotifications(1));
}

TEST_F(PeriodicCheckTest, TheDateIsKeptInTheApplicationsDefaults)
{
    const QDateTime now = BWVersion::bwVersion()->applicationModificationDate().addSecs(kDay);
    EXPECT_FALSE(BWVersion::bwVersion()->checkVersionIfDue(now));
    // The default QSettings uses the organization and application names set in SetUp, so this
    // reads the application's own domain.
    QSettings settings;  // the application's own domain
    EXPECT_EQ(settings.value("Last Version Check").toDateTime(), now);
}
