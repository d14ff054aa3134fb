// What a copy on Linux must know beyond the toolbox's view of an item: devices, sockets and
// FIFOs (never opened or copied), symbolic links (copied as links, not as empty files), and the
// user's extended attributes (user.*), which travel with the file's data.
#pragma once

#include "platform/FilesTypes.h"

// The item is a device, a socket or a FIFO.
Boolean IsSpecialFile(const FSSpec& item);
Boolean IsSymbolicLink(const FSSpec& item);
// Makes `destination` a symbolic link with the source link's target.
OSErr CopySymbolicLink(const FSSpec& source, const FSSpec& destination);
// Copies every user.* extended attribute of the source file to the destination, except the
// Finder comment, which the set's copyComments option governs. A destination file system that
// keeps no extended attributes is not an error.
OSErr CopyUserAttributes(const FSSpec& source, const FSSpec& destination);
