// Apple event handler objects answering events that arrive through the event loop, and the
// process list.
#include "../support/WindowFixtures.h"

#include "application/ProcessHelpers.h"
#include "application/TAppleEvent.h"
#include "errors/LastError.h"
#include "platform/AppleEvents.h"
#include "platform/Errors.h"

#include <vector>

namespace classlibtest {
namespace {

// Reads the direct parameter (a number) of each event it handles.
class TNumberEvent : public TAppleEvent {
public:
    OSErr HandleEvent(const AppleEvent* event, AppleEvent* reply) override
    {
        if (OSErr result = TAppleEvent::HandleEvent(event, reply))
            return result;
        SInt32 number = 0;
        fResults.push_back(GetParamPtr(keyDirectObject, typeSInt32, &number, sizeof number));
        fNumbers.push_back(number);
        return noErr;
    }
    std::vector<OSErr> fResults;
    std::vector<SInt32> fNumbers;
};

class AppleEventTest : public LibraryTest {
protected:
    static void SendNumber(AEEventID id, SInt32 number)
    {
        AppleEvent event;
        platform::MakeSelfAppleEvent(kCoreEventClass, id, &event);
        AEPutParamPtr(&event, keyDirectObject, typeSInt32, &number, sizeof number);
        AppleEvent reply;
        AEInitializeDesc(&reply);
        ASSERT_EQ(AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout,
                      nullptr, nullptr),
            noErr);
        AEDisposeDesc(&event);
    }
};

TEST_F(AppleEventTest, MakingTheObjectIsAllItTakesToAnswerTheEvent)
{
    auto* handler = new TNumberEvent;
    handler->Init(kCoreEventClass, FOUR_CHAR("pref"));
    SendNumber(FOUR_CHAR("pref"), 42);
    EXPECT_TRUE(handler->fNumbers.empty());
    Pump();
    ASSERT_EQ(handler->fNumbers, std::vector<SInt32>{42});
    EXPECT_EQ(handler->fResults, std::vector<OSErr>{noErr});
    EXPECT_EQ(gLastError, noErr);

    // Gone with the object: the next event is not handled, and nothing reaches freed memory.
    handler->Free();
    SendNumber(FOUR_CHAR("pref"), 43);
    Pump();
    EXPECT_EQ(gLastError, errAEEventNotHandled);
}

TEST_F(AppleEventTest, HighLevelEventsWaitWhileTheLoopRefusesThem)
{
    auto* handler = new TNumberEvent;
    handler->Init(kCoreEventClass, FOUR_CHAR("odoc"));
    gEventLoop->SetAcceptHighLevelEvents(false);
    SendNumber(FOUR_CHAR("odoc"), 7);
    Pump();
    EXPECT_TRUE(handler->fNumbers.empty());
    gEventLoop->SetAcceptHighLevelEvents(true);
    Pump();
    EXPECT_EQ(handler->fNumbers, std::vector<SInt32>{7});
    handler->Free();
}

TEST(SharedAppleEventHandler, AnswersNilHandleWithoutAnObject)
{
    AppleEvent event;
    AEInitializeDesc(&event);
    EXPECT_EQ(SharedAppleEventHandler(&event, nullptr, nullptr), nilHandleErr);
}

TEST_F(AppleEventTest, TheLoginWindowProcessIsFoundByName)
{
    ProcessSerialNumber loginWindow{};
    ASSERT_TRUE(FindLoginWindowProcess(&loginWindow));
    EXPECT_EQ(loginWindow.highLongOfPSN, kOtherProcessHigh);
    EXPECT_EQ(loginWindow.lowLongOfPSN, kLoginWindowProcessLow);
    // Walking to the end of the list is no error to report.
    EXPECT_TRUE(fDialogsShown.empty());
}

} // namespace
} // namespace classlibtest
