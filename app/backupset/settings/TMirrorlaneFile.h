// The settings of one backup set as the program holds them: the document object of a set's
// window. The window owns it and points it back at itself (ownerWindow). Three settings of a
// set (copyMode, showReportFirst, runWhenOpened) are values of the window's controls and have
// no copy here.
//
// The object owns its four handles and disposes of them in Free. Storing the settings in the
// document's resource fork is not part of this class yet: it keeps TFile's ReadFromDisk and
// WriteToDisk.
#pragma once

#include "files/TFile.h"
#include "platform/Aliases.h"

class TMirrorlaneWindow;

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

class TMirrorlaneFile : public TFile {
public:
    // Disposes of the four handles, then TFile's Free.
    void Free() override;
    // TFile's Init, the untitled name, creator "MrLk", type "MrLf", format version 3, and the
    // defaults of a new set: nothing excluded, no aliases, never run.
    void Init() override;
    // TFile's estimate plus the type list, the two aliases and the fixed-size settings.
    UInt32 EstimatedSize() override;

    // The number of file types in excludedFileTypes.
    UInt32 ExcludedTypeCount() const;
    OSType ExcludedType(UInt32 index) const;
    // Whether items of Finder label 0..7 are excluded.
    Boolean LabelExcluded(SInt16 label) const;

    TMirrorlaneWindow* ownerWindow = nullptr;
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
};
