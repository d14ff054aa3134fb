// The Apple Event Manager: descriptors, lists, records and Apple events held in relocatable
// blocks, a handler table, and the delivery of events through the event queue.
//
// An event sent to this process (AESend, or the layer's own launch, second-launch, signal and
// session events) waits in a queue of pending Apple events and is announced by a high-level
// event record in the Event Manager's queue: its message holds the event class in the low 32
// bits and a sequence number above them, its `where` the event id (v the high half, h the low
// half). AEProcessAppleEvent with that record finds the pending event and calls the handler
// installed for its class and id.
//
// Descriptors live in this process only: their data is native-endian and a list item of type
// typeFSS holds an FSSpec as this process lays it out.
#pragma once

#include "platform/Events.h"
#include "platform/FilesTypes.h"
#include "platform/Types.h"

using DescType = FourCharCode;
using AEKeyword = FourCharCode;
using AEEventClass = FourCharCode;
using AEEventID = FourCharCode;
using AESendMode = SInt32;
using AESendPriority = SInt16;
using AEReturnID = SInt16;
using AETransactionID = SInt32;
using AEDataStorage = Handle;
using SRefCon = void*;

struct AEDesc {
    DescType descriptorType;
    AEDataStorage dataHandle;
};
using AEDescList = AEDesc;
using AERecord = AEDesc;
using AEAddressDesc = AEDesc;
using AppleEvent = AEDesc;

enum : DescType {
    typeNull = FOUR_CHAR("null"),
    typeWildCard = FOUR_CHAR("****"),
    typeAEList = FOUR_CHAR("list"),
    typeAERecord = FOUR_CHAR("reco"),
    typeAppleEvent = FOUR_CHAR("aevt"),
    typeBoolean = FOUR_CHAR("bool"),
    typeSInt16 = FOUR_CHAR("shor"),
    typeSInt32 = FOUR_CHAR("long"),
    typeType = FOUR_CHAR("type"),
    typeKeyword = FOUR_CHAR("keyw"),
    typeEnumerated = FOUR_CHAR("enum"),
    typeChar = FOUR_CHAR("TEXT"),
    typeUTF8Text = FOUR_CHAR("utf8"),
    typeFSS = FOUR_CHAR("fss "),
    typeFSRef = FOUR_CHAR("fsrf"),
    typeProcessSerialNumber = FOUR_CHAR("psn "),
    typeKernelProcessID = FOUR_CHAR("kpid"),
    typeApplSignature = FOUR_CHAR("sign"),
};

enum : AEKeyword {
    keyDirectObject = FOUR_CHAR("----"),
    keyErrorNumber = FOUR_CHAR("errn"),
    keyErrorString = FOUR_CHAR("errs"),
    keyEventClassAttr = FOUR_CHAR("evcl"),
    keyEventIDAttr = FOUR_CHAR("evid"),
    keyAddressAttr = FOUR_CHAR("addr"),
    keyReturnIDAttr = FOUR_CHAR("rtid"),
    keyTransactionIDAttr = FOUR_CHAR("tran"),
    keyMissedKeywordAttr = FOUR_CHAR("miss"),
};

enum : AEEventClass {
    kCoreEventClass = FOUR_CHAR("aevt"),
    kAppearanceEventClass = FOUR_CHAR("appr"),
};

enum : AEEventID {
    kAEOpenApplication = FOUR_CHAR("oapp"),
    kAEReopenApplication = FOUR_CHAR("rapp"),
    kAEOpenDocuments = FOUR_CHAR("odoc"),
    kAEPrintDocuments = FOUR_CHAR("pdoc"),
    kAEQuitApplication = FOUR_CHAR("quit"),
    kAEShowPreferences = FOUR_CHAR("pref"),
    kAEAnswer = FOUR_CHAR("ansr"),
    kAEAppearanceChanged = FOUR_CHAR("thme"),
    kAELogOut = FOUR_CHAR("logo"),
    kAEReallyLogOut = FOUR_CHAR("rlgo"),
    kAESleep = FOUR_CHAR("slep"),
    kAEShutDown = FOUR_CHAR("shut"),
    kAERestart = FOUR_CHAR("rest"),
};

// Send modes: one reply mode, one interaction level, optional flags.
enum : AESendMode {
    kAENoReply = 0x00000001,
    kAEQueueReply = 0x00000002,
    kAEWaitReply = 0x00000003,
    kAENeverInteract = 0x00000010,
    kAECanInteract = 0x00000020,
    kAEAlwaysInteract = 0x00000030,
    kAECanSwitchLayer = 0x00000040,
    kAEDontReconnect = 0x00000080,
};

enum : AESendPriority { kAENormalPriority = 0, kAEHighPriority = 1 };
enum : SInt32 { kAEDefaultTimeout = -1, kNoTimeOut = -2 };
enum : AEReturnID { kAutoGenerateReturnID = -1 };
enum : AETransactionID { kAnyTransactionID = 0 };

using AEEventHandlerProcPtr = OSErr (*)(const AppleEvent* event, AppleEvent* reply,
    void* handlerRefcon);
using AEEventHandlerUPP = AEEventHandlerProcPtr;
using AEIdleUPP = Boolean (*)(EventRecord* event, SInt32* sleepTime, RgnHandle* mouseRgn);
using AEFilterUPP = Boolean (*)(EventRecord* event, SInt32 returnID, SInt32 transactionID,
    const AEAddressDesc* sender);

// Routine descriptors: on this platform the procedure itself.
AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc);
void DisposeAEEventHandlerUPP(AEEventHandlerUPP upp);

