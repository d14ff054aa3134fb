// The preferences dialog (dialog 128): check boxes for the options, a pop-up of the action after
// automatic runs, drawn in three groups. OK stores what it shows; Cancel changes nothing. The
// preferences are written when the application ends, not here.
#pragma once

class TMirrorlanePrefsFile;

void RunPreferencesDialog(TMirrorlanePrefsFile& preferences);
