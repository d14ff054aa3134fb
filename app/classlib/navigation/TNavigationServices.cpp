/*
 * Wraps the platform's Navigation Services dialogs. Each chooser starts from the default options,
 * adds a prompt, a start location and a type list held by small RAII helpers, and runs the dialog
 * with a shared event routine. It then copies the first chosen item into a ChooserReply and
 * disposes the platform reply. Init loads the services and Free unloads them. GetFile records its
 * choice in file-level state that later GetFile and ChooseOneFile calls start from. Only PutFile
 * hands its reply to the caller, who must pass it to CompleteSave and DisposeSaveReply.
 */
#include "navigation/TNavigationServices.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <cstring>
#include <new>

namespace {

// The parent ID of a volume's root folder; ChooseFolder compares against it to set atVolumeTop.
constexpr SInt32 kRootFolderID = 2;
constexpr OSType kApplicationType = FOUR_CHAR("APPL");
// The creator used when the caller passes 0, so files of any creator match.
constexpr OSType kAnyCreator = FOUR_CHAR("????");

// How each dialog changes the default option flags.
constexpr NavDialogOptionFlags kGetFileFlagsAdded = 0xF41;
constexpr NavDialogOptionFlags kChooseFileFlagsAdded = 0xF40;
constexpr NavDialogOptionFlags kPutFileFlagsRemoved = 0x20;
constexpr NavDialogOptionFlags kChooseFolderFlagsAdded = kNavSelectDefaultLocation;

// The last file chosen with GetFile; the next GetFile starts there.
FSSpec gRememberedSpec{};
// Tells whether gRememberedSpec holds a real choice; until then the dialogs start at their default
// location.
bool gHaveRememberedSpec = false;

// The event routine every dialog gets: update events of the application's windows go to the
// event loop, so that the windows under the dialog redraw.
void NavigationEvents(NavEventCallbackMessage message, NavCBRecPtr params, void*)
{
    // Only event messages that come with a params record and a live event loop are handled; every
    // other callback message is ignored.
    if (message != kNavCBEvent || !params || !gEventLoop)
        return;
    const EventRecord* event = params->eventData.eventDataParms.event;
    if (event && event->what == updateEvt)
        gEventLoop->DispatchEvent(*event);
}

NavEventUPP EventRoutine()
{
    // Created on the first call and reused by every dialog from then on.
    static NavEventUPP routine = NewNavEventUPP(NavigationEvents);
    return routine;
}

// The network volume chooser's filter: items that are not item specifications, and volumes
// mounted from a server.
Boolean OnlyServerVolumes(AEDesc* item, void*, void*, NavFilterModes)
{
    FSSpec spec{};
    // Items that are not specs stay visible, so the filter only judges items it can check.
    if (!item || item->descriptorType != typeFSS
        || AEGetDescData(item, &spec, sizeof spec) != noErr)
        return true;
    GetVolParmsInfoBuffer parms{};
    HParamBlockRec pb{};
    pb.ioParam.ioVRefNum = spec.vRefNum;
    pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&parms);
    pb.ioParam.ioReqCount = sizeof parms;
    // A nonzero server address in the volume's parameters marks a volume mounted from a server; a
    // failed query hides the item.
    return PBHGetVolParmsSync(&pb) == noErr && parms.vMServerAdr != 0;
}

// The file chooser's filter when any item may be chosen.
Boolean EveryItem(AEDesc*, void*, void*, NavFilterModes)
{
    return true;
}

void CopyText(Str255 to, ConstStr255Param from)
{
    // Copies the length byte plus that many characters, up to 256 bytes, so the source must be a
    // Pascal string.
    std::memcpy(to, from, size_t(from[0]) + 1);
}

// The prompt, or the default prompt of the string list when it is empty.
void SetPrompt(NavDialogOptions& options, ConstStr255Param prompt, SInt16 defaultIndex)
{
    if (prompt && prompt[0] != 0)
        CopyText(options.message, prompt);
    else
        GetIndString(options.message, kNavigationStringsId, defaultIndex);
}

