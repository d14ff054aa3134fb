// The Apple Event Manager: descriptors, lists, parameters, handlers and delivery through the
// event queue.
#include "platform/AppleEvents.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Processes.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Resets the Apple Event state and empties the event queue both before and after each test. This
// keeps handlers and queued events from one test out of the next.
class AppleEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ResetAppleEventsForTesting();
        FlushEvents(everyEvent, 0);
    }
    void TearDown() override
    {
        platform::ResetAppleEventsForTesting();
        FlushEvents(everyEvent, 0);
    }
};

// What RecordingHandler saw: one event ID and one direct-object item count per call. result is
// what the handler returns, so a test can make a handler fail on purpose.
struct Seen {
    std::vector<AEEventID> ids;
    std::vector<long> counts;
    OSErr result = noErr;
};

// Reads the event ID attribute as typeType. It returns 0 if the attribute cannot be read, because
// the call's error is ignored.
AEEventID EventIDOf(const AppleEvent* event)
{
    AEEventID id = 0;
    AEGetAttributePtr(event, keyEventIDAttr, typeType, nullptr, &id, sizeof id, nullptr);
    return id;
}

// The refcon is the Seen to record into. The count is -1 when the direct object cannot be had as a
// list, so a missing parameter and an empty list stay distinguishable.
OSErr RecordingHandler(const AppleEvent* event, AppleEvent*, void* refcon)
{
    auto* seen = static_cast<Seen*>(refcon);
    seen->ids.push_back(EventIDOf(event));
    AEDescList list;
    long count = -1;
    if (AEGetParamDesc(event, keyDirectObject, typeAEList, &list) == noErr) {
        AECountItems(&list, &count);
        AEDisposeDesc(&list);
    }
    seen->counts.push_back(count);
    return seen->result;
}

} // namespace

TEST_F(AppleEventsTest, ListsAppendReplaceAndReadItemsBack)
{
    AEDescList list;
    ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    SInt32 a = 7, b = -3;
    const char text[] = "hello";
    // Index 0 appends. Index 2 on a one-item list is count + 1, which also appends.
    EXPECT_EQ(AEPutPtr(&list, 0, typeSInt32, &a, sizeof a), noErr);
    EXPECT_EQ(AEPutPtr(&list, 2, typeChar, text, 5), noErr);
    EXPECT_EQ(AEPutPtr(&list, 1, typeSInt32, &b, sizeof b), noErr);   // replaces item 1
    // Index 5 on a two-item list is beyond count + 1, so nothing is added and the count stays 2.
    EXPECT_EQ(AEPutPtr(&list, 5, typeSInt32, &b, sizeof b), errAEIllegalIndex);
    long count = 0;
    ASSERT_EQ(AECountItems(&list, &count), noErr);
    EXPECT_EQ(count, 2);

    SInt16 small = 0;
    DescType type = 0;
    Size size = 0;
    // The SInt32 -3 is coerced to the requested typeSInt16, so type and size report the coerced
    // item (typeSInt16, 2 bytes), not the stored 4-byte one.
    EXPECT_EQ(AEGetNthPtr(&list, 1, typeSInt16, nullptr, &type, &small, sizeof small, &size), noErr);
    EXPECT_EQ(small, -3);
    EXPECT_EQ(type, typeSInt16);
    EXPECT_EQ(size, 2);

    char buffer[3] = {};
    EXPECT_EQ(AEGetNthPtr(&list, 2, typeWildCard, nullptr, &type, buffer, sizeof buffer, &size),
        noErr);
    EXPECT_EQ(type, typeChar);
    EXPECT_EQ(size, 5);   // the full size, though only 3 bytes were copied
    EXPECT_EQ(std::string(buffer, 3), "hel");

    // Five characters of typeChar cannot become an SInt32. Indexes 0 and 3 fall outside the list's
    // 1..2 range.
    EXPECT_EQ(AEGetNthPtr(&list, 2, typeSInt32, nullptr, &type, &a, sizeof a, &size),
        errAECoercionFail);
    EXPECT_EQ(AEGetNthPtr(&list, 0, typeWildCard, nullptr, &type, &a, sizeof a, &size),
        errAEIllegalIndex);
    EXPECT_EQ(AEGetNthPtr(&list, 3, typeWildCard, nullptr, &type, &a, sizeof a, &size),
        errAEIllegalIndex);
    EXPECT_EQ(AEDeleteItem(&list, 1), noErr);
    AECountItems(&list, &count);
    EXPECT_EQ(count, 1);
    AEDisposeDesc(&list);
    // Disposing resets the descriptor to a null one with no data handle, so a second dispose finds
    // nothing to free.
    EXPECT_EQ(list.descriptorType, typeNull);
    EXPECT_EQ(list.dataHandle, nullptr);
}

