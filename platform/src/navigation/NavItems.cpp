/*
 * Converts between Qt paths and item specifications by way of FSRef and UTF-8 paths, applies a
 * chooser's type list and item filter to a path, and builds the reply's selection list. FillReply
 * and ClearReply share the reply: ClearReply disposes a selection only when it holds data and
 * leaves it empty, so it can run both before and after filling.
 */
#include "NavItems.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Finder.h"
#include "platform/Memory.h"
#include "platform/UnicodeText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>

namespace navigation {

namespace {

QString PathOfRef(const FSRef& ref)
{
    // The path is read up to its first NUL; a conversion error gives an empty string.
    QByteArray buffer(4096, '\0');
    if (FSRefMakePath(&ref, reinterpret_cast<UInt8*>(buffer.data()), UInt32(buffer.size())) != noErr)
        return {};
    return QString::fromUtf8(buffer.constData());
}

bool TypeListAccepts(NavTypeListHandle typeList, OSType fileType)
{
    // No handle, or no master pointer, means any type is accepted.
    if (!typeList || !*typeList)
        return true;
    const NavTypeList& list = **typeList;
    // The handle may be smaller than the count claims: read only the types it holds.
    Size size = GetHandleSize(reinterpret_cast<Handle>(typeList));
    Size header = Size(offsetof(NavTypeList, osType));
    // E.g. a handle with room for two types after the header but osTypeCount 5: held is 2, so only
    // two types are compared.
    long held = size > header ? long((size - header) / Size(sizeof(OSType))) : 0;
    long count = std::min<long>(list.osTypeCount, held);
    // A count of zero or less places no restriction.
    if (count <= 0)
        return true;
    for (long i = 0; i < count; ++i) {
        if (list.osType[i] == fileType)
            return true;
    }
    return false;
}

} // namespace

QString PathOfSpec(const FSSpec& spec)
{
    FSRef ref;
    if (FSpMakeFSRef(&spec, &ref) == noErr)
        return PathOfRef(ref);
    // A missing item: its folder's path and its name.
    FSSpec folder;
    // An empty name with the parent ID names the parent folder itself.
    Str255 empty = {0};
    if (FSMakeFSSpec(spec.vRefNum, spec.parID, empty, &folder) != noErr
        || FSpMakeFSRef(&folder, &ref) != noErr)
        return {};
    QString folderPath = PathOfRef(ref);
    if (folderPath.isEmpty())
        return {};
    return QDir(folderPath).filePath(platform::QStringFromPascal(spec.name));
}

OSErr SpecOfPath(const QString& path, FSSpec* spec)
{
    // Cleaned first, so e.g. "/a/b/../c/" is looked up as "/a/c".
    QByteArray bytes = QDir::cleanPath(path).toUtf8();
    FSRef ref;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(bytes.constData()), &ref, nullptr) == noErr)
        return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr);
    QFileInfo info(QDir::cleanPath(path));
    QByteArray parent = info.absolutePath().toUtf8();
    // A missing parent folder gives dirNFErr; a missing item in an existing folder goes on to
    // FSMakeFSSpec.
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(parent.constData()), &ref, nullptr) != noErr)
        return dirNFErr;
    FSCatalogInfo catalog;
    OSErr err = FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &catalog, nullptr,
        nullptr, nullptr);
    if (err != noErr)
        return err;
    Str255 name;
    platform::PascalFromQString(info.fileName(), name);
    return FSMakeFSSpec(catalog.volume, SInt32(catalog.nodeID), name, spec);
}

QString PathOfDesc(const AEDesc* desc)
{
    // Only a typeFSS descriptor whose data is exactly one FSSpec is read.
    if (!desc || desc->descriptorType != typeFSS || AEGetDescDataSize(desc) != Size(sizeof(FSSpec)))
        return {};
    FSSpec spec;
    if (AEGetDescData(desc, &spec, sizeof spec) != noErr)
        return {};
    return PathOfSpec(spec);
}

bool ItemCheck::Accepts(const QString& path) const
{
    FSSpec spec;
    if (SpecOfPath(path, &spec) != noErr)
        return false;
    QFileInfo file(path);
    NavFileOrFolderInfo info = {};
    info.isFolder = file.isDir();
    info.visible = !file.isHidden();
    if (!info.isFolder) {
        FInfo finder = {};
        // When the Finder info cannot be read, type and creator stay zero and the type list is
        // checked against a zero type.
        if (FSpGetFInfo(&spec, &finder) == noErr) {
            info.fileType = finder.fdType;
            info.fileCreator = finder.fdCreator;
        }
        // Folders skip the type list and go straight to the filter.
        if (!TypeListAccepts(typeList, info.fileType))
            return false;
    }
    if (!filter)
        return true;
    AEDesc item;
    AEInitializeDesc(&item);
    if (AECreateDesc(typeFSS, &spec, sizeof spec, &item) != noErr)
        return false;
    // The filter gets a typeFSS descriptor of the item, which is disposed after the call.
    bool accepted = filter(&item, &info, callBackUD, kNavFilteringBrowserList);
    AEDisposeDesc(&item);
    return accepted;
}

OSErr FillReply(NavReplyRecord* reply, const QStringList& paths, bool allowMissing)
{
    ClearReply(reply);
    OSErr err = AECreateList(nullptr, 0, false, &reply->selection);
    for (const QString& path : paths) {
        if (err != noErr)
            break;
        FSSpec spec;
        err = SpecOfPath(path, &spec);
        // A missing item's spec is still filled, so a save answer can name a new file.
        if (err == fnfErr && allowMissing)
            err = noErr;
        if (err == noErr)
            err = AEPutPtr(&reply->selection, 0, typeFSS, &spec, sizeof spec);
    }
    if (err != noErr) {
        // A failure part-way drops the items already added.
        ClearReply(reply);
        return err;
    }
    reply->validRecord = true;
    return noErr;
}

void ClearReply(NavReplyRecord* reply)
{
    // The selection must already be a valid or null descriptor, since its handle is read.
    if (reply->selection.dataHandle)
        AEDisposeDesc(&reply->selection);
    AEInitializeDesc(&reply->selection);
    reply->validRecord = false;
    reply->replacing = false;
}

} // namespace navigation
