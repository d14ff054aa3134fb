/*
 * Resolves a backup set's aliases in two ways and turns an alias's stored names into a path text.
 * The quiet resolution asks the platform's alias matcher for up to ten candidates, without
 * mounting or prompting. It then keeps the first candidate whose name matches the alias's stored
 * target name. The mounting variant hands the work to the platform call of the same name. Both
 * resolvers leave their result in gLastError, and the path text is built in a std::string and cut
 * to a Pascal string by SetText.
 */
#include "fsutils/AliasUtils.h"

#include "errors/LastError.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kMaxCandidates = 10;
constexpr UInt32 kQuietRules = kARMSearch | kARMMultVols | kARMNoUI;  // 266

std::string Info(AliasHandle alias, AliasInfoType index)
{
    Str63 text;
    // Any failure of GetAliasInfo gives an empty string, which AliasPathText takes as the end of
    // the names.
    if (GetAliasInfo(alias, index, text) != noErr)
        return {};
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

void SetText(const std::string& value, StringPtr text)
{
    size_t length = std::min<size_t>(value.size(), 255);
    // The text is cut to 255 bytes. If the first byte left out is a UTF-8 continuation byte, the
    // cut backs up to that character's start: a 2-byte character at indices 254 and 255 is dropped
    // whole, leaving 254 bytes.
    while (length > 0 && length < value.size() && (UInt8(value[length]) & 0xC0) == 0x80)
        --length;  // never cut inside a character
    std::memcpy(text + 1, value.data(), length);
    text[0] = UInt8(length);
}

} // namespace

OSErr ResolveAliasQuietly(AliasHandle alias, FSSpec* target)
{
    if (!alias) {
        gLastError = fnfErr;
        return fnfErr;
    }
    FSSpec candidates[kMaxCandidates];
    // count goes in as the array's capacity and comes back as the number of candidates actually
    // filled.
    SInt16 count = kMaxCandidates;
    Boolean needsUpdate = false;
    gLastError = MatchAlias(nullptr, kQuietRules, alias, &count, candidates, &needsUpdate, nullptr, nullptr);
    if (gLastError != noErr)
        return gLastError;
    Str63 name;
    gLastError = GetAliasInfo(alias, asiAliasName, name);
    if (gLastError != noErr)
        return gLastError;
    // The comparison is byte-exact and case-sensitive, so a candidate that differs only in case
    // does not match; no match gives fnfErr.
    for (SInt16 i = 0; i < count; ++i) {
        if (candidates[i].name[0] == name[0] && std::memcmp(candidates[i].name + 1, name + 1, name[0]) == 0) {
            *target = candidates[i];
            return noErr;
        }
    }
    gLastError = fnfErr;
    return fnfErr;
}

OSErr ResolveAliasWithMountFlags(AliasHandle alias, FSSpec* target)
{
    if (!alias) {
        gLastError = fnfErr;
        return fnfErr;
    }
    Boolean changed = false;
    // Calls the platform's five-argument function of the same name; the changed flag is discarded
    // here.
    gLastError = ResolveAliasWithMountFlags(nullptr, alias, target, &changed, kResolveAliasFileNoUI);
    return gLastError;
}

void AliasPathText(AliasHandle alias, StringPtr text, bool network)
{
    std::string path;
    if (network) {
        for (AliasInfoType index : {asiZoneName, asiServerName}) {
            std::string name = Info(alias, index);
            if (!name.empty())
                path += "[" + name + "] ";
        }
    }
    std::string volume = Info(alias, asiVolumeName);
    path += volume + "/";
    std::vector<std::string> names;
    // Indices start at the target's own name and climb through its parents, so names holds the
    // innermost first; the first empty answer ends the loop.
    for (AliasInfoType index = asiAliasName;; ++index) {
        std::string name = Info(alias, index);
        if (name.empty())
            break;
        names.push_back(name);
    }
    // An alias of a volume root stores just the volume's name, which would otherwise print twice,
    // as "Disk/Disk/".
    bool onlyTheVolume = names.size() == 1 && names.front() == volume;
    if (!onlyTheVolume) {
        // Reversed so the path runs from the outermost folder to the target: names
        // {"Target","Work"} on volume "Disk" give "Disk/Work/Target/".
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            path += *it + "/";
    }
    SetText(path, text);
}