TEST_F(AppleEventsTest, IntegerThatDoesNotFitASixteenBitItemIsACoercionFailure)
{
    AEDescList list;
    AECreateList(nullptr, 0, false, &list);
    // 70000 is above 32767, the largest SInt16, so the narrowing coercion fails instead of
    // truncating.
    SInt32 big = 70000;
    AEPutPtr(&list, 0, typeSInt32, &big, sizeof big);
    SInt16 small = 0;
    EXPECT_EQ(AEGetNthPtr(&list, 1, typeSInt16, nullptr, nullptr, &small, 2, nullptr),
        errAECoercionFail);
    AEDisposeDesc(&list);
}

TEST_F(AppleEventsTest, NestedListsSurviveAsItems)
{
    AEDescList inner, outer, back;
    AECreateList(nullptr, 0, false, &inner);
    AECreateList(nullptr, 0, false, &outer);
    SInt32 v = 42;
    AEPutPtr(&inner, 0, typeSInt32, &v, sizeof v);
    AEPutPtr(&inner, 0, typeSInt32, &v, sizeof v);
    ASSERT_EQ(AEPutDesc(&outer, 0, &inner), noErr);
    // The inner list comes back whole as a typeAEList item with its own two items, not flattened
    // into the outer list.
    ASSERT_EQ(AEGetNthDesc(&outer, 1, typeWildCard, nullptr, &back), noErr);
    long count = 0;
    EXPECT_EQ(back.descriptorType, typeAEList);
    EXPECT_EQ(AECountItems(&back, &count), noErr);
    EXPECT_EQ(count, 2);
    SInt32 item = 0;
    EXPECT_EQ(AEGetNthPtr(&back, 2, typeSInt32, nullptr, nullptr, &item, 4, nullptr), noErr);
    EXPECT_EQ(item, 42);
    for (AEDesc* d : {&inner, &outer, &back})
        AEDisposeDesc(d);
}

TEST_F(AppleEventsTest, DamagedListBlockIsCorruptDataNotAReadPastItsEnd)
{
    // An item header that claims more data than the block holds.
    UInt32 words[4] = {0, typeSInt32, 0, 1000};
    AEDesc list;
    ASSERT_EQ(AECreateDesc(typeAEList, words, sizeof words, &list), noErr);
    long count = 0;
    EXPECT_EQ(AECountItems(&list, &count), errAECorruptData);
    AEDisposeDesc(&list);
    // Seven bytes are too short to be an Apple Event block, so reading any parameter reports
    // corrupt data.
    char half[7] = {};
    ASSERT_EQ(AECreateDesc(typeAppleEvent, half, sizeof half, &list), noErr);
    EXPECT_EQ(AEGetParamPtr(&list, keyDirectObject, typeWildCard, nullptr, nullptr, 0, nullptr),
        errAECorruptData);
    AEDisposeDesc(&list);
}

TEST_F(AppleEventsTest, ParametersAttributesAndTheMissedKeyword)
{
    AppleEvent event;
    ASSERT_EQ(platform::MakeSelfAppleEvent(kCoreEventClass, kAEOpenDocuments, &event), noErr);
    AEEventClass eventClass = 0;
    EXPECT_EQ(AEGetAttributePtr(&event, keyEventClassAttr, typeType, nullptr, &eventClass, 4,
                  nullptr), noErr);
    EXPECT_EQ(eventClass, kCoreEventClass);
    EXPECT_EQ(EventIDOf(&event), kAEOpenDocuments);

    // No parameters: nothing is missed.
    AEKeyword missed = 0;
    // keyMissedKeywordAttr names a parameter that has been put but not yet read. With no
    // parameters it is absent. After the put it names keyDirectObject, and after the read it is
    // absent again.
    EXPECT_EQ(AEGetAttributePtr(&event, keyMissedKeywordAttr, typeWildCard, nullptr, &missed, 4,
                  nullptr), errAEDescNotFound);
    SInt32 value = 5;
    AEPutParamPtr(&event, keyDirectObject, typeSInt32, &value, sizeof value);
    EXPECT_EQ(AEGetAttributePtr(&event, keyMissedKeywordAttr, typeWildCard, nullptr, &missed, 4,
                  nullptr), noErr);
    EXPECT_EQ(missed, keyDirectObject);
    SInt32 read = 0;
    EXPECT_EQ(AEGetParamPtr(&event, keyDirectObject, typeSInt32, nullptr, &read, 4, nullptr),
        noErr);
    EXPECT_EQ(read, 5);
    EXPECT_EQ(AEGetAttributePtr(&event, keyMissedKeywordAttr, typeWildCard, nullptr, &missed, 4,
                  nullptr), errAEDescNotFound);
    EXPECT_EQ(AEGetParamPtr(&event, keyErrorNumber, typeWildCard, nullptr, &read, 4, nullptr),
        errAEDescNotFound);

    // A single parameter asked for as a list becomes a list of one.
    AEDescList list;
    // The direct object is a single SInt32, and asking for it as typeAEList wraps it in a one-item
    // list.
    ASSERT_EQ(AEGetParamDesc(&event, keyDirectObject, typeAEList, &list), noErr);
    long count = 0;
    AECountItems(&list, &count);
    EXPECT_EQ(count, 1);
    AEDisposeDesc(&list);
    AEDisposeDesc(&event);
}

