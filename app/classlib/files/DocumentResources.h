// The resources that every document carries besides its own settings: copies of the
// application's version resources, the document's format version, and the text the desktop
// shows when the document's application cannot be found. All work on the current resource
// file.
#pragma once

#include "platform/Types.h"

enum : ResType {
    kVersionResType = FOUR_CHAR("vers"),
    kFormatVersionResType = FOUR_CHAR("fVer"),
    kStringResType = FOUR_CHAR("STR "),
};

enum : SInt16 {
    kFormatVersionResId = 128,
    kMissingAppStringId = -16396,      // in the document
    kAppMissingAppStringId = 4000,     // in the application
};

// Replaces "vers" 1 and 2 by the application's, "fVer" 128 by formatVersion and "STR " -16396 by
// the application's "STR " 4000. Resources the application lacks are left as they are.
void WriteDocumentResources(UInt16 formatVersion);

// The format version stored in "fVer" 128; 0 when the resource is missing or shorter than two
// bytes.
UInt16 ReadStoredFormatVersion();
