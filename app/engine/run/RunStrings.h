// The run's texts (string lists 128 and 130) and the status lines of the run window.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kRunMessagesListId = 128,
    kFirstFolderItem = 1,
    kSecondFolderItem = 2,
    kMountingVolumeItem = 3,
    kMountingWaitItem = 4,
    kUnmountingItem = 5,

    kRunStatusListId = 130,
    kStatusCollectingItem = 1,
    kStatusCopyingItem = 4,
    kStatusCollectingBackItem = 5,
    kStatusCopyingBackItem = 6,
    kStatusCollectingObsoleteItem = 7,
    kStatusDeletingItem = 8,
    kReportCopyItem = 14,
    kReportSourceDateItem = 16,
    kReportDestinationDateItem = 17,
    kReportReplaceItem = 18,
    kReportReplaceNewerItem = 19,
    kReportNewItem = 20,
    kStatusItemsExaminedItem = 30,
    kStatusFinishingItem = 38,
    kStatusStoppedItem = 39,
    kStatusFolderAttributesItem = 40,
};

StringPtr GetRunString(SInt16 listId, SInt16 item, StringPtr text);
// Status line 2 of the run window (when there is one) = item of list 130; the empty text for 0.
void SetRunStatusLine2(SInt16 item);
// Status line 1 (short form) of the run window = text.
void SetRunStatusLine1(ConstStr255Param text);
// UpdateProgress on the run window.
void UpdateRunProgress();
