/*
 * Keeps .trashinfo entries in step with a move whose source or destination is a Trash files
 * folder. Begin runs before the move and classifies it from the resolved source folder and the
 * destination folder's descriptor, writing the new entry at once when the item enters a Trash. End
 * takes the outcome, removes or renames entries accordingly and resets the kind, so each Begin
 * pairs with one End.
 */
#include "platform/TrashMove.h"

#include "folders/TrashFolders.h"
#include "folders/TrashInfo.h"
#include "platform/Errors.h"

#include <climits>
#include <cstdio>
#include <ctime>
#include <stdlib.h>
#include <unistd.h>

namespace platform {

namespace {

std::string FolderOfDescriptor(int fd)
{
    char path[PATH_MAX];
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    // readlink does not terminate the text, so n bounds the string. A failure gives "", and the
    // destination then counts as no Trash.
    return n > 0 ? std::string(path, size_t(n)) : std::string();
}

std::string RealFolder(const std::string& path)
{
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : std::string();
}

std::string Join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

} // namespace

OSErr TrashMove::Begin(const std::string& fromPath, int toFolderFd, const std::string& toName)
{
    fKind = Kind::kNone;
    size_t slash = fromPath.find_last_of('/');
    // A path without a slash or an empty new name leaves the kind at none, so End does nothing.
    if (slash == std::string::npos || toName.empty())
        return noErr;
    std::string fromName = fromPath.substr(slash + 1);
    std::string fromTrash = folders::TrashFolders::OfFilesFolder(RealFolder(slash ? fromPath.substr(0, slash) : "/"));
    std::string toFolder = FolderOfDescriptor(toFolderFd);
    std::string toTrash = toFolder.empty() ? std::string() : folders::TrashFolders::OfFilesFolder(toFolder);
    if (!toTrash.empty() && toTrash == fromTrash) {
        fKind = Kind::kWithin;
        fOldInfo = folders::TrashFolders::InfoPath(fromTrash, fromName);
        fNewInfo = folders::TrashFolders::InfoPath(toTrash, toName);
        return noErr;
    }
    if (!toTrash.empty()) {
        fNewInfo = folders::TrashFolders::InfoPath(toTrash, toName);
        // The entry exists before the item arrives. On error the kind stays none, so a later End
        // removes nothing.
        OSErr err = folders::TrashInfo::Write(fNewInfo, Join(toFolder, toName), fromPath, std::time(nullptr));
        if (err != noErr)
            return err;
        fKind = Kind::kInto;
        if (!fromTrash.empty())
            fOldInfo = folders::TrashFolders::InfoPath(fromTrash, fromName);
        return noErr;
    }
    if (!fromTrash.empty()) {
        fKind = Kind::kOutOf;
        fOldInfo = folders::TrashFolders::InfoPath(fromTrash, fromName);
    }
    return noErr;
}

void TrashMove::End(bool moved)
{
    switch (fKind) {
    case Kind::kNone:
        break;
    case Kind::kInto:
        if (!moved)
            unlink(fNewInfo.c_str());
        else if (!fOldInfo.empty())
            unlink(fOldInfo.c_str());  // it came from another Trash
        break;
    case Kind::kWithin:
        // Within one Trash only the entry's name changes, so a rename is enough.
        if (moved && fOldInfo != fNewInfo)
            std::rename(fOldInfo.c_str(), fNewInfo.c_str());
        break;
    case Kind::kOutOf:
        if (moved)
            unlink(fOldInfo.c_str());
        break;
    }
    fKind = Kind::kNone;
}

} // namespace platform