void ClearReply(ChooserReply& reply)
{
    // Only the flags are reset; reply.spec is left alone because PutFile and ChooseFolder read it
    // as their starting point.
    reply.chosen = false;
    reply.isFolder = false;
    reply.atVolumeTop = false;
}

// A typeFSS descriptor naming the item the dialog starts at (released by its owner).
class Location {
public:
    explicit Location(const FSSpec* spec)
    {
        AEInitializeDesc(&fDesc);
        // A spec with parent ID 0 gets no descriptor, and Desc then returns null so the dialog
        // picks its own starting place.
        if (spec && spec->parID != 0)
            CheckError(AECreateDesc(typeFSS, spec, sizeof *spec, &fDesc));
    }
    ~Location() { AEDisposeDesc(&fDesc); }
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;
    // Null while no descriptor has been created.
    AEDesc* Desc() { return fDesc.dataHandle ? &fDesc : nullptr; }

private:
    AEDesc fDesc;
};

// A one-type list for the creator (any creator when 0); null for file type 0 (every file).
class TypeList {
public:
    TypeList(OSType creator, OSType fileType)
    {
        // With no list at all, the dialog shows every file.
        if (fileType == 0)
            return;
        fHandle = reinterpret_cast<NavTypeListHandle>(NewHandleClear(sizeof(NavTypeList)));
        CheckError(MemError());
        if (!fHandle)
            return;
        (*fHandle)->componentSignature = creator != 0 ? creator : kAnyCreator;
        (*fHandle)->osTypeCount = 1;
        (*fHandle)->osType[0] = fileType;
    }
    ~TypeList()
    {
        if (fHandle)
            DisposeHandle(reinterpret_cast<::Handle>(fHandle));
    }
    TypeList(const TypeList&) = delete;
    TypeList& operator=(const TypeList&) = delete;
    NavTypeListHandle List() const { return fHandle; }

private:
    NavTypeListHandle fHandle = nullptr;
};

// The first item of a valid reply, as an item specification.
bool FirstChosen(const NavReplyRecord& reply, FSSpec* spec)
{
    if (!reply.validRecord)
        return false;
    AEKeyword keyword = 0;
    DescType type = 0;
    Size size = 0;
    // Reads item 1 of the selection list, coerced to an FSSpec; a failure is reported and counts
    // as no choice.
    const OSErr err = AEGetNthPtr(&reply.selection, 1, typeFSS, &keyword, &type, spec,
        sizeof *spec, &size);
    CheckError(err);
    return err == noErr;
}

bool IsExistingFolder(const FSSpec& spec)
{
    FSRef ref;
    FSCatalogInfo info{};
    // Parent ID 0 cannot name an item, so it is rejected before the file system is asked.
    return spec.parID != 0 && FSpMakeFSRef(&spec, &ref) == noErr
        && FSGetCatalogInfo(&ref, kFSCatInfoNodeFlags, &info, nullptr, nullptr, nullptr) == noErr
        && (info.nodeFlags & kFSNodeIsDirectoryMask) != 0;
}

NavDialogOptions DefaultOptions()
{
    NavDialogOptions options{};
    CheckError(NavGetDefaultDialogOptions(&options));
    return options;
}

} // namespace

void TNavigationServices::Init()
{
    InitObject();
    // fLoaded records whether NavLoad succeeded, so Free unloads only what was loaded and IsValid
    // fails otherwise.
    fLoaded = Report(NavLoad());
}

void TNavigationServices::Free()
{
    if (fLoaded)
        CheckError(NavUnload());
    fLoaded = false;
    TObject::Free();
}

Boolean TNavigationServices::IsValid() const
{
    return TObject::IsValid() && fLoaded;
}

Boolean TNavigationServices::Report(OSErr result)
{
    CheckError(result);
    return result == noErr;
}

void TNavigationServices::ForgetRememberedLocation()
{
    gRememberedSpec = FSSpec{};
    gHaveRememberedSpec = false;
}

