// Copying an item's catalog information (dates, flags, permissions, Finder information).
#pragma once

#include "platform/FilesTypes.h"

// Reads every gettable field of the source and writes every settable one to the destination.
// Failures are reported, except an input/output error (-36) of the write, which is ignored.
void CopyCatalogInfo(const FSSpec& source, const FSSpec& destination);
