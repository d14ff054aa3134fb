// One backup run of the run window's set, from start to end: the copy pass, then the deletion
// pass (copy mode 2) or the pass that copies back (copy mode 4), the date of the last run, the
// error log and the activity log.
#pragma once

#include "platform/Types.h"

// Precondition: backupRunning is set and the run window is in front.
void DoBackup();
// The run's list of volumes it mounted, and at its end their unmounting when the preference
// asks for it. DoBackup calls these itself unless an Open Documents event runs several sets.
void StartMountedVolumes();
void FinishMountedVolumes();
