// Turning a set's two stored aliases into the folders of a pass, mounting a volume when one is
// missing, and starting the walk between them.
#pragma once

#include "platform/Aliases.h"

// Resolves A as the pass's source folder and B as its destination and walks them. False when a
// folder cannot be found or the run was stopped; otherwise backupRunning at the walk's end.
Boolean CopyFolderAliasToFolderAlias(AliasHandle a, AliasHandle b);
// Resolves the alias with full resolution (which may mount its volume); the volume is then
// unmounted at the end of the run when the preference asks for it.
Boolean MountAliasVolume(AliasHandle alias);
