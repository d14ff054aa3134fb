// The engine's ways of resolving the aliases of a backup set, and the alias's path as a text.
#pragma once

#include "platform/Aliases.h"

// Without mounting and without asking: the first candidate on any mounted volume whose name is
// the alias's target name (byte for byte). None, or a null alias: fnfErr.
OSErr ResolveAliasQuietly(AliasHandle alias, FSSpec* target);
// The resolution that may mount the alias's volume (without asking). A null alias: fnfErr.
OSErr ResolveAliasWithMountFlags(AliasHandle alias, FSSpec* target);
// "[zone] [server] Volume/Folder/.../Target/" from the alias's stored names; zone and server
// only with `network` and when not empty. An alias of a volume root gives "Volume/".
void AliasPathText(AliasHandle alias, StringPtr text, bool network);
