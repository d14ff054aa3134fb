// Navigation Services: the open, save, choose-file, choose-folder and choose-volume dialogs and
// the save-changes question, shown with Qt's file dialog and message box. A chosen item comes
// back as a list of item specifications (typeFSS descriptors) in the reply's `selection`.
// docs/platform/navigation.md says how each dialog maps onto Qt. Nothing here throws.
#pragma once

#include "platform/AppleEvents.h"
#include "platform/Events.h"
#include "platform/FilesTypes.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Types.h"

using NavDialogOptionFlags = UInt32;
using NavAskSaveChangesAction = UInt32;
using NavAskSaveChangesResult = UInt32;
using NavFilterModes = SInt16;
using NavTranslationOptions = UInt32;
using NavEventCallbackMessage = SInt32;

enum : NavDialogOptionFlags {
    kNavDefaultNavDlogOptions = 0x000000E4,
    kNavNoTypePopup = 0x00000001,
    kNavDontAutoTranslate = 0x00000002,
    kNavDontAddTranslateItems = 0x00000004,
    kNavAllFilesInPopup = 0x00000010,
    kNavAllowStationery = 0x00000020,
    kNavAllowPreviews = 0x00000040,
    kNavAllowMultipleFiles = 0x00000080,   // the selection may hold several items
    kNavAllowInvisibleFiles = 0x00000100,  // hidden (dot) files are listed
    kNavDontResolveAliases = 0x00000200,
    kNavSelectDefaultLocation = 0x00000400,
    kNavSelectAllReadableItem = 0x00000800,
    kNavSupportPackages = 0x00001000,
};

enum : NavAskSaveChangesAction {
    kNavSaveChangesClosingDocument = 1,
    kNavSaveChangesQuittingApplication = 2,
    kNavSaveChangesOther = 0,
};

enum : NavAskSaveChangesResult {
    kNavAskSaveChangesSave = 1,
    kNavAskSaveChangesCancel = 2,
    kNavAskSaveChangesDontSave = 3,
};

enum : NavTranslationOptions {
    kNavTranslateInPlace = 0,
    kNavTranslateCopy = 1,
};

enum : NavFilterModes {
    kNavFilteringBrowserList = 0,
    kNavFilteringFavorites = 1,
    kNavFilteringRecents = 2,
    kNavFilteringShortCutVolumes = 3,
    kNavFilteringLocationPopup = 4,
};

enum : NavEventCallbackMessage {
    kNavCBEvent = 0,
    kNavCBCustomize = 1,
    kNavCBStart = 2,
    kNavCBTerminate = 3,
};

// The options every dialog reads; NavGetDefaultDialogOptions fills the defaults.
struct NavDialogOptions {
    UInt16 version;
    NavDialogOptionFlags dialogOptionFlags;
    Point location;             // top-left of the dialog; (-1, -1) centres it
    Str255 clientName;          // the application's name, shown in titles and the question
    Str255 windowTitle;         // empty: the dialog's own title
    Str255 actionButtonLabel;   // empty: "Open", "Save" or "Choose"
    Str255 cancelButtonLabel;   // empty: "Cancel"
    Str255 savedFileName;       // save dialog: the proposed name; question: the document's name
    Str255 message;             // the prompt shown in the dialog
    UInt32 preferenceKey;
    Handle popupExtension;
};

// What the dialogs answer. `selection` is an AEDescList of typeFSS items; the caller releases it
// with NavDisposeReply.
struct NavReplyRecord {
    UInt16 version;
    Boolean validRecord;        // true when the user chose something
    Boolean replacing;          // save dialog: the chosen name already exists
    Boolean isStationery;
    Boolean translationNeeded;
    AEDescList selection;
    ScriptCode keyScript;
    Handle fileTranslation;
};

// A list of file types for one creator ('????' or 0: any creator). Only items whose Finder type
// is in the list can be chosen; a list with no types accepts every item.
struct NavTypeList {
    OSType componentSignature;
    SInt16 reserved;
    SInt16 osTypeCount;
    OSType osType[1];
};
using NavTypeListPtr = NavTypeList*;
using NavTypeListHandle = NavTypeList**;