Boolean TNavigationServices::GetFile(OSType creator, OSType fileType, ChooserReply& reply)
{
    ClearReply(reply);
    NavDialogOptions options = DefaultOptions();
    options.dialogOptionFlags += kGetFileFlagsAdded;
    // Starts at the last GetFile choice when there is one; otherwise the dialog uses its default.
    Location location(gHaveRememberedSpec ? &gRememberedSpec : nullptr);
    TypeList types(creator, fileType);
    NavReplyRecord navReply{};
    const Boolean answered = Report(NavGetFile(location.Desc(), &navReply, &options,
        EventRoutine(), nullptr, nullptr, types.List(), nullptr));
    // Only a successful choice replaces the remembered location; a cancel keeps the previous one.
    if (answered && FirstChosen(navReply, &reply.spec)) {
        reply.chosen = true;
        gRememberedSpec = reply.spec;
        gHaveRememberedSpec = true;
    }
    // The zero-initialised reply is disposed on every path, answered or not.
    NavDisposeReply(&navReply);
    return reply.chosen;
}

void TNavigationServices::PutFile(OSType creator, OSType fileType, ChooserReply& reply,
    NavSaveReply* platformReply)
{
    *platformReply = nullptr;
    NavDialogOptions options = DefaultOptions();
    options.dialogOptionFlags -= kPutFileFlagsRemoved;
    // The proposed name and the start folder come from reply.spec, which still holds the caller's
    // input at this point.
    CopyText(options.savedFileName, reply.spec.name);
    Location location(&reply.spec);
    ClearReply(reply);
    // Allocated on the heap because on success it outlives this call and passes to the caller. The
    // nothrow form lets a failed allocation report memFullErr and leave *platformReply null.
    auto* navReply = new (std::nothrow) NavReplyRecord{};
    if (!navReply) {
        CheckError(memFullErr);
        return;
    }
    const Boolean answered = Report(NavPutFile(location.Desc(), navReply, &options,
        EventRoutine(), fileType, creator, nullptr));
    FSSpec chosen{};
    if (!answered || !FirstChosen(*navReply, &chosen)) {
        // A cancelled or unusable answer is released here, so the caller holds a reply only when
        // chosen is true.
        DisposeSaveReply(navReply);
        return;
    }
    reply.spec = chosen;
    reply.chosen = true;
    *platformReply = navReply;
}

void TNavigationServices::CompleteSave(NavSaveReply platformReply)
{
    // A null reply, as left by a cancelled PutFile, is ignored.
    if (platformReply)
        CheckError(NavCompleteSave(static_cast<NavReplyRecord*>(platformReply),
            kNavTranslateInPlace));
}

void TNavigationServices::DisposeSaveReply(NavSaveReply platformReply)
{
    auto* navReply = static_cast<NavReplyRecord*>(platformReply);
    // Null is accepted, so the result of a cancelled PutFile can be passed straight in.
    if (!navReply)
        return;
    NavDisposeReply(navReply);
    // Releases the record's contents first, then frees the heap object that PutFile allocated.
    delete navReply;
}

Boolean TNavigationServices::ChooseOneFile(ConstStr255Param prompt, SInt16 defaultPrompt,
    OSType fileType, ChooserReply& reply)
{
    ClearReply(reply);
    NavDialogOptions options = DefaultOptions();
    options.dialogOptionFlags += kChooseFileFlagsAdded;
    SetPrompt(options, prompt, defaultPrompt);
    Location location(gHaveRememberedSpec ? &gRememberedSpec : nullptr);
    TypeList types(0, fileType);
    // Created once and reused. It is passed only when fileType is 0, which is also when the type
    // list is null.
    static NavObjectFilterUPP everyItem = NewNavObjectFilterUPP(EveryItem);
    NavReplyRecord navReply{};
    const Boolean answered = Report(NavChooseFile(location.Desc(), &navReply, &options,
        EventRoutine(), nullptr, fileType == 0 ? everyItem : nullptr, types.List(), nullptr));
    // Unlike GetFile, this choice does not become the remembered location.
    reply.chosen = answered && FirstChosen(navReply, &reply.spec);
    NavDisposeReply(&navReply);
    return reply.chosen;
}

