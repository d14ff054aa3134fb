#include "core/PosixErrors.h"

#include "platform/Errors.h"

#include <cerrno>

namespace platform {

OSErr ErrFromErrno(int error, ErrnoContext context)
{
    switch (error) {
    case 0:
        return noErr;
    case ENOENT:
        return context == ErrnoContext::kCreate || context == ErrnoContext::kDirectory ? dirNFErr
                                                                                  : fnfErr;
    case ENOTDIR:
        return dirNFErr;
    case ELOOP:
        return fnfErr;  // a chain of symbolic links that never ends names no item
    case EEXIST:
        return dupFNErr;
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
        return fBsyErr;
    case EACCES:
        return permErr;
    case EPERM:
        // The immutable attribute. Writers of fork files report it as a locked item; the
        // File Manager's item calls tell a locked item apart themselves.
        return context == ErrnoContext::kForkFile ? fLckdErr : permErr;
    case EROFS:
        return wPrErr;   // a read-only mount: a volume locked by hardware
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return dskFulErr;
    case ENAMETOOLONG:
    case EILSEQ:
        // A name the volume cannot hold: making an item under it fails as a missing folder.
        return context == ErrnoContext::kCreate ? dirNFErr : bdNamErr;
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
        if (context == ErrnoContext::kForkFile)
            return ioErr;
        return context == ErrnoContext::kCreate ? dirNFErr : paramErr;
    case ESTALE:
    case ENODEV:
    case ENXIO:
        return volOffLinErr;
    default:
        return ioErr;
    }
}

} // namespace platform
