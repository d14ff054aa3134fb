// The mounted file systems of this process (from /proc/self/mountinfo), and the stable identity
// the toolbox gives each: a negative 16-bit volume reference that is the same in every process
// and after a restart for the same file system mounted at the same place.
#pragma once

#include <QByteArray>

#include <optional>

namespace MountTable {

struct Mount {
    QByteArray mountPoint;  // canonical path
    QByteArray source;      // the device or source of the mount
    QByteArray fsType;
};

// The innermost mount that holds `canonicalPath`.
std::optional<Mount> MountFor(const QByteArray& canonicalPath);
// The volume reference of a mount.
short VolumeReference(const Mount& mount);
// The name a person recognises: the file system's label, else the last component of the mount
// point, else the source's last component.
QByteArray VolumeName(const Mount& mount);
// Turns the octal escapes of mountinfo fields ("\040" for a space) back into bytes.
QByteArray Unescape(const QByteArray& field);

} // namespace MountTable
