// What the volume calls report that the mount table does not say: space (statvfs), whether
// the file system keeps user extended attributes (Finder comments), and the volume's backup
// date, kept in the extended attribute user.mirrorlane.backup-date of its root folder or, where
// that cannot be written, in the state file "volume-dates".
#pragma once

#include "files/Volume.h"

namespace files {

class VolumeInfo {
public:
    struct Space {
        UInt64 totalBytes = 0;
        UInt64 freeBytes = 0;   // available to an unprivileged user
        UInt64 blockSize = 512;
        UInt64 filesUsed = 0;
    };

    static OSErr GetSpace(const Volume& volume, Space* space);
    static bool KeepsComments(const Volume& volume);
    static UInt32 BackupDate(const Volume& volume);
    static void SetBackupDate(const Volume& volume, UInt32 date);
};

} // namespace files
