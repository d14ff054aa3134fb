/*
 * Implements the search as a queue of folders visited breadth-first, with one entry budget that
 * Find spends and FindNear sets up. FindNear picks the deepest existing folder of the old location
 * on the root's device and searches it. It then repeats one folder up, skipping the subtree
 * already searched, until the item turns up, the budget runs out or the root has been searched.
 * FindInFolder scans a single folder with no budget.
 */
#include "aliases/InodeSearch.h"

#include "aliases/ItemPaths.h"

#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace aliases {

namespace {

bool IsDotName(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool IsBelow(const std::string& path, const std::string& folder)
{
    // With root "/", every absolute path counts as below it; otherwise whole components are
    // compared, so "/ab" is not below "/a".
    if (folder == "/")
        return path[0] == '/';
    return path.compare(0, folder.size(), folder) == 0
        && (path.size() == folder.size() || path[folder.size()] == '/');
}

bool IsFolderOn(const std::string& path, dev_t device)
{
    struct stat info {};
    // lstat does not follow a final symbolic link, so a link to a folder fails S_ISDIR; a
    // different st_dev marks another mounted file system.
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_dev == device;
}

} // namespace

std::string InodeSearch::FindInFolder(const std::string& folder, UInt64 inode)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        // Returns the first entry with the inode, in readdir order.
        if (!IsDotName(entry->d_name) && entry->d_ino == inode) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

std::string InodeSearch::Find(const std::string& start, const std::string& skip, dev_t device,
    UInt64 inode, size_t* budget)
{
    std::deque<std::string> folders {start};
    while (!folders.empty() && *budget > 0) {
        std::string folder = folders.front();
        folders.pop_front();
        if (folder != start && !IsFolderOn(folder, device))
            continue;  // a link, or another file system mounted here
        int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0)
                close(fd);
            continue;
        }
        while (dirent* entry = readdir(dir)) {
            // Once the budget is spent, the rest of this folder is read but neither counted nor
            // compared, and the outer loop then stops.
            if (IsDotName(entry->d_name) || *budget == 0)
                continue;
            --*budget;
            std::string path = ItemPaths::Join(folder, entry->d_name);
            if (entry->d_ino == inode) {
                closedir(dir);
                return path;
            }
            // DT_UNKNOWN entries are queued because their type is not reported; IsFolderOn drops
            // the ones that are not folders when they are dequeued.
            if ((entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) && path != skip)
                folders.push_back(path);
        }
        closedir(dir);
    }
    return {};
}

std::string InodeSearch::FindNear(const std::string& root, const std::string& near, UInt64 inode,
    bool* complete, size_t limit)
{
    *complete = false;
    struct stat rootInfo {};
    if (lstat(root.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode) || !IsBelow(near, root))
        return {};
    std::string folder = ItemPaths::Parent(near);
    // near may be gone: with root "/mnt/d" and near "/mnt/d/a/b/f" where b was deleted, the search
    // starts at "/mnt/d/a".
    while (folder != root && IsBelow(folder, root) && !IsFolderOn(folder, rootInfo.st_dev))
        folder = ItemPaths::Parent(folder);
    if (!IsBelow(folder, root))
        folder = root;
    std::string searched;
    size_t budget = limit;
    for (;;) {
        std::string found = Find(folder, searched, rootInfo.st_dev, inode, &budget);
        if (!found.empty() || budget == 0 || folder == root) {
            *complete = found.empty() && budget > 0;
            return found;
        }
        // The parent is searched next with this folder as skip, so its subtree is not walked
        // again.
        searched = folder;
        folder = ItemPaths::Parent(folder);
    }
}

} // namespace aliases
