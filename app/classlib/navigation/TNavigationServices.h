// The file, folder and volume choosers and the save-changes question, on the platform's
// Navigation Services. The library keeps one instance, gNavigationServices, and remembers the
// last file chosen with GetFile as the place where the next GetFile starts.
//
// Every chooser leaves reply.chosen false (or returns false) when the user cancels or the item
// cannot be used; errors go to CheckError. While a dialog is up, update events of the
// application's windows go to the event loop so that they redraw under it. Callers put the
// menus in their modal state around a chooser (a zero-size modal dialog shown with
// ShowWindowLayered).
#pragma once

#include "objects/TObject.h"
#include "platform/FilesTypes.h"
#include "platform/Navigation.h"

struct ChooserReply {
    Boolean chosen;
    FSSpec spec;
    Boolean isFolder;
    Boolean atVolumeTop;   // the chosen folder's parent is a volume's root
};

// The reply of a save dialog, kept until the save is completed or abandoned.
using NavSaveReply = void*;

// AskSaveChanges: why the document is closing (kNavSaveChangesClosingDocument,
// kNavSaveChangesQuittingApplication), and the answer.
enum : SInt16 {
    kNavUserReplySave = kNavAskSaveChangesSave,
    kNavUserReplyCancel = kNavAskSaveChangesCancel,
    kNavUserReplyDontSave = kNavAskSaveChangesDontSave,
};

// The string list of the choosers' default prompts, and the client name shown in questions.
enum : SInt16 {
    kNavigationStringsId = 2018,
    kChooseFolderPrompt = 1,
    kChooseVolumePrompt = 2,
    kChooseNetworkVolumePrompt = 3,
    kChooseFilePrompt = 4,
    kChooseApplicationPrompt = 5,
    kClientNameStringId = 4000,
};

class TNavigationServices : public TObject {
public:
    void Free() override;
    Boolean IsValid() const override;
    virtual void Init();
    // Open-file dialog for files of fileType (every file when 0); creator 0 means any creator.
    // The file chosen becomes the remembered location.
    virtual Boolean GetFile(OSType creator, OSType fileType, ChooserReply& reply);
    // Save dialog proposing reply.spec's name in reply.spec's folder. On a choice reply gets
    // chosen and the item specification, and *platformReply the dialog's reply (a
    // NavReplyRecord), which the caller completes (CompleteSave) and releases
    // (DisposeSaveReply); null otherwise.
    virtual void PutFile(OSType creator, OSType fileType, ChooserReply& reply,
        NavSaveReply* platformReply);
    // Tells the dialog's reply that the file chosen with PutFile has been written.
    virtual void CompleteSave(NavSaveReply platformReply);
    virtual void DisposeSaveReply(NavSaveReply platformReply);
    // Choose-file dialogs; an empty prompt takes the default prompt of the string list.
    virtual void ChooseFile(ConstStr255Param prompt, OSType fileType, ChooserReply& reply);
    virtual void ChooseFileFiltered(ConstStr255Param prompt, ChooserReply& reply);
    virtual void ChooseApplication(ConstStr255Param prompt, ChooserReply& reply);
    // Starts at reply.spec (selected when that folder exists).
    virtual void ChooseFolder(ConstStr255Param prompt, ChooserReply& reply);
    virtual Boolean ChooseVolume(SInt16* volume);
    // Only volumes mounted from a server are taken.
    virtual Boolean ChooseNetworkVolume(SInt16* volume);
    // Save, Don't Save or Cancel for the document.
    virtual SInt16 AskSaveChanges(const FSSpec& document, SInt16 context);

    Boolean fLoaded = false;

    // The location the next GetFile starts at (cleared: none).
    static void ForgetRememberedLocation();

private:
    Boolean ChooseOneFile(ConstStr255Param prompt, SInt16 defaultPrompt, OSType fileType,
        ChooserReply& reply);
    Boolean ChooseAnyVolume(SInt16 promptIndex, Boolean networkOnly, SInt16* volume);
    Boolean Report(OSErr result);
};

extern TNavigationServices* gNavigationServices;
