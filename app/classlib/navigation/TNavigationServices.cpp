#include "navigation/TNavigationServices.h"

#include "errors/CheckError.h"
#include "navigation/ItemPaths.h"
#include "navigation/NavigationDialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <new>
#include <string>

namespace {

constexpr SInt32 kRootFolderID = 2;
constexpr OSType kApplicationType = FOUR_CHAR("APPL");

// The last file chosen with GetFile; the next GetFile starts there.
FSSpec gRememberedSpec{};
bool gHaveRememberedSpec = false;

// The answer of a save dialog until the caller completes or abandons the save.
struct SaveReply {
    FSSpec spec;
    bool completed;
};

std::string Utf8(ConstStr255Param text)
{
    return text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}

std::string PromptOr(ConstStr255Param prompt, SInt16 defaultIndex)
{
    if (prompt && prompt[0] != 0)
        return Utf8(prompt);
    Str255 text;
    GetIndString(text, kNavigationStringsId, defaultIndex);
    return Utf8(text);
}

std::string ClientName()
{
    StringHandle name = GetString(kClientNameStringId);
    return name ? Utf8(*name) : std::string();
}

void ClearReply(ChooserReply& reply)
{
    reply.chosen = false;
    reply.isFolder = false;
    reply.atVolumeTop = false;
}

// The item specification of a chosen item that must exist; false (reported) when it has none.
bool ChosenSpec(const std::string& path, FSSpec* spec)
{
    const OSErr err = SpecOfPath(path, spec);
    CheckError(err);
    return err == noErr;
}

} // namespace

void TNavigationServices::Init()
{
    fLoaded = true;
    InitObject();
}

void TNavigationServices::Free()
{
    fLoaded = false;
    TObject::Free();
}

Boolean TNavigationServices::IsValid() const
{
    return TObject::IsValid() && fLoaded;
}

void TNavigationServices::ForgetRememberedLocation()
{
    gRememberedSpec = FSSpec{};
    gHaveRememberedSpec = false;
}

Boolean TNavigationServices::GetFile(OSType, OSType fileType, ChooserReply& reply)
{
    // Creators are not kept apart on this system: the type alone selects the files shown.
    ClearReply(reply);
    NavDialogRequest request;
    request.kind = NavDialogKind::kGetFile;
    if (gHaveRememberedSpec) {
        request.location = FolderPathOf(gRememberedSpec);
        request.selection = Utf8(gRememberedSpec.name);
    }
    if (fileType != 0)
        request.types = {fileType};
    const NavDialogAnswer answer = RunNavDialog(request);
    if (!answer.chosen || !ItemMatchesTypes(answer.path, request.types)
        || IsFolderPath(answer.path) || !ChosenSpec(answer.path, &reply.spec))
        return false;
    reply.chosen = true;
    gRememberedSpec = reply.spec;
    gHaveRememberedSpec = true;
    return true;
}

void TNavigationServices::PutFile(OSType, OSType, ChooserReply& reply,
    NavSaveReply* platformReply)
{
    *platformReply = nullptr;
    NavDialogRequest request;
    request.kind = NavDialogKind::kPutFile;
    request.location = FolderPathOf(reply.spec);
    request.selection = Utf8(reply.spec.name);
    ClearReply(reply);
    const NavDialogAnswer answer = RunNavDialog(request);
    if (!answer.chosen || IsFolderPath(answer.path))
        return;
    FSSpec spec{};
    const OSErr err = SpecOfPath(answer.path, &spec);
    if (err != noErr && err != fnfErr) {
        CheckError(err);
        return;
    }
    auto* saved = new (std::nothrow) SaveReply{spec, false};
    if (!saved) {
        CheckError(memFullErr);
        return;
    }
    reply.spec = spec;
    reply.chosen = true;
    *platformReply = saved;
}

void TNavigationServices::CompleteSave(NavSaveReply platformReply)
{
    // Nothing further is to be written for the save on this system; the reply records it.
    if (platformReply)
        static_cast<SaveReply*>(platformReply)->completed = true;
}

void TNavigationServices::DisposeSaveReply(NavSaveReply platformReply)
{
    delete static_cast<SaveReply*>(platformReply);
}

Boolean TNavigationServices::ChooseOneFile(ConstStr255Param prompt, SInt16 defaultPrompt,
    OSType fileType, ChooserReply& reply)
{
    ClearReply(reply);
    NavDialogRequest request;
    request.kind = NavDialogKind::kChooseFile;
    request.prompt = PromptOr(prompt, defaultPrompt);
    if (gHaveRememberedSpec)
        request.location = FolderPathOf(gRememberedSpec);
    if (fileType != 0)
        request.types = {fileType};
    request.applicationsOnly = fileType == kApplicationType;
    const NavDialogAnswer answer = RunNavDialog(request);
    if (!answer.chosen || IsFolderPath(answer.path)
        || !ItemMatchesTypes(answer.path, request.types) || !ChosenSpec(answer.path, &reply.spec))
        return false;
    reply.chosen = true;
    return true;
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
    NavDialogRequest request;
    request.kind = NavDialogKind::kChooseFolder;
    request.prompt = PromptOr(prompt, kChooseFolderPrompt);
    request.location = FolderPathOf(reply.spec);
    if (IsFolderPath(PathOf(reply.spec)))
        request.selection = Utf8(reply.spec.name);
    ClearReply(reply);
    const NavDialogAnswer answer = RunNavDialog(request);
    if (!answer.chosen || !IsFolderPath(answer.path) || !ChosenSpec(answer.path, &reply.spec))
        return;
    reply.chosen = true;
    reply.isFolder = true;
    reply.atVolumeTop = reply.spec.parID == kRootFolderID;
}

Boolean TNavigationServices::ChooseAnyVolume(SInt16 promptIndex, Boolean networkOnly,
    SInt16* volume)
{
    NavDialogRequest request;
    request.kind = NavDialogKind::kChooseVolume;
    request.prompt = PromptOr(nullptr, promptIndex);
    request.location = "/";
    request.networkVolumesOnly = networkOnly;
    const NavDialogAnswer answer = RunNavDialog(request);
    FSSpec spec{};
    if (!answer.chosen || !IsFolderPath(answer.path) || !ChosenSpec(answer.path, &spec))
        return false;
    if (networkOnly) {
        GetVolParmsInfoBuffer parms{};
        HParamBlockRec pb{};
        pb.ioParam.ioVRefNum = spec.vRefNum;
        pb.ioParam.ioBuffer = reinterpret_cast<Ptr>(&parms);
        pb.ioParam.ioReqCount = sizeof parms;
        const OSErr err = PBHGetVolParmsSync(&pb);
        CheckError(err);
        if (err != noErr || parms.vMServerAdr == 0)
            return false;
    }
    *volume = spec.vRefNum;
    return true;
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
    NavDialogRequest request;
    request.kind = NavDialogKind::kAskSaveChanges;
    request.clientName = ClientName();
    request.selection = Utf8(document.name);
    request.context = context;
    request.prompt = "Do you want to save the changes you made in the document \u201C"
        + request.selection + "\u201D "
        + (context == kNavSaveChangesQuittingApplication ? "before quitting?" : "before closing?");
    const SInt16 reply = RunNavDialog(request).reply;
    if (reply == kNavUserReplySave || reply == kNavUserReplyDontSave)
        return reply;
    return kNavUserReplyCancel;
}
