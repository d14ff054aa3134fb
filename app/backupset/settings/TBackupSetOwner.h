// What a backup-set document needs from the window that shows it. Three settings of a set
// (copyMode, showReportFirst, runWhenOpened) are values of the window's controls: the document
// reads them when it is saved and sets them when it is read. The window also shows the set's
// source, destination, name and last run, and gives and takes the place it is stored at.
//
// The main window implements this; the document holds it as ownerWindow and never frees it.
#pragma once

#include "platform/Types.h"

class TBackupSetOwner {
public:
    // The copy mode pop-up (1 to 4) and the two check boxes (0 or 1).
    virtual SInt16 GetCopyMode() = 0;
    virtual void SetCopyMode(SInt16 mode) = 0;
    virtual SInt16 GetShowReportFirst() = 0;
    virtual void SetShowReportFirst(SInt16 value) = 0;
    virtual SInt16 GetRunWhenOpened() = 0;
    virtual void SetRunWhenOpened(SInt16 value) = 0;

    // Redraw the source or destination box after the document read its alias.
    virtual void ShowSource() {}
    virtual void ShowDestination() {}
    // The window's title becomes the document's name.
    virtual void SetDocumentTitle(ConstStr255Param name) { (void)name; }
    // Show the date of the set's last run.
    virtual void ShowLastRun() {}

    // The window's content rectangle in global coordinates; false when there is none to store.
    virtual Boolean GetWindowBounds(Rect& bounds)
    {
        (void)bounds;
        return false;
    }
    // Moves the window to bounds (global coordinates); a resizable window also takes the size.
    virtual void PlaceWindow(const Rect& bounds) { (void)bounds; }

    virtual ~TBackupSetOwner() = default;
};
