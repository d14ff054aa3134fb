/*
 * Handles an item's Unicode name beside its Pascal-string name, and builds numbered names that do
 * not collide in a folder. UnicodeName reads the catalog name through an FSRef for both long-name
 * functions. NumberedName produces each candidate that MakeUniqueName tests in turn.
 */
#include "fsutils/NameUtils.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "fsutils/ItemQueries.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr UInt32 kMaxNumber = 1000000;  // a folder never holds that many set-aside names

// Backs up from `length` to the start of a UTF-8 character, so a cut never splits one.
size_t CharacterStart(ConstStr255Param text, size_t length)
{
    // text is a Pascal string, so text[length + 1] is the first byte left out. While that byte is
    // a UTF-8 continuation byte, the cut moves back.
    while (length > 0 && length < text[0] && (text[length + 1] & 0xC0) == 0x80)
        --length;
    return length;
}

bool UnicodeName(const FSSpec& item, HFSUniStr255* name)
{
    FSRef ref;
    gLastError = FSpMakeFSRef(&item, &ref);
    if (gLastError != noErr) {
        CheckError(gLastError);
        return false;
    }
    gLastError = FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, name, nullptr, nullptr);
    if (gLastError != noErr) {
        CheckError(gLastError);
        return false;
    }
    return true;
}

} // namespace

bool HasLongName(const FSSpec& item, HFSUniStr255* unicodeName)
{
    // Only lengths are compared: a Unicode name with as many characters as the short name does not
    // count as long.
    return UnicodeName(item, unicodeName) && unicodeName->length != item.name[0];
}

void CopyLongName(const FSSpec& source, const FSSpec& destination)
{
    HFSUniStr255 name {};
    if (!UnicodeName(source, &name) || name.length == source.name[0])
        return;
    FSRef ref;
    gLastError = FSpMakeFSRef(&destination, &ref);
    if (gLastError != noErr) {
        CheckError(gLastError);
        return;
    }
    // kTextEncodingUnknown passes no encoding hint to the rename.
    gLastError = FSRenameUnicode(&ref, name.length, name.unicode, kTextEncodingUnknown, nullptr);
}

void NumberedName(ConstStr255Param name, UInt32 number, StringPtr candidate)
{
    std::string digits = std::to_string(number);
    size_t length = name[0];
    // A 28-character name with number 12 reaches 30, so 3 bytes are dropped and "25 characters,
    // space, 12" is again 28 long. "Report" with 3 simply gives "Report 3".
    if (length + digits.size() >= 30)
        length = CharacterStart(name, length > digits.size() + 1 ? length - digits.size() - 1 : 0);
    std::memcpy(candidate + 1, name + 1, length);
    candidate[length + 1] = ' ';
    std::memcpy(candidate + length + 2, digits.data(), digits.size());
    candidate[0] = UInt8(length + 1 + digits.size());
}

void MakeUniqueName(StringPtr name, SInt16 volume, SInt32 directory)
{
    Str255 candidate;
    // If every number below kMaxNumber is taken, the name stays unchanged. For volume 0 or
    // directory 1 both existence tests answer false, so "name 1" is taken at once.
    for (UInt32 number = 1; number < kMaxNumber; ++number) {
        NumberedName(name, number, candidate);
        if (!FileExists(candidate, volume, directory) && !FolderExists(candidate, volume, directory)) {
            std::memcpy(name, candidate, candidate[0] + 1);
            return;
        }
    }
}