// Descriptors. A null descriptor has typeNull and no data; disposing of it is harmless.
void AEInitializeDesc(AEDesc* desc);
OSErr AECreateDesc(DescType typeCode, const void* dataPtr, Size dataSize, AEDesc* result);
OSErr AEDisposeDesc(AEDesc* desc);
OSErr AEDuplicateDesc(const AEDesc* desc, AEDesc* result);
Size AEGetDescDataSize(const AEDesc* desc);
OSErr AEGetDescData(const AEDesc* desc, void* dataPtr, Size maximumSize);
// Converts a descriptor to another type (see AEGetNthPtr for the conversions this layer makes).
OSErr AECoerceDesc(const AEDesc* desc, DescType toType, AEDesc* result);

// Lists and records. Items are numbered from 1; AEPutPtr and AEPutDesc with index 0 or one past
// the end append, with an existing index replace.
OSErr AECreateList(const void* factoringPtr, Size factoredSize, Boolean isRecord,
    AEDescList* resultList);
OSErr AECountItems(const AEDescList* list, long* count);
OSErr AEPutPtr(AEDescList* list, long index, DescType typeCode, const void* dataPtr,
    Size dataSize);
OSErr AEPutDesc(AEDescList* list, long index, const AEDesc* desc);
// Copies item `index` converted to `desiredType` (typeWildCard: as it is) into the buffer,
// at most maximumSize bytes; *actualSize gets the item's full size. Conversions: between
// typeSInt16 and typeSInt32 (when the value fits), between typeChar and typeUTF8Text, between
// typeFSRef and typeFSS; any other mismatch is errAECoercionFail.
OSErr AEGetNthPtr(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetNthDesc(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword,
    AEDesc* result);
OSErr AEDeleteItem(AEDescList* list, long index);

// Keyed items of records and parameters of Apple events.
OSErr AEPutKeyPtr(AERecord* record, AEKeyword keyword, DescType typeCode, const void* dataPtr,
    Size dataSize);
OSErr AEPutKeyDesc(AERecord* record, AEKeyword keyword, const AEDesc* desc);
OSErr AEGetKeyPtr(const AERecord* record, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetKeyDesc(const AERecord* record, AEKeyword keyword, DescType desiredType,
    AEDesc* result);
OSErr AEPutParamPtr(AppleEvent* event, AEKeyword keyword, DescType typeCode, const void* dataPtr,
    Size dataSize);
OSErr AEPutParamDesc(AppleEvent* event, AEKeyword keyword, const AEDesc* desc);
OSErr AEGetParamPtr(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    AEDesc* result);
OSErr AEDeleteParam(AppleEvent* event, AEKeyword keyword);

// Attributes. keyMissedKeywordAttr names (typeKeyword) the first parameter that no
// AEGetParamPtr or AEGetParamDesc has read yet, or is errAEDescNotFound when all were read.
OSErr AEPutAttributePtr(AppleEvent* event, AEKeyword keyword, DescType typeCode,
    const void* dataPtr, Size dataSize);
OSErr AEPutAttributeDesc(AppleEvent* event, AEKeyword keyword, const AEDesc* desc);
OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    DescType* typeCode, void* dataPtr, Size maximumSize, Size* actualSize);
OSErr AEGetAttributeDesc(const AppleEvent* event, AEKeyword keyword, DescType desiredType,
    AEDesc* result);

OSErr AECreateAppleEvent(AEEventClass eventClass, AEEventID eventID, const AEAddressDesc* target,
    AEReturnID returnID, AETransactionID transactionID, AppleEvent* result);

// Sends an event. Addressed to this process (its serial number, kCurrentProcess or its process
// id): with kAEWaitReply the handler runs at once and fills the reply; otherwise the event is
// queued for AEProcessAppleEvent. Addressed to the login window process (Processes.h): the
// core events rlgo, slep, shut and rest become requests to systemd-logind, sent without
// waiting (failures are logged, the call succeeds). Addressed to the Finder: errAEEventNotHandled.
// Any other address: procNotFound. The reply is a null descriptor unless a handler filled it.
OSErr AESend(const AppleEvent* event, AppleEvent* reply, AESendMode sendMode,
    AESendPriority priority, SInt32 timeOutInTicks, AEIdleUPP idleProc, AEFilterUPP filterProc);

// The handler table. System handlers are kept in a table of their own and answer events the
// application table has no handler for. Installing for an installed class and id replaces.
OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
    SRefCon handlerRefcon, Boolean isSysHandler);
OSErr AERemoveEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler,
    Boolean isSysHandler);
OSErr AEGetEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP* handler,
    SRefCon* handlerRefcon, Boolean isSysHandler);

// Handles the pending Apple event a high-level event record announces: the handler's result,
// errAEEventNotHandled when no handler is installed for it, errAENotAppleEvent when the record
// announces no pending event.
OSErr AEProcessAppleEvent(const EventRecord* event);

namespace platform {

// Queues a copy of the event for this process and posts the high-level event that announces it.
OSErr PostAppleEvent(const AppleEvent* event);
// Makes an event of the class and id addressed to this process.
OSErr MakeSelfAppleEvent(AEEventClass eventClass, AEEventID eventID, AppleEvent* result);
// The number of events waiting for AEProcessAppleEvent.
size_t PendingAppleEventCount();
// Whether an event of the class and id waits.
bool HasPendingAppleEvent(AEEventClass eventClass, AEEventID eventID);
// Forgets pending events and both handler tables.
void ResetAppleEventsForTesting();

} // namespace platform
