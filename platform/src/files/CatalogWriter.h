// Changes to an item's catalog information: Finder information, dates, permissions and the
// lock. Dates keep their nanoseconds when the caller gives back the seconds it read.
#pragma once

#include "files/ItemMetadata.h"
#include "files/Location.h"
#include "platform/FilesTypes.h"

#include <optional>
#include <ctime>

namespace files {

class CatalogWriter {
public:
    static OSErr SetFinderInfo(const Location& location, const FinderInfoBytes& info);
    // Only the 16 bytes of the main record; the extended record stays as stored.
    static OSErr SetMainFinderInfo(const Location& location, const FinderInfoBytes& info);
    // The content-modification and access times; nullopt leaves one as it is.
    static OSErr SetTimes(const Location& location, std::optional<timespec> modified, std::optional<timespec> accessed);
    // A classic 32-bit local modification date: unchanged seconds keep the nanoseconds.
    static OSErr SetClassicModDate(const Location& location, UInt32 seconds);
    static OSErr SetPermissions(const Location& location, const UInt32 permissions[4]);
    static OSErr SetLocked(const Location& location, bool locked);
    // The result for a failing errno on this item (a locked item gives fLckdErr).
    static OSErr ErrorFor(const Location& location, int error);
};

} // namespace files
