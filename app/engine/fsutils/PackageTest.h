// Whether an item is a package: a folder that the desktop shows as one document or program.
#pragma once

#include "platform/FilesTypes.h"

// True for a folder whose extension marks a package (app, bundle, framework, pkg, plugin, ...;
// the comparison ignores case), and for any item whose extension is exactly "bundle",
// "framework" or "pkg" (a flat installer package is a file). False when no file-system
// reference can be made for the item.
bool IsPackage(const FSSpec& item);
