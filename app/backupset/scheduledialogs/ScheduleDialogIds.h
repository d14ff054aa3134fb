// Resource ids of the schedule dialog and the scheduled-documents dialog: their windows, their
// controls, the removal question and the string list of their texts.
#pragma once

#include "platform/Types.h"

enum : SInt16 {
    kScheduleDialogId = 132,             // 'WIND' of the schedule dialog
    kScheduledDocumentsDialogId = 133,   // 'WIND' of the scheduled-documents dialog
    kRemoveScheduleDialogId = 139,       // 'DLOG': remove the schedule of a document? (1: yes)

    kScheduleOKControlId = 153,
    kScheduleCancelControlId = 154,
    kMondayControlId = 155,              // to Sunday, 161
    kActiveControlId = 162,              // runs automatically
    kInactiveControlId = 163,            // stays in the list but never runs
    kClockControlId = 164,
    kActionMenuControlId = 165,
    kScheduledOKControlId = 166,
    kScheduledOpenControlId = 167,
    kScheduledRemoveControlId = 168,

    kScheduleStringsId = 141,
};

// Items of string list 141.
enum : SInt16 {
    kNeverSavedItem = 1,      // the set must be saved before it can be scheduled
    kDaysCaptionItem = 2,
    kTimeCaptionItem = 3,
    kActionCaptionItem = 4,
    kStateCaptionItem = 5,
    kDaySeparatorItem = 6,    // between two weekdays
    kFirstActionTextItem = 7, // texts of the after-run actions -1 to 5: items 7 to 13
};

constexpr int kDaysInWeek = 7;
