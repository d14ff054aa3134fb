/*
 * Maps the errno of a failed system call to a File Manager result code. The context only matters
 * for ENOENT, and errors with no closer meaning become ioErr.
 */
#include "files/PosixErrors.h"

#include "platform/Errors.h"

#include <cerrno>

namespace files {

OSErr ErrFromErrno(int error, ErrnoContext context)
{
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        // For example, ENOENT while reaching a folder gives dirNFErr, while ENOENT for an item or
        // a creation gives fnfErr.
        return context == ErrnoContext::kDirectory ? dirNFErr : fnfErr;
    case ENOTDIR:
        return dirNFErr;
    case ELOOP:
        return fnfErr;  // a chain of symbolic links that never ends names no item
    case EEXIST:
        return dupFNErr;
    case ENOTEMPTY:
    // Removing a folder that is not empty and using an item that is in use both report the item as
    // busy.
    case EBUSY:
    case ETXTBSY:
        return fBsyErr;
    case EACCES:
        return afpAccessDenied;
    case EPERM:
        return permErr;
    case EROFS:
        return vLckdErr;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return dskFulErr;
    case ENAMETOOLONG:
    case EILSEQ:
        return bdNamErr;
    case EXDEV:
        return diffVolErr;
    case EISDIR:
        return notAFileErr;
    case EMFILE:
    case ENFILE:
        return tmfoErr;
    case ENOMEM:
        return memFullErr;
    case EINVAL:
        return paramErr;
    case ESTALE:
    case ENODEV:
    case ENXIO:
        return volOffLinErr;
    default:
        return ioErr;
    }
}

} // namespace files
