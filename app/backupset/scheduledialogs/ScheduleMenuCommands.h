// The menu commands that open the schedule dialogs.
#pragma once

// The schedule dialog for the front backup set; a set that was never saved cannot be scheduled
// and gets a message instead. Nothing without a front set.
void ScheduleFrontSet();
// The scheduled-documents dialog.
void ShowScheduledDocuments();
