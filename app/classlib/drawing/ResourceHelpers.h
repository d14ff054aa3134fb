// Resources of the application's own file, and removing resources from the current file.
#pragma once

#include "platform/Types.h"

// The resource from the application's resource file whatever the current file is (the
// resource itself, not a copy); the current file is restored. Null when it has none.
Handle GetAppResource(ResType type, SInt16 id);
// Removes the resource from the current file and disposes of it.
void RemoveResourceById(ResType type, SInt16 id);
// Removes every resource of the type from the current file.
void RemoveAllResources(ResType type);
