/*
 * Exercises the foundation services. The notification center is checked for delivery order,
 * observers that listen to every name, and removal, including removal during a delivery. User
 * defaults are checked so that a stored value hides a registered default and lands in QSettings.
 * The workspace's URL filter is checked through a test hook that records URLs instead of opening
 * them. The URL loader is checked to refuse addresses that are not web addresses.
 */
#include "BWClasses/BWNotificationCenter.h"
#include "BWClasses/BWURLLoader.h"
#include "BWClasses/BWUserDefaults.h"
#include "BWClasses/BWWorkspace.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSettings>
#include <QStringList>

TEST(NotificationCenter, DeliversByNameInOrderUntilRemoved)
{
    BWNotificationCenter* center = BWNotificationCenter::defaultCenter();
    QStringList seen;
    // addObserver returns an integer token; removeObserver takes that token later.
    int first = center->addObserver("A", [&](const QString& name, const void*) { seen << "1" + name; });
    // An empty name subscribes to every notification, and it is called in its place in
    // registration order among the named observers.
    int all = center->addObserver({}, [&](const QString& name, const void*) { seen << "*" + name; });
    int second = center->addObserver("A", [&](const QString& name, const void* object) {
        seen << "2" + name;
        // The object given to postNotificationName arrives unchanged as the observer's second
        // argument.
        EXPECT_EQ(object, &seen);
    });
    center->postNotificationName("A", &seen);
    center->postNotificationName("B", &seen);
    // "A" reaches all three observers in the order they were added; "B" reaches only the
    // catch-all.
    EXPECT_EQ(seen, (QStringList{"1A", "*A", "2A", "*B"}));
    center->removeObserver(first);
    center->removeObserver(all);
    center->removeObserver(second);
    seen.clear();
    // Posted without an object; once all three tokens are removed, nothing is recorded.
    center->postNotificationName("A");
    EXPECT_TRUE(seen.isEmpty());
}

TEST(NotificationCenter, AnObserverRemovedDuringDeliveryIsNotCalled)
{
    BWNotificationCenter* center = BWNotificationCenter::defaultCenter();
    int later = 0;
    int calls = 0;
    // later is captured by reference: it is still 0 when this lambda is made, but it holds the
    // second observer's token by the time the post delivers.
    int remover = center->addObserver("X", [&](const QString&, const void*) { center->removeObserver(later); });
    later = center->addObserver("X", [&](const QString&, const void*) { ++calls; });
    center->postNotificationName("X");
    // The first observer removes the second before the second's turn, and the same post then skips
    // it.
    EXPECT_EQ(calls, 0);
    center->removeObserver(remover);
}

TEST(UserDefaults, StoredValuesWinOverRegisteredOnesAndPersist)
{
    // These names select the settings domain that the QSettings reader below opens.
    QCoreApplication::setOrganizationName("Mirrorlane Tests");
    QCoreApplication::setApplicationName("Defaults");
    BWUserDefaults* defaults = BWUserDefaults::standardUserDefaults();
    const QDateTime registered = QDateTime::fromSecsSinceEpoch(1000);
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(2000);
    // Removing the value first keeps a value left over from an earlier run from deciding the
    // outcome.
    defaults->removeObjectForKey("Some Date");
    EXPECT_FALSE(defaults->objectForKey("Some Date").isValid());
    defaults->registerDefaults({{"Some Date", registered}});
    EXPECT_EQ(defaults->objectForKey("Some Date").toDateTime(), registered);
    defaults->setObject(stored, "Some Date");
    // synchronize must report success before a separate QSettings reader is expected to see the
    // value.
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_EQ(defaults->objectForKey("Some Date").toDateTime(), stored);
    // Kept in the application's own domain, where another reader finds it.
    QSettings settings("Mirrorlane Tests", "Defaults");
    EXPECT_EQ(settings.value("Some Date").toDateTime(), stored);
    defaults->removeObjectForKey("Some Date");
    // With the stored value gone, the registered default shows through again.
    EXPECT_EQ(defaults->objectForKey("Some Date").toDateTime(), registered);
}

TEST(Workspace, OpensOnlyWebAddresses)
{
    QList<QUrl> opened;
    // The hook records each URL the workspace decides to open.
    BWWorkspace::setTestHook([&](const QUrl& url) { opened << url; return true; });
    struct Case { const char* address; bool opens; } cases[] = {
        {"https://www.example.org/download", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/a?b=c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org/file", false},
        {"/usr/bin/xterm", false},
        {"example.org", false},
        {"http://", false},
        {"http:///path", false},
        {"", false},
        {"vnc://host", false},
    };
    // Only http and https addresses with a host are opened, whatever the letter case of the
    // scheme; for every other case the hook must stay uncalled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        EXPECT_EQ(BWWorkspace::openURL(c.address), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }
    // The hook captures the local list by reference, so it is cleared before that list goes out of
    // scope.
    BWWorkspace::setTestHook(nullptr);
}

TEST(URLLoader, RefusesWhatIsNotAWebAddress)
{
    EXPECT_FALSE(BWURLLoader::URLWithString("file:///tmp/versions.xml").isValid());
    EXPECT_FALSE(BWURLLoader::URLWithString("data:text/plain,hi").isValid());
    EXPECT_TRUE(BWURLLoader::URLWithString("https://example.org/versions.xml").isValid());
    // A file URL is refused with a null client, and the call returns false.
    EXPECT_FALSE(BWURLLoader::loadResourceDataNotifyingClient(QUrl("file:///etc/hosts"), nullptr, false));
}
