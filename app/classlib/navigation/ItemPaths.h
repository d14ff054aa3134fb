// Conversions between item specifications and the paths the dialogs work with.
#pragma once

#include "platform/FilesTypes.h"

#include <string>

// The path of the item's folder; empty when the item specification names no existing folder.
std::string FolderPathOf(const FSSpec& spec);
// The item's path (it need not exist, its folder must); empty when there is none.
std::string PathOf(const FSSpec& spec);
// The item specification of the item at the path; the item may be missing when its folder exists
// (fnfErr, spec filled). Other results mean there is no usable specification.
OSErr SpecOfPath(const std::string& path, FSSpec* spec);
// Whether the item at the path is a folder (false when it does not exist).
Boolean IsFolderPath(const std::string& path);
