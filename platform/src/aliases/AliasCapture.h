// Reads what an alias record keeps of an existing item: its path, its volume, and the ids and
// names of the item and of each folder above it.
#pragma once

#include "aliases/AliasData.h"
#include "platform/FilesTypes.h"

namespace aliases {

class AliasCapture {
public:
    // `anchor` (may be null): the file the path relative to the target is kept from.
    static OSErr Capture(const FSSpec* anchor, const FSSpec& target, AliasData* data);

    // The level of the item at `path` (its id from the File Manager, its inode and birth time).
    static OSErr ReadLevel(const std::string& path, AliasLevel* level);
    // The path from `folder` to `path`, both absolute ("../x" where needed).
    static std::string RelativeTo(const std::string& folder, const std::string& path);
    // The host part of a network mount's source ("//server/share", "server:/path", "user@host:").
    static std::string ServerOf(const std::string& source);
};

} // namespace aliases
