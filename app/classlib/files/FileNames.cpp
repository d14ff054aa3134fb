/*
 * Makes names that can be written as files. MakeLegalFileName edits a name in place, and
 * MakeUniqueFileName tries the numbered candidates that MakeCandidate builds until one names
 * nothing in the folder.
 */
#include "files/FileNames.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/TextUtils.h"

#include <algorithm>
#include <cstring>
#include <string>

void MakeLegalFileName(StringPtr name)
{
    platform::TruncatePascalString(name, kMaxMadeFileNameLength);
    if (name[0] > 0 && name[1] == '.')
        name[1] = '-';
    for (int i = 1; i <= name[0]; ++i) {
        if (name[i] == ':' || name[i] == '/' || name[i] == 0)
            name[i] = '-';
    }
}

namespace {

// base, shortened when needed, a space and the number.
void MakeCandidate(ConstStr255Param base, SInt32 number, StringPtr candidate)
{
    std::string digits = std::to_string(number);
    size_t length = base[0];
    size_t keep = length;
    // Example: a 40-byte base with number 12 first drops to 37 bytes here, then the cap below
    // keeps 31 - 2 - 1 = 28 bytes, so the candidate is 31 bytes.
    if (length + digits.size() >= 30 && length > digits.size())
        keep = length - digits.size() - 1;
    keep = std::min(keep, size_t(kMaxMadeFileNameLength) - digits.size() - 1);
    keep = platform::UTF8BoundaryAtOrBefore(base + 1, length, keep);
    std::string text(reinterpret_cast<const char*>(base + 1), keep);
    text += ' ';
    text += digits;
    platform::SetPascalString(candidate, text);
}

} // namespace

OSErr MakeUniqueFileName(SInt16 vRefNum, SInt32 dirID, ConstStr255Param base, StringPtr result)
{
    Str255 candidate;
    for (SInt32 number = 1; number < 100000; ++number) {
        MakeCandidate(base, number, candidate);
        FSSpec spec;
        OSErr err = FSMakeFSSpec(vRefNum, dirID, candidate, &spec);
        // fnfErr means no file or folder has this name, so it is free; noErr means it is taken and
        // the next number is tried.
        if (err == fnfErr) {
            std::memcpy(result, candidate, size_t(candidate[0]) + 1);
            return noErr;
        }
        if (err != noErr)
            return err;
    }
    return dupFNErr;
}
