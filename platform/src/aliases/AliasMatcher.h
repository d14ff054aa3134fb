// Looks for the target of an alias record, in this order: its path on its volume (wherever the
// volume is mounted now), the path relative to the anchor file, its inode in the folder it was
// in, a search of the volume for its inode that starts where it was, its ids (its own folder id,
// its name or inode in its recorded folder), and the same path on the other mounted volumes of
// the same name. A candidate found by id must be the same item:
// same inode and, where the file system keeps one, the same creation time.
#pragma once

#include "aliases/AliasData.h"
#include "files/Volume.h"

#include <functional>
#include <string>
#include <vector>

namespace aliases {

class AliasMatcher {
public:
    // `accept` (may be empty) can leave a candidate out.
    using Filter = std::function<bool(const std::string& path)>;
    AliasMatcher(const AliasData& data, UInt32 rules, std::string anchorFolder, Filter accept = {});

    // Up to `limit` candidate paths, best first. nsvErr when the alias's volume is not mounted
    // and nothing was found elsewhere; fnfErr when the volume is there but the target is not.
    OSErr Match(size_t limit, std::vector<std::string>* found);

    // The alias's volume among the mounted ones (by identity, else by mount point and name).
    static bool FindVolume(const AliasData& data, files::Volume* volume);

private:
    bool Full() const { return fFound.size() >= fLimit; }
    void Add(const std::string& path);
    bool KindMatches(const std::string& path) const;
    bool IsTarget(const std::string& path) const;
    void TryPath(const std::string& path);
    void TryRelative();
    void TryNearby(const files::Volume& volume);
    void TryIds(const files::Volume& volume);
    // True when the whole volume was searched and the target is not on it.
    bool TrySearch(const files::Volume& volume);
    void TryOtherVolumes(SInt16 except);

    const AliasData& fData;
    UInt32 fRules;
    std::string fAnchorFolder;
    Filter fAccept;
    size_t fLimit = 1;
    std::vector<std::string> fFound;
};

} // namespace aliases
