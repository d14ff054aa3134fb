// The dialogs behind the navigation services: open, save, choose a file, folder or volume, and
// the save-changes question, shown as modal Qt dialogs. While one is up, update events of the
// application's own windows keep going to the event loop so that they redraw under it.
//
// A hook (NavigationTesting.h) answers the dialogs instead of showing them, for tests and
// scripted runs.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

enum class NavDialogKind : UInt8 {
    kGetFile,
    kPutFile,
    kChooseFile,
    kChooseFolder,
    kChooseVolume,
    kAskSaveChanges,
};

struct NavDialogRequest {
    NavDialogKind kind = NavDialogKind::kGetFile;
    std::string prompt;            // UTF-8; empty for none
    std::string location;          // the folder to start in (absolute path; empty: the home folder)
    std::string selection;         // the item to show selected, or the proposed name to save as
    std::vector<OSType> types;     // file types shown; empty: every item
    Boolean applicationsOnly = false;
    Boolean networkVolumesOnly = false;
    std::string clientName;        // AskSaveChanges
    SInt16 context = 0;            // AskSaveChanges: closing or quitting
};

struct NavDialogAnswer {
    Boolean chosen = false;
    std::string path;              // the chosen item (absolute path)
    SInt16 reply = 0;              // AskSaveChanges: kNavUserReplySave, ...Cancel, ...DontSave
};

// Shows the dialog (or asks the hook) and returns what the user did.
NavDialogAnswer RunNavDialog(const NavDialogRequest& request);

// True when the item at the path is of one of the types (always for an empty list; folders
// pass only a list holding 'fold').
Boolean ItemMatchesTypes(const std::string& path, const std::vector<OSType>& types);
