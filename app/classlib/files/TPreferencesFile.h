// A preferences file: found by its type and creator (not by its name), first in the default
// folder and then in the Preferences folder, created there under a default name when missing,
// read when the application starts and written when it quits.
//
// The subclass keeps its settings as resources: its ReadFromDisk reads them from the current
// resource file, which OpenPreferences has opened, and its WriteToDisk adds them to the current
// resource file after this class's checks, which ClosePreferences has opened.
#pragma once

#include "files/TFile.h"

class TPreferencesFile : public TFile {
public:
    // True: the subclass reads its resources.
    Boolean ReadFromDisk() override;
    // The free-space and lock checks of every write; true when they pass. Writes nothing.
    Boolean WriteToDisk() override;

    // Init, then find (or create) the file and read it.
    virtual void OpenPreferences();
    // Writes the preferences and frees the object.
    virtual void ClosePreferences();
    // The subclass shows its preferences dialog.
    virtual void EditPreferences();
    // The application's "STR " 4000 (else the name it was started under) followed by item 1 of
    // string list 2008.
    virtual void MakeDefaultName();

protected:
    // Looks in the folder for the first file (in the folder's order) with this creator and type
    // and takes its name; false (name emptied) when there is none.
    Boolean FindInFolder(SInt16 vRefNum, SInt32 dirID);
};
