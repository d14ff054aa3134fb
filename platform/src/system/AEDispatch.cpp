// The handler tables, the queue of Apple events waiting to be handled, and sending.
#include "platform/AppleEvents.h"

#include "platform/Errors.h"
#include "system/LogindRequests.h"
#include "system/ProcessTable.h"

#include <deque>
#include <map>
#include <utility>

namespace {

// The procedure and reference constant as installed; the refcon is passed back to the procedure on
// each dispatch.
struct Handler {
    AEEventHandlerUPP proc;
    SRefCon refcon;
};

using HandlerTable = std::map<std::pair<AEEventClass, AEEventID>, Handler>;

// Installing again under the same class and ID overwrites the earlier handler without an error.
HandlerTable gApplicationHandlers;
HandlerTable gSystemHandlers;

// The sequence number ties this queued copy to the event record that announces it.
struct Pending {
    UInt32 sequence;
    AppleEvent event;
};

// Events whose announcing record was dropped from a full event queue are let go here too.
constexpr size_t kPendingCapacity = 256;
// Owns the duplicated descriptors; each is disposed when it is dispatched, dropped for capacity,
// or cleared by the reset.
std::deque<Pending> gPending;
// Incremented before each use, so the first posted event gets 1.
UInt32 gSequence = 0;

HandlerTable& TableOf(Boolean isSysHandler)
{
    return isSysHandler ? gSystemHandlers : gApplicationHandlers;
}

// The handler for the event: exact class and id first, then the wildcards; the application's
// table before the system's.
const Handler* FindHandler(AEEventClass eventClass, AEEventID eventID)
{
    // The whole application table is searched before the system table. An application handler for
    // (class, wildcard) therefore wins over an exact system handler for (class, id).
    const std::pair<AEEventClass, AEEventID> keys[] = {{eventClass, eventID},
        {eventClass, typeWildCard}, {typeWildCard, eventID}, {typeWildCard, typeWildCard}};
    for (HandlerTable* table : {&gApplicationHandlers, &gSystemHandlers})
        for (const auto& key : keys)
            if (auto it = table->find(key); it != table->end())
                return &it->second;
    return nullptr;
}

OSErr ClassAndID(const AppleEvent* event, AEEventClass* eventClass, AEEventID* eventID)
{
    if (OSErr err = AEGetAttributePtr(event, keyEventClassAttr, typeType, nullptr, eventClass,
            sizeof *eventClass, nullptr))
        return err;
    return AEGetAttributePtr(event, keyEventIDAttr, typeType, nullptr, eventID, sizeof *eventID,
        nullptr);
}

// Runs the handler with a fresh reply when the caller gave none; an error the handler returns
// is put in the reply as its error number when the reply has none.
OSErr Dispatch(const AppleEvent* event, AppleEvent* reply)
{
    AEEventClass eventClass = 0;
    AEEventID eventID = 0;
    if (OSErr err = ClassAndID(event, &eventClass, &eventID))
        return err;
    const Handler* found = FindHandler(eventClass, eventID);
    if (!found)
        return errAEEventNotHandled;
    Handler handler = *found;   // the handler may change the table
    AppleEvent ownReply;
    AppleEvent* target = reply ? reply : &ownReply;
    // A reply of class kCoreEventClass and ID kAEAnswer is built before the handler runs, so the
    // handler always has a reply to fill in.
    if (OSErr err = AECreateAppleEvent(kCoreEventClass, kAEAnswer, nullptr, 0, 0, target))
        return err;
    OSErr result = handler.proc(event, target, handler.refcon);
    if (result != noErr) {
        Size size = 0;
        // A nonzero result here means the handler set no error number of its own, so its result is
        // stored in the reply as a 16-bit integer.
        if (AEGetParamPtr(target, keyErrorNumber, typeWildCard, nullptr, nullptr, 0, &size))
            AEPutParamPtr(target, keyErrorNumber, typeSInt16, &result, sizeof result);
    }
    // Only a reply made here is disposed; a reply the caller passed in is left for the caller.
    if (!reply)
        AEDisposeDesc(&ownReply);
    return result;
}

} // namespace

AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc)
{
    return proc;
}

void DisposeAEEventHandlerUPP(AEEventHandlerUPP) {}

OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
    SRefCon handlerRefcon, Boolean isSysHandler)
{
    if (!handler)
        return paramErr;
    TableOf(isSysHandler)[{eventClass, eventID}] = {handler, handlerRefcon};
    return noErr;
}

OSErr AERemoveEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
    Boolean isSysHandler)
{
    HandlerTable& table = TableOf(isSysHandler);
    auto it = table.find({eventClass, eventID});
    if (it == table.end() || (handler && it->second.proc != handler))
        return errAEHandlerNotFound;
    table.erase(it);
    return noErr;
}

OSErr AEGetEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP* handler,
    SRefCon* handlerRefcon, Boolean isSysHandler)
{
    HandlerTable& table = TableOf(isSysHandler);
    auto it = table.find({eventClass, eventID});
    if (it == table.end())
        return errAEHandlerNotFound;
    if (handler)
        *handler = it->second.proc;
    if (handlerRefcon)
        *handlerRefcon = it->second.refcon;
    return noErr;
}

