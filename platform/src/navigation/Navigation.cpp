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

bool gNavLoaded = false;

OSErr RunChooser(Kind kind, const AEDesc* location, NavReplyRecord* reply,
    const NavDialogOptions* options, const navigation::ItemCheck& check)
{
    if (!reply)
        return paramErr;
    std::memset(reply, 0, sizeof *reply);
    AEInitializeDesc(&reply->selection);
    // The dialogs are Qt widgets: without an application there is nothing to show them in.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNavInvalidSystemConfigErr;
    NavChooser chooser(kind, options, location);
    chooser.SetCheck(check);
    return chooser.Run(reply);
}

} // namespace

// The event routine is accepted but never called: a Qt modal dialog keeps the application's
// own windows painting, which was the routine's only use.
NavEventUPP NewNavEventUPP(NavEventProcPtr proc) { return proc; }
void DisposeNavEventUPP(NavEventUPP) {}
NavPreviewUPP NewNavPreviewUPP(NavPreviewProcPtr proc) { return proc; }
void DisposeNavPreviewUPP(NavPreviewUPP) {}
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr proc) { return proc; }
void DisposeNavObjectFilterUPP(NavObjectFilterUPP) {}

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
    NavEventUPP, NavPreviewUPP, NavObjectFilterUPP filterProc, NavTypeListHandle typeList,
    void* callBackUD)
{
    return RunChooser(Kind::GetFile, defaultLocation, reply, dialogOptions,
        {typeList, filterProc, callBackUD});
}

OSErr NavChooseFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP, NavPreviewUPP, NavObjectFilterUPP filterProc, NavTypeListHandle typeList,
    void* callBackUD)
{
    return RunChooser(Kind::ChooseFile, defaultLocation, reply, dialogOptions,
        {typeList, filterProc, callBackUD});
}

OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP, OSType, OSType, void*)
{
    return RunChooser(Kind::PutFile, defaultLocation, reply, dialogOptions, {});
}

OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP, NavObjectFilterUPP filterProc, void* callBackUD)
{
    return RunChooser(Kind::ChooseFolder, defaultLocation, reply, dialogOptions,
        {nullptr, filterProc, callBackUD});
}

OSErr NavChooseVolume(AEDesc* defaultSelection, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP, NavObjectFilterUPP filterProc, void* callBackUD)
{
    return RunChooser(Kind::ChooseVolume, defaultSelection, reply, dialogOptions,
        {nullptr, filterProc, callBackUD});
}

OSErr NavAskSaveChanges(NavDialogOptions* dialogOptions, NavAskSaveChangesAction action,
    NavAskSaveChangesResult* reply, NavEventUPP, void*)
{
    if (!reply)
        return paramErr;
    *reply = kNavAskSaveChangesCancel;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return kNavInvalidSystemConfigErr;
    *reply = navigation::NavSaveChanges(dialogOptions, action).Ask();
    return noErr;
}

OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions)
{
    // No translation exists here: the file was written in its final form by the caller.
    if (!reply || !reply->validRecord)
        return paramErr;
    long count = 0;
    if (AECountItems(&reply->selection, &count) != noErr || count < 1)
        return paramErr;
    return noErr;
}

OSErr NavDisposeReply(NavReplyRecord* reply)
{
    if (!reply)
        return paramErr;
    navigation::ClearReply(reply);
    return noErr;
}
