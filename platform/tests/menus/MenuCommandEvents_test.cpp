// The application menu's Preferences and Quit, chosen by their keys, arrive as Apple events
// whose handlers AEProcessAppleEvent runs.
#include "MenuFixture.h"

#include "platform/AppleEvents.h"
#include "platform/Errors.h"

using namespace menutest;

namespace {

OSErr CountEvent(const AppleEvent*, AppleEvent*, void* refCon)
{
    // The refCon is the loop's local counter, and noErr lets AEProcessAppleEvent report success.
    ++*static_cast<int*>(refCon);
    return noErr;
}

struct CommandCase {
    char key;
    AEEventID eventID;
};

TEST_F(MenuBarTest, TheQuitAndPreferencesKeysRunTheInstalledHandlers)
{
    // Preferences stays disabled otherwise, and ',' would post no event.
    EnableMenuCommand(nullptr, kHICommandPreferences);
    const CommandCase cases[] = {{'q', kAEQuitApplication}, {',', FOUR_CHAR("pref")}};
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.key);
        int handled = 0;
        ASSERT_EQ(AEInstallEventHandler(kCoreEventClass, c.eventID,
                      NewAEEventHandlerUPP(&CountEvent), &handled, false),
            noErr);
        EXPECT_EQ(MenuKey(c.key), 0);
        EventRecord e{};
        ASSERT_TRUE(GetNextEvent(highLevelEventMask, &e));
        EXPECT_EQ(AEProcessAppleEvent(&e), noErr);
        EXPECT_EQ(handled, 1);
        // Removed each round because the handler's refCon points at that iteration's local
        // counter.
        AERemoveEventHandler(kCoreEventClass, c.eventID, &CountEvent, false);
    }
}

} // namespace
