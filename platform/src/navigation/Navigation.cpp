// The Navigation Services calls: option defaults, the choosers, the save-changes question and
// the reply's lifetime.
#include "platform/Navigation.h"

#include "NavChooser.h"
#include "NavSaveChanges.h"

#include "platform/Errors.h"

#include <QApplication>

#include <cstring>

using navigation::NavChooser;
using Kind = toolbox::testing::NavDialogKind;

namespace {

// Set by NavLoad and cleared by NavUnload; the dialog calls below test for a QApplication on their
// own.
bool gNavLoaded = false;

// Shared body of the five chooser calls. A null reply gives paramErr. Otherwise the reply is
// emptied before anything else can fail, so on kNavInvalidSystemConfigErr the caller still gets a
// zeroed record with validRecord false and an initialized selection.
OSErr RunChooser(Kind kind, const AEDesc* location, NavReplyRecord* reply,
    const NavDialogOptions* options, const navigation::ItemCheck& check, NavEventUPP eventProc)
{
    if (!reply)
        return paramErr;
    // Zeroing clears validRecord and every other field. The selection descriptor is then
    // initialized explicitly rather than left as raw zero bytes.
    std::memset(reply, 0, sizeof *reply);
    AEInitializeDesc(&reply->selection);
    // The dialogs are Qt widgets: without an application there is nothing to show them in.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNavInvalidSystemConfigErr;
    // The chooser takes the kind, the options and the starting location. The check bundles the
    // type list, the object filter and callBackUD, and the event routine receives the same
    // callBackUD.
    NavChooser chooser(kind, options, location);
    chooser.SetCheck(check);
    chooser.SetEventRoutine(eventProc, check.callBackUD);
    return chooser.Run(reply);
}

} // namespace

// The event routine is told of the update events of the application's windows while a dialog
// is up (NavEventPump); preview routines are never called.
NavEventUPP NewNavEventUPP(NavEventProcPtr proc) { return proc; }
// UPPs are the procedure pointers themselves, so disposing of one has nothing to free.
void DisposeNavEventUPP(NavEventUPP) {}
NavPreviewUPP NewNavPreviewUPP(NavPreviewProcPtr proc) { return proc; }
void DisposeNavPreviewUPP(NavPreviewUPP) {}
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr proc) { return proc; }
void DisposeNavObjectFilterUPP(NavObjectFilterUPP) {}

// Loading succeeds only when a QApplication exists, the same test that NavServicesAvailable and
// each dialog call make.
OSErr NavLoad()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNavInvalidSystemConfigErr;
    gNavLoaded = true;
    return noErr;
}

OSErr NavUnload()
{
    gNavLoaded = false;
    return noErr;
}

Boolean NavServicesAvailable()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

UInt32 NavLibraryVersion()
{
    return 0x02008000;   // 2.0 final
}

// Every field not set below stays zero; a null pointer gives paramErr.
OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions)
{
    if (!dialogOptions)
        return paramErr;
    std::memset(dialogOptions, 0, sizeof *dialogOptions);
    dialogOptions->dialogOptionFlags = kNavDefaultNavDlogOptions;
    dialogOptions->location = {-1, -1};
    return noErr;
}

OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, NavPreviewUPP, NavObjectFilterUPP filterProc,
    NavTypeListHandle typeList, void* callBackUD)
{
    // The preview routine goes no further. The type list and object filter are handed to the
    // chooser's check together with callBackUD.
    return RunChooser(Kind::GetFile, defaultLocation, reply, dialogOptions,
        {typeList, filterProc, callBackUD}, eventProc);
}

OSErr NavChooseFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, NavPreviewUPP, NavObjectFilterUPP filterProc,
    NavTypeListHandle typeList, void* callBackUD)
{
    return RunChooser(Kind::ChooseFile, defaultLocation, reply, dialogOptions,
        {typeList, filterProc, callBackUD}, eventProc);
}

OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, OSType, OSType, void* callBackUD)
{
    // Saving takes no type list or filter: the check carries only callBackUD.
    return RunChooser(Kind::PutFile, defaultLocation, reply, dialogOptions,
        {nullptr, nullptr, callBackUD}, eventProc);
}

OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP eventProc, NavObjectFilterUPP filterProc,
    void* callBackUD)
{
    // Folder and volume choosers accept an object filter but no type list.
    return RunChooser(Kind::ChooseFolder, defaultLocation, reply, dialogOptions,
        {nullptr, filterProc, callBackUD}, eventProc);
}

OSErr NavChooseVolume(AEDesc* defaultSelection, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP eventProc, NavObjectFilterUPP filterProc,
    void* callBackUD)
{
    return RunChooser(Kind::ChooseVolume, defaultSelection, reply, dialogOptions,
        {nullptr, filterProc, callBackUD}, eventProc);
}

OSErr NavAskSaveChanges(NavDialogOptions* dialogOptions, NavAskSaveChangesAction action,
    NavAskSaveChangesResult* reply, NavEventUPP eventProc, void* callBackUD)
{
    // The reply is set to Cancel first, so without a QApplication the caller sees Cancel along
    // with kNavInvalidSystemConfigErr. Otherwise the answer comes from the NavSaveChanges dialog
    // and the result is noErr.
    if (!reply)
        return paramErr;
    *reply = kNavAskSaveChangesCancel;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNavInvalidSystemConfigErr;
    navigation::NavSaveChanges question(dialogOptions, action);
    question.SetEventRoutine(eventProc, callBackUD);
    *reply = question.Ask();
    return noErr;
}

OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions)
{
    // No translation exists here: the file was written in its final form by the caller.
    if (!reply || !reply->validRecord)
        return paramErr;
    // A valid reply must name at least one item. A failing AECountItems or an empty selection both
    // give paramErr.
    long count = 0;
    if (AECountItems(&reply->selection, &count) != noErr || count < 1)
        return paramErr;
    return noErr;
}

OSErr NavDisposeReply(NavReplyRecord* reply)
{
    if (!reply)
        return paramErr;
    // ClearReply releases what the chooser put into the reply; a null reply is paramErr.
    navigation::ClearReply(reply);
    return noErr;
}