void TNavigationServices::ChooseFile(ConstStr255Param prompt, OSType fileType,
    ChooserReply& reply)
{
    ChooseOneFile(prompt, kChooseFilePrompt, fileType, reply);
}

void TNavigationServices::ChooseFileFiltered(ConstStr255Param prompt, ChooserReply& reply)
{
    ChooseOneFile(prompt, kChooseFilePrompt, 0, reply);
}

void TNavigationServices::ChooseApplication(ConstStr255Param prompt, ChooserReply& reply)
{
    ChooseOneFile(prompt, kChooseApplicationPrompt, kApplicationType, reply);
}

void TNavigationServices::ChooseFolder(ConstStr255Param prompt, ChooserReply& reply)
{
    NavDialogOptions options = DefaultOptions();
    SetPrompt(options, prompt, kChooseFolderPrompt);
    // The default-location flag is added only when reply.spec names an existing folder.
    if (IsExistingFolder(reply.spec))
        options.dialogOptionFlags += kChooseFolderFlagsAdded;
    Location location(&reply.spec);
    ClearReply(reply);
    NavReplyRecord navReply{};
    const Boolean answered = Report(NavChooseFolder(location.Desc(), &navReply, &options,
        EventRoutine(), nullptr, nullptr));
    if (answered && FirstChosen(navReply, &reply.spec)) {
        reply.chosen = true;
        reply.isFolder = true;
        // A chosen folder whose parent ID is 2 sits directly in a volume's root folder, such as a
        // folder at the top of a disk.
        reply.atVolumeTop = reply.spec.parID == kRootFolderID;
    }
    NavDisposeReply(&navReply);
}

Boolean TNavigationServices::ChooseAnyVolume(SInt16 promptIndex, Boolean networkOnly,
    SInt16* volume)
{
    NavDialogOptions options = DefaultOptions();
    SetPrompt(options, nullptr, promptIndex);
    // Created once; passed only to the network chooser.
    static NavObjectFilterUPP serverVolumes = NewNavObjectFilterUPP(OnlyServerVolumes);
    NavReplyRecord navReply{};
    FSSpec root{};
    const Boolean chosen = Report(NavChooseVolume(nullptr, &navReply, &options, EventRoutine(),
                               networkOnly ? serverVolumes : nullptr, nullptr))
        && FirstChosen(navReply, &root);
    NavDisposeReply(&navReply);
    // *volume is written only on a choice; on cancel it keeps its value.
    if (chosen)
        *volume = root.vRefNum;
    return chosen;
}

Boolean TNavigationServices::ChooseVolume(SInt16* volume)
{
    return ChooseAnyVolume(kChooseVolumePrompt, false, volume);
}

Boolean TNavigationServices::ChooseNetworkVolume(SInt16* volume)
{
    return ChooseAnyVolume(kChooseNetworkVolumePrompt, true, volume);
}

SInt16 TNavigationServices::AskSaveChanges(const FSSpec& document, SInt16 context)
{
    NavDialogOptions options = DefaultOptions();
    // Without the string resource, the client name from the default options stays.
    if (StringHandle name = GetString(kClientNameStringId))
        CopyText(options.clientName, *name);
    CopyText(options.savedFileName, document.name);
    NavAskSaveChangesResult answer = kNavAskSaveChangesCancel;
    // A failing dialog call is reported and treated as Cancel.
    if (!Report(NavAskSaveChanges(&options, NavAskSaveChangesAction(context), &answer,
            EventRoutine(), nullptr)))
        return kNavUserReplyCancel;
    // The reply constants equal the platform's answers, so Save and Don't Save pass through by
    // cast, and anything else becomes Cancel.
    if (answer == kNavAskSaveChangesSave || answer == kNavAskSaveChangesDontSave)
        return SInt16(answer);
    return kNavUserReplyCancel;
}
