// The file, folder and volume choosers and the save-changes question, on the platform's
// Navigation Services. The library keeps one instance, gNavigationServices.
//
// This header fixes the operations the rest of the library calls; the menus and navigation
// area supplies the platform implementation. Every chooser leaves reply.chosen false when the
// user cancels or the platform fails. While a chooser or question is up, the implementation
// keeps the menus in their modal state.
#pragma once

#include "objects/TObject.h"
#include "platform/FilesTypes.h"

struct ChooserReply {
    Boolean chosen;
    FSSpec spec;
    Boolean isFolder;
    Boolean atVolumeTop;   // the chosen folder's parent is a volume's root
};

// The platform's reply of a save dialog, kept until the save is completed or abandoned.
using NavSaveReply = void*;

// AskSaveChanges: why the document is closing, and the answer.
enum : SInt16 {
    kNavSaveChangesClosingDocument = 1,
    kNavSaveChangesQuittingApplication = 2,
};
enum : SInt16 {
    kNavUserReplySave = 1,
    kNavUserReplyCancel = 2,
    kNavUserReplyDontSave = 3,
};

class TNavigationServices : public TObject {
public:
    // Open-file dialog for files of fileType (of any creator when creator is 0).
    virtual Boolean GetFile(OSType creator, OSType fileType, ChooserReply& reply) = 0;
    // Save dialog proposing reply.spec's name in reply.spec's folder. On a choice reply gets
    // chosen and the item specification, and *platformReply the dialog's reply, which the caller
    // completes (CompleteSave) and releases (DisposeSaveReply); null otherwise.
    virtual void PutFile(OSType creator, OSType fileType, ChooserReply& reply,
        NavSaveReply* platformReply) = 0;
    // Tells the platform that the file chosen with PutFile has been written.
    virtual void CompleteSave(NavSaveReply platformReply) = 0;
    virtual void DisposeSaveReply(NavSaveReply platformReply) = 0;
    // Save, Don't Save or Cancel for the document, in front of the front document window.
    virtual SInt16 AskSaveChanges(const FSSpec& document, SInt16 context) = 0;
};

extern TNavigationServices* gNavigationServices;
