#include "BWClasses/BWFile.h"

#include "FSSpecRecord.h"
#include "MountTable.h"

#include <QFile>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr int kShortNameLength = 63;
constexpr qint64 kRootDirectoryID = 2;
constexpr qint64 kRootParentID = 1;

// The length of the longest start of `name` that fits in `limit` bytes without cutting a UTF-8
// character.
qsizetype CutAtCharacter(const QByteArray& name, qsizetype limit)
{
    if (name.size() <= limit)
        return name.size();
    qsizetype cut = limit;
    while (cut > 0 && (quint8(name[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

// A name longer than a specification holds becomes its start, "#", the item's id in
// hexadecimal and its extension.
QByteArray ShortName(const QByteArray& name, ino_t id)
{
    if (name.size() <= kShortNameLength)
        return name;
    const QByteArray tag = '#' + QByteArray::number(quint64(id), 16).toUpper();
    QByteArray extension;
    const qsizetype dot = name.lastIndexOf('.');
    if (dot > 0 && name.size() - dot <= 16)
        extension = name.mid(dot);
    const qsizetype room = kShortNameLength - tag.size() - extension.size();
    return name.left(CutAtCharacter(name, room)) + tag + extension;
}

QByteArray Canonical(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.contains('\0'))
        return {};
    char resolved[PATH_MAX];
    if (!realpath(encoded.constData(), resolved))
        return {};
    return QByteArray(resolved);
}

} // namespace

bool BWFile::makeFSSpec(FSSpec* spec, const QString& path)
{
    if (!spec)
        return false;
    const QByteArray canonical = Canonical(path);
    struct stat item {};
    if (canonical.isEmpty() || stat(canonical.constData(), &item) != 0)
        return false;
    const std::optional<MountTable::Mount> mount = MountTable::MountFor(canonical);
    if (!mount)
        return false;

    FSSpec made {};
    made.vRefNum = MountTable::VolumeReference(*mount);
    QByteArray name;
    if (canonical == mount->mountPoint) {
        made.parID = kRootParentID;
        name = MountTable::VolumeName(*mount);
    } else {
        const qsizetype slash = canonical.lastIndexOf('/');
        const QByteArray parent = slash == 0 ? QByteArray("/") : canonical.left(slash);
        name = canonical.mid(slash + 1);
        if (parent == mount->mountPoint) {
            made.parID = kRootDirectoryID;
        } else {
            struct stat folder {};
            if (stat(parent.constData(), &folder) != 0)
                return false;
            // Ids that do not fit, or that would read as the root or its parent, live in the
            // toolbox's own table, which the framework cannot reach.
            if (folder.st_ino > 0x7FFFFFFF || folder.st_ino <= ino_t(kRootDirectoryID))
                return false;
            made.parID = std::int32_t(folder.st_ino);
        }
    }
    name = ShortName(name, item.st_ino);
    if (name.isEmpty() || name.size() > kShortNameLength)
        return false;
    made.name[0] = static_cast<unsigned char>(name.size());
    std::memcpy(made.name + 1, name.constData(), size_t(name.size()));
    *spec = made;
    return true;
}