TEST_F(AppleEventsTest, DocumentListCarriesItemSpecifications)
{
    testsupport::TempDir dir;
    auto path = dir.WriteFile("Set one", "x");
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    FSSpec spec;
    ASSERT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);

    AEDescList documents;
    AECreateList(nullptr, 0, false, &documents);
    // One item is stored as an FSSpec and one as an FSRef. The loop requires both to read back as
    // a typeFSS of full size naming the same volume, parent and file name.
    AEPutPtr(&documents, 0, typeFSS, &spec, sizeof spec);
    AEPutPtr(&documents, 0, typeFSRef, &ref, sizeof ref);   // converted when read as typeFSS
    for (long i = 1; i <= 2; ++i) {
        FSSpec back{};
        DescType type = 0;
        Size size = 0;
        ASSERT_EQ(AEGetNthPtr(&documents, i, typeFSS, nullptr, &type, &back, sizeof back, &size),
            noErr);
        EXPECT_EQ(type, typeFSS);
        EXPECT_EQ(size, Size(sizeof(FSSpec)));
        EXPECT_EQ(back.vRefNum, spec.vRefNum);
        EXPECT_EQ(back.parID, spec.parID);
        // Compares the length byte plus that many name bytes of the Pascal name.
        EXPECT_EQ(std::memcmp(back.name, spec.name, spec.name[0] + 1), 0);
    }
    AEDisposeDesc(&documents);
}

TEST_F(AppleEventsTest, QueuedEventReachesItsHandlerThroughTheEventQueue)
{
    Seen seen;
    ASSERT_EQ(AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments, RecordingHandler, &seen,
                  false), noErr);
    AppleEvent event;
    platform::MakeSelfAppleEvent(kCoreEventClass, kAEOpenDocuments, &event);
    AEDescList documents;
    AECreateList(nullptr, 0, false, &documents);
    SInt32 v = 1;
    AEPutPtr(&documents, 0, typeSInt32, &v, sizeof v);
    AEPutPtr(&documents, 0, typeSInt32, &v, sizeof v);
    AEPutParamDesc(&event, keyDirectObject, &documents);
    AppleEvent reply;
    // With kAENoReply the event is only queued. The reply is a null descriptor, and the handler
    // has not run yet.
    ASSERT_EQ(AESend(&event, &reply, kAENoReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                  nullptr), noErr);
    AEDisposeDesc(&event);
    AEDisposeDesc(&documents);
    EXPECT_EQ(reply.descriptorType, typeNull);
    EXPECT_TRUE(seen.ids.empty());   // nothing runs before the event loop takes the event

    EventRecord record;
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &record));
    EXPECT_EQ(record.what, kHighLevelEvent);
    EXPECT_EQ(UInt32(record.message), kCoreEventClass);
    // A high-level event record carries the event class in message and the event ID split across
    // where: the high 16 bits in v and the low 16 in h.
    EXPECT_EQ((UInt32(UInt16(record.where.v)) << 16) | UInt16(record.where.h), kAEOpenDocuments);
    EXPECT_EQ(AEProcessAppleEvent(&record), noErr);
    ASSERT_EQ(seen.ids.size(), 1u);
    EXPECT_EQ(seen.counts[0], 2);
    EXPECT_EQ(platform::PendingAppleEventCount(), 0u);
    // The same record a second time announces nothing.
    EXPECT_EQ(AEProcessAppleEvent(&record), errAENotAppleEvent);
}

