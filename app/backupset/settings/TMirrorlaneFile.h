// The settings of one backup set as the program holds them: the document object of a set's
// window. The window owns it and points it back at itself (ownerWindow). Three settings of a
// set (copyMode, showReportFirst, runWhenOpened) are values of the window's controls and have
// no copy here.
//
// The object owns its four handles and disposes of them in Free. The document keeps every
// setting as a small resource in its resource fork (docs/documents.md); its data fork is empty
// and held open while the set is open, so that a set opens only once. A handle read from the
// document is detached from the resource file before the object takes it; a handle written is a
// copy, so the object keeps its own.
#pragma once

#include "files/TFile.h"
#include "platform/Aliases.h"
#include "settings/TBackupSetOwner.h"

enum : OSType {
    kMirrorlaneCreator = FOUR_CHAR("MrLk"),
    kBackupSetFileType = FOUR_CHAR("MrLf"),
};

enum : UInt16 { kBackupSetFormatVersion = 3 };

// How alias files met during a walk are treated.
enum : UInt16 {
    kAliasesNeverFollowed = 0,
    kAliasesAlwaysFollowed = 1,
    kAliasesFollowedAtTop = 2,
};

enum : SInt16 {
    kUntitledNamesListId = 2001,
    kUntitledSetNameItem = 8,
};

// The copy modes of the window's mode pop-up.
enum : SInt16 {
    kCopyToDestination = 1,
    kCopyAndDeleteObsolete = 2,
    kCopyAndArchiveReplaced = 3,
    kCopyBothWays = 4,
};

class TMirrorlaneFile : public TFile {
public:
    // After a run on a set that exists on disk, records lastBackupDate in the document without
    // changing its modification date; then disposes of the four handles and runs TFile's Free.
    void Free() override;
    // TFile's Init, the untitled name, creator "MrLk", type "MrLf", format version 3, and the
    // defaults of a new set: nothing excluded, no aliases, never run.
    void Init() override;
    // TFile's estimate plus the type list, the two aliases and the fixed-size settings.
    UInt32 EstimatedSize() override;
    // Opens the data fork for writing, or for reading only when the file or its volume does not
    // allow writing. Fails without a message when the set is already open.
    Boolean OpenDataFork() override;
    // Reads every setting from the document's resources; what a document lacks or holds
    // damaged keeps its default. False (nothing read) when the document is already open, is of
    // a newer format or its resource fork cannot be read.
    Boolean ReadFromDisk() override;
    // Writes every setting as a resource and removes the resources of older versions. The date
    // of the last run is not written here.
    Boolean WriteToDisk() override;

    // The number of file types in excludedFileTypes.
    UInt32 ExcludedTypeCount() const;
    OSType ExcludedType(UInt32 index) const;
    // Whether items of Finder label 0..7 are excluded.
    Boolean LabelExcluded(SInt16 label) const;

    TBackupSetOwner* ownerWindow = nullptr;
    Handle excludedFileTypes = nullptr;
    Boolean ignoreInvisibleItems = false;
    Boolean ignoreAliases = false;
    Boolean copyComments = false;
    Boolean updateExistingOnly = false;
    Boolean noNewerDestinationWarning = false;
    Boolean noBothChangedWarning = false;
    Boolean noFutureDateWarning = false;
    Boolean copyOlderFiles = false;
    Boolean backupRan = false;
    Boolean sourceAvailable = false;
    Boolean destinationAvailable = false;
    UInt16 aliasHandling = kAliasesNeverFollowed;
    Str255 excludedNamePrefix = {0};
    Str255 excludedNameSuffix = {0};
    AliasHandle sourceAlias = nullptr;
    AliasHandle destinationAlias = nullptr;
    UInt32 lastBackupDate = 0;
    UInt32 dateTolerance = 0;
    Handle excludedLabels = nullptr;

private:
    void ReadAliases();
    void ReadCopyMode();
    void ReadOptions();
    void ReadExclusions();
    void RestoreWindowPosition();
    void WriteAliases();
    void WriteOptions();
    void WriteExclusions();
    void SaveWindowPosition();
    void RecordLastBackupDate();
    // Takes ownership of a resource read from the document and resolves it; true when found.
    Boolean TakeAlias(SInt16 id, AliasHandle& alias);
};
