/*
 * Reads this process's mounts from /proc/self/mountinfo, finds the mount that holds a canonical
 * path, and derives a volume reference and a display name from that mount. MountFor parses each
 * line into an Entry and keeps the matching mount with the longest mount point. VolumeReference
 * hashes the mount's source and mount point. VolumeName looks for a disk label and otherwise falls
 * back to path components.
 */
#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace MountTable {

QByteArray Unescape(const QByteArray& field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A backslash followed by three octal digits becomes one byte, so \040 becomes a space.
        // Anything else is copied unchanged.
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = digits.size() == 3;
            int value = ok ? digits.toInt(&ok, 8) : 0;
            if (ok && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

namespace {

struct Entry {
    Mount mount;
};

std::optional<Entry> ParseLine(const QByteArray& line)
{
    // id parent major:minor root mount-point options [optional...] - type source super-options
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-");
    // The separator must come after the six fixed fields and be followed by the type and the
    // source. A line that fails this check, a blank one included, is skipped.
    if (fields.size() < 5 || separator < 6 || separator + 2 >= fields.size())
        return std::nullopt;
    Entry entry;
    entry.mount.mountPoint = Unescape(fields[4]);
    entry.mount.fsType = Unescape(fields[separator + 1]);
    entry.mount.source = Unescape(fields[separator + 2]);
    return entry;
}

bool Contains(const QByteArray& mountPoint, const QByteArray& path)
{
    // Under the root, every absolute path matches. Elsewhere a prefix counts only at a component
    // boundary, so /mnt/a does not hold /mnt/ab.
    if (mountPoint == "/")
        return path.startsWith('/');
    return path == mountPoint || path.startsWith(mountPoint + '/');
}

} // namespace

std::optional<Mount> MountFor(const QByteArray& canonicalPath)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<Entry> best;
    for (const QByteArray& line : file.readAll().split('\n')) {
        std::optional<Entry> entry = ParseLine(line.trimmed());
        if (!entry || !Contains(entry->mount.mountPoint, canonicalPath))
            continue;
        // The innermost mount holds the path; later lines stack over earlier ones.
        if (!best || entry->mount.mountPoint.size() >= best->mount.mountPoint.size())
            best = entry;
    }
    if (!best)
        return std::nullopt;
    return best->mount;
}

short VolumeReference(const Mount& mount)
{
    // FNV-1a over the source and the mount point, folded into -1 ... -32767.
    quint32 hash = 2166136261u;
    // The zero byte between the two parts keeps source ab at /c apart from source a at b/c.
    const QByteArray key = mount.source + '\0' + mount.mountPoint;
    for (char c : key) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return short(-1 - int(hash % 32767u));
}

QByteArray VolumeName(const Mount& mount)
{
    const QString source = QFileInfo(QString::fromLocal8Bit(mount.source)).canonicalFilePath();
    QDir labels(QStringLiteral("/dev/disk/by-label"));
    if (!source.isEmpty()) {
        for (const QFileInfo& link : labels.entryInfoList(QDir::System | QDir::Files)) {
            if (link.canonicalFilePath() == source)
                return Unescape(link.fileName().toLocal8Bit().replace("\\x20", "\\040"));
        }
    }
    // For the root mount the last component is empty, so the source's last component is used
    // instead.
    const QByteArray last = mount.mountPoint.mid(mount.mountPoint.lastIndexOf('/') + 1);
    if (!last.isEmpty())
        return last;
    return mount.source.mid(mount.source.lastIndexOf('/') + 1);
}

} // namespace MountTable