OSErr AEProcessAppleEvent(const EventRecord* event)
{
    if (!event || event->what != kHighLevelEvent)
        return errAENotAppleEvent;
    // The upper 32 bits of message carry the sequence that PostAppleEvent stored: a message built
    // from sequence 7 gives 7 here.
    const UInt32 sequence = UInt32(UInt64(event->message) >> 32);
    for (auto it = gPending.begin(); it != gPending.end(); ++it) {
        if (it->sequence != sequence)
            continue;
        AppleEvent appleEvent = it->event;
        gPending.erase(it);   // taken out first: the handler may run the event loop
        OSErr result = Dispatch(&appleEvent, nullptr);
        AEDisposeDesc(&appleEvent);
        return result;
    }
    // No queued event carries this sequence, for example because it was dropped when the queue was
    // full, so the record is not treated as an Apple event.
    return errAENotAppleEvent;
}

OSErr AESend(const AppleEvent* event, AppleEvent* reply, AESendMode sendMode, AESendPriority,
    SInt32, AEIdleUPP, AEFilterUPP)
{
    if (!event)
        return paramErr;
    if (event->descriptorType != typeAppleEvent)
        return errAENotAppleEvent;
    if (reply)
        AEInitializeDesc(reply);
    // The low two bits of sendMode select the reply mode, and 0 is not one of them.
    const SInt32 replyMode = sendMode & 0x3;
    if (replyMode == 0)
        return errAEUnknownSendMode;
    AEAddressDesc address;
    if (OSErr err = AEGetAttributeDesc(event, keyAddressAttr, typeWildCard, &address))
        return err == errAEDescNotFound ? OSErr(errAEUnknownAddressType) : err;
    OSErr addressError = noErr;
    processes::Known target = processes::AddressedProcess(&address, &addressError);
    AEDisposeDesc(&address);
    if (addressError)
        return addressError;
    AEEventClass eventClass = 0;
    AEEventID eventID = 0;
    if (OSErr err = ClassAndID(event, &eventClass, &eventID))
        return err;
    switch (target) {
    case processes::Known::kSelf:
        if (replyMode == kAEWaitReply)
            return Dispatch(event, reply) == errAEEventNotHandled ? errAEEventNotHandled : noErr;
        // A send that does not wait goes into the queue and is handled later, when the event loop
        // passes its record to AEProcessAppleEvent.
        return platform::PostAppleEvent(event);
    case processes::Known::kLoginWindow:
        // Only core-class events for which logind::RequestForEvent returns true are handled for
        // the login window.
        if (eventClass == kCoreEventClass && logind::RequestForEvent(eventID))
            return noErr;
        return errAEEventNotHandled;
    case processes::Known::kFinder:
    case processes::Known::kOtherApplication:
        // Events for the Finder or other applications are not delivered.
        return errAEEventNotHandled;
    case processes::Known::kNone:
        break;
    }
    return procNotFound;
}

namespace platform {

// Queues a duplicate of the event so that the caller keeps and may dispose its own, then posts a
// high-level event record that points to the duplicate by its sequence.
OSErr PostAppleEvent(const AppleEvent* event)
{
    AEEventClass eventClass = 0;
    AEEventID eventID = 0;
    if (OSErr err = ClassAndID(event, &eventClass, &eventID))
        return err;
    Pending pending{++gSequence, {}};
    if (OSErr err = AEDuplicateDesc(event, &pending.event))
        return err;
    // At capacity the oldest event is disposed and dropped; its record, if still waiting, then
    // finds nothing in AEProcessAppleEvent.
    if (gPending.size() >= kPendingCapacity) {
        AEDisposeDesc(&gPending.front().event);
        gPending.pop_front();
    }
    gPending.push_back(pending);
    EventRecord record{};
    record.what = kHighLevelEvent;
    // The sequence goes in the upper bits and the class in the lower 32 bits. The ID is split
    // across where: its high 16 bits in v and its low 16 bits in h.
    record.message = (static_cast<unsigned long>(pending.sequence) << 32) | eventClass;
    record.where.v = SInt16(eventID >> 16);
    record.where.h = SInt16(eventID & 0xFFFF);
    record.when = TickCount();
    return PostEventRecord(record);
}

OSErr MakeSelfAppleEvent(AEEventClass eventClass, AEEventID eventID, AppleEvent* result)
{
    // A serial number of {0, kCurrentProcess} addresses the running process itself.
    ProcessSerialNumber self = {0, kCurrentProcess};
    AEAddressDesc address;
    if (OSErr err = AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &address))
        return err;
    OSErr err = AECreateAppleEvent(eventClass, eventID, &address, kAutoGenerateReturnID,
        kAnyTransactionID, result);
    // The address descriptor is disposed here once AECreateAppleEvent has returned.
    AEDisposeDesc(&address);
    return err;
}

size_t PendingAppleEventCount()
{
    return gPending.size();
}

bool HasPendingAppleEvent(AEEventClass eventClass, AEEventID eventID)
{
    for (const Pending& pending : gPending) {
        AEEventClass pendingClass = 0;
        AEEventID pendingID = 0;
        // Queued events whose class and ID cannot be read are skipped rather than treated as a
        // match.
        if (ClassAndID(&pending.event, &pendingClass, &pendingID) == noErr
            && pendingClass == eventClass && pendingID == eventID)
            return true;
    }
    return false;
}

void ResetAppleEventsForTesting()
{
    // Queued copies are disposed before the queue is cleared; gSequence keeps counting from where
    // it was.
    for (Pending& pending : gPending)
        AEDisposeDesc(&pending.event);
    gPending.clear();
    gApplicationHandlers.clear();
    gSystemHandlers.clear();
}

} // namespace platform
