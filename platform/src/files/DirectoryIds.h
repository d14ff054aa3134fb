// Directory ids and the folders they stand for.
//
// A folder's id is its inode number when that fits in 31 bits (3 and up); the volume's root
// folder is 2 and its parent 1. Any other folder (inode 1 or 2 that is not the root, or an inode
// above 2^31) gets an id from a table, counting down from -65536, so table ids never meet inode
// ids. The state file "directory-ids" keeps, for every folder the layer has named, its volume,
// id, inode and path, so an id written by one process resolves in another and after a restart.
// Resolving an id tries, in order: the open folders of this process (cheap: the folder stays
// open, so a rename does not lose it), the path the state file recorded (checked by its inode),
// and a breadth-first search for the inode: below the folders that held the recorded path,
// nearest first (a moved folder is usually near where it was), then below the volume's root;
// kSearchLimit folders at most for a recorded id, kBlindSearchLimit for one never recorded.
#pragma once

#include "files/StateFile.h"
#include "files/Volume.h"

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace files {

class DirectoryIds {
public:
    static constexpr SInt32 kFirstTableId = -65536;
    static constexpr size_t kSearchLimit = 200000;
    static constexpr size_t kBlindSearchLimit = 2000;
    static constexpr size_t kOpenFolders = 64;

    static DirectoryIds& Shared();

    // The id of the folder at `relative` (from the volume's root) with that inode; remembered
    // for other processes.
    SInt32 IdFor(const Volume& volume, const std::string& relative, ino_t inode);
    // A descriptor (O_PATH) of the folder with that id; owned by this table, valid until the
    // next call. dirNFErr when no such folder exists.
    OSErr Open(const Volume& volume, SInt32 id, int* fd);
    // The folder's current path from the volume's root ("" for the root).
    OSErr PathOf(const Volume& volume, SInt32 id, std::string* relative);
    // The folder was deleted, renamed or moved: forget what this process knows about it.
    void Forget(const Volume& volume, SInt32 id);
    // Closes every folder of the volume this process holds open (before it is unmounted).
    void ForgetVolume(const Volume& volume);
    // Something was renamed or moved: paths of open folders are read again before use.
    void PathsChanged() { ++fGeneration; }
    // Writes the records not yet in the state file.
    void Flush();

private:
    struct OpenFolder {
        int fd = -1;
        ino_t inode = 0;
        std::string relative;
        unsigned generation = 0;
        std::list<std::string>::iterator age;
    };
    struct Known {
        SInt32 id = 0;
        ino_t inode = 0;
        std::string relative;
    };

    DirectoryIds();
    static std::string Key(const Volume& volume, SInt32 id);
    void Load();
    void Apply(const StateFile::Record& record);
    void Remember(const Volume& volume, SInt32 id, ino_t inode, const std::string& relative);
    SInt32 TableId(const Volume& volume, ino_t inode);
    int OpenChecked(const Volume& volume, const std::string& relative, ino_t inode);
    int Search(const Volume& volume, ino_t inode, const std::string& start, size_t* budget, std::string* relative);
    int SearchAround(const Volume& volume, ino_t inode, const std::string* recorded, std::string* relative);
    void Keep(const std::string& key, int fd, ino_t inode, const std::string& relative);
    bool CurrentPath(const Volume& volume, OpenFolder& folder);

    std::unordered_map<std::string, OpenFolder> fOpen;
    std::list<std::string> fAges;  // most recently used first
    std::unordered_map<std::string, Known> fKnown;             // volume key + id -> where
    std::unordered_map<std::string, SInt32> fTableIds;         // volume key + inode -> table id
    std::vector<StateFile::Record> fPending;
    StateFile fState;
    StateFile::Cursor fCursor;
    size_t fRecords = 0;
    bool fLoaded = false;
    unsigned fGeneration = 0;
};

} // namespace files