TEST_F(AppleEventsTest, HandlerLookupAndRemoval)
{
    Seen app, system;
    AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, RecordingHandler, &app, false);
    // A wildcard handler in the system table catches events with no application-table handler.
    // Here that is kAEShowPreferences, while quit goes to the application handler.
    AEInstallEventHandler(kCoreEventClass, typeWildCard, RecordingHandler, &system, true);
    app.result = userCanceledErr;

    AppleEvent quit, pref, reply;
    platform::MakeSelfAppleEvent(kCoreEventClass, kAEQuitApplication, &quit);
    platform::MakeSelfAppleEvent(kCoreEventClass, kAEShowPreferences, &pref);
    // Waiting for the reply runs the handler at once; its error comes back in the reply.
    ASSERT_EQ(AESend(&quit, &reply, kAEWaitReply, 0, kAEDefaultTimeout, nullptr, nullptr), noErr);
    SInt16 error = 0;
    EXPECT_EQ(AEGetParamPtr(&reply, keyErrorNumber, typeSInt16, nullptr, &error, 2, nullptr),
        noErr);
    EXPECT_EQ(error, userCanceledErr);
    AEDisposeDesc(&reply);
    EXPECT_EQ(AESend(&pref, &reply, kAEWaitReply, 0, kAEDefaultTimeout, nullptr, nullptr), noErr);
    AEDisposeDesc(&reply);
    EXPECT_EQ(app.ids, std::vector<AEEventID>{kAEQuitApplication});
    EXPECT_EQ(system.ids, std::vector<AEEventID>{kAEShowPreferences});

    AEEventHandlerUPP proc = nullptr;
    SRefCon refcon = nullptr;
    EXPECT_EQ(AEGetEventHandler(kCoreEventClass, kAEQuitApplication, &proc, &refcon, false), noErr);
    EXPECT_EQ(refcon, &app);
    EXPECT_EQ(AERemoveEventHandler(kCoreEventClass, kAEQuitApplication, RecordingHandler, false),
        noErr);
    EXPECT_EQ(AERemoveEventHandler(kCoreEventClass, kAEQuitApplication, RecordingHandler, false),
        errAEHandlerNotFound);
    // Removes the system wildcard handler. With both handlers gone, quit is no longer handled.
    AERemoveEventHandler(kCoreEventClass, typeWildCard, nullptr, true);
    EXPECT_EQ(AESend(&quit, &reply, kAEWaitReply, 0, kAEDefaultTimeout, nullptr, nullptr),
        errAEEventNotHandled);

    // Queued with no handler: processing reports it, and the event is gone.
    EXPECT_EQ(AESend(&quit, nullptr, kAENoReply, 0, kAEDefaultTimeout, nullptr, nullptr), noErr);
    EventRecord record;
    ASSERT_TRUE(GetNextEvent(highLevelEventMask, &record));
    EXPECT_EQ(AEProcessAppleEvent(&record), errAEEventNotHandled);
    EXPECT_EQ(platform::PendingAppleEventCount(), 0u);
    AEDisposeDesc(&quit);
    AEDisposeDesc(&pref);
}

TEST_F(AppleEventsTest, AddressesThatNameNoProcess)
{
    struct Case {
        DescType type;
        std::vector<char> data;
        OSErr expected;
    };
    // nobody's serial number names no running process. The Finder's number is accepted as an
    // address, but no handler takes the event, so it fails with errAEEventNotHandled.
    ProcessSerialNumber nobody = {0, 999999999};
    ProcessSerialNumber finder = {kOtherProcessHigh, kFinderProcessLow};
    SInt32 pid = 1;
    auto bytes = [](const auto& v) {
        const char* p = reinterpret_cast<const char*>(&v);
        return std::vector<char>(p, p + sizeof v);
    };
    const Case cases[] = {
        {typeProcessSerialNumber, bytes(nobody), procNotFound},
        {typeProcessSerialNumber, bytes(finder), errAEEventNotHandled},
        {typeKernelProcessID, bytes(pid), procNotFound},
        {typeProcessSerialNumber, {1, 2, 3}, errAEUnknownAddressType},
        {typeChar, {'x'}, errAEUnknownAddressType},
    };
    for (const Case& c : cases) {
        AEAddressDesc address;
        AECreateDesc(c.type, c.data.data(), Size(c.data.size()), &address);
        AppleEvent event;
        AECreateAppleEvent(kCoreEventClass, kAEOpenApplication, &address, -1, 0, &event);
        EXPECT_EQ(AESend(&event, nullptr, kAENoReply, 0, -1, nullptr, nullptr), c.expected);
        AEDisposeDesc(&event);
        AEDisposeDesc(&address);
    }
    AppleEvent unaddressed;
    AECreateAppleEvent(kCoreEventClass, kAEOpenApplication, nullptr, -1, 0, &unaddressed);
    // An event created without an address cannot be sent.
    EXPECT_EQ(AESend(&unaddressed, nullptr, kAENoReply, 0, -1, nullptr, nullptr),
        errAEUnknownAddressType);
    AEDisposeDesc(&unaddressed);
    // None of the refused sends left an event in the queue.
    EXPECT_EQ(platform::PendingAppleEventCount(), 0u);
}
