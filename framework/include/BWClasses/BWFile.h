// Turns a path into the toolbox's item specification (FSSpec: volume reference, parent
// directory id, short name), following the platform's mapping of volumes, directory ids and
// short names.
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>

struct FSSpec;

class BW_EXPORT BWFile {
public:
    // Fills `spec` for the item at `path` (links followed). True only when the item exists and
    // its specification could be made; otherwise `spec` is left as it was.
    static bool makeFSSpec(FSSpec* spec, const QString& path);
};