// What an item filter is told about an item.
struct NavFileOrFolderInfo {
    UInt16 version;
    Boolean isFolder;
    Boolean visible;
    OSType fileType;      // files only
    OSType fileCreator;   // files only
};

// What an event routine is told. With kNavCBEvent, eventData.eventDataParms.event is an event
// of the application's own windows (update events) that arrived while the dialog is up.
union NavEventDataInfo {
    EventRecord* event;
    void* param;
};
struct NavEventData {
    NavEventDataInfo eventDataParms;
    SInt16 itemHit;
};
struct NavCBRec {
    UInt16 version;
    void* context;
    WindowRef window;
    Rect customRect;
    Rect previewRect;
    NavEventData eventData;
    UInt32 userAction;
};
using NavCBRecPtr = NavCBRec*;

using NavEventProcPtr = void (*)(NavEventCallbackMessage message, NavCBRecPtr params, void* callBackUD);
using NavEventUPP = NavEventProcPtr;
using NavPreviewProcPtr = Boolean (*)(NavCBRecPtr params, void* callBackUD);
using NavPreviewUPP = NavPreviewProcPtr;
// Answers whether an item (a typeFSS descriptor) may be chosen; `info` is a NavFileOrFolderInfo.
using NavObjectFilterProcPtr = Boolean (*)(AEDesc* theItem, void* info, void* callBackUD,
    NavFilterModes filterMode);
using NavObjectFilterUPP = NavObjectFilterProcPtr;

NavEventUPP NewNavEventUPP(NavEventProcPtr proc);
void DisposeNavEventUPP(NavEventUPP upp);
NavPreviewUPP NewNavPreviewUPP(NavPreviewProcPtr proc);
void DisposeNavPreviewUPP(NavPreviewUPP upp);
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr proc);
void DisposeNavObjectFilterUPP(NavObjectFilterUPP upp);

// Loading: the dialogs work whether or not NavLoad was called; NavLoad needs a Qt application.
OSErr NavLoad();
OSErr NavUnload();
Boolean NavServicesAvailable();
UInt32 NavLibraryVersion();

OSErr NavGetDefaultDialogOptions(NavDialogOptions* dialogOptions);

// Every chooser returns noErr with validRecord false when the user cancels. `defaultLocation`
// (a typeFSS descriptor, or null) names the folder the dialog starts in, or an item in it.
// `eventProc`, when given, gets kNavCBEvent with each update event of the application's windows
// while the dialog is up (first as it opens), so that the caller can redraw them.
OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
    NavTypeListHandle typeList, void* callBackUD);
OSErr NavChooseFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
    NavTypeListHandle typeList, void* callBackUD);
// The save dialog: the proposed name is dialogOptions->savedFileName. The selection holds the
// specification of the file to write (which need not exist yet).
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
    NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD);
OSErr NavChooseFolder(AEDesc* defaultLocation, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP eventProc, NavObjectFilterUPP filterProc,
    void* callBackUD);
// The selection holds the item specification of the chosen volume's root folder.
OSErr NavChooseVolume(AEDesc* defaultSelection, NavReplyRecord* reply,
    NavDialogOptions* dialogOptions, NavEventUPP eventProc, NavObjectFilterUPP filterProc,
    void* callBackUD);
// Save, Don't Save or Cancel for the document dialogOptions->savedFileName.
OSErr NavAskSaveChanges(NavDialogOptions* dialogOptions, NavAskSaveChangesAction action,
    NavAskSaveChangesResult* reply, NavEventUPP eventProc, void* callBackUD);

// Finishes a save chosen with NavPutFile; paramErr when the reply holds no valid choice.
OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions howToTranslate);
// Releases the selection and marks the reply invalid; safe to call twice.
OSErr NavDisposeReply(NavReplyRecord* reply);
