// The Alias Manager's calls on alias records (platform/Aliases.h).
#include "platform/Aliases.h"

#include "aliases/AliasCapture.h"
#include "aliases/AliasHandles.h"
#include "aliases/AliasMatcher.h"
#include "aliases/ItemPaths.h"
#include "files/ItemNames.h"
#include "mounting/VolumeMounter.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"

using namespace aliases;

namespace {

// Every Resolve uses these rules: no user interaction, other volumes with the same name, and the
// search. Resolve also adds kARMMountVol, so a volume that is not mounted is mounted once and the
// match is tried again.
constexpr UInt32 kResolveRules = kARMNoUI | kARMMultVols | kARMSearch;

// Returns the folder that holds fromFile, which AliasMatcher joins with the record's relativePath.
// It is empty when there is no anchor or its path can't be made, and the matcher then skips the
// relative try.
std::string AnchorFolder(const FSSpec* fromFile)
{
    std::string path;
    if (!fromFile || ItemPaths::PathOf(*fromFile, &path) != noErr)
        return {};
    return ItemPaths::Parent(path);
}

// Mounts the alias's volume the way the desktop does; noErr when it is mounted now.
OSErr MountVolumeOf(const AliasData& data)
{
    mounting::MountRequest request {data.volumeKey, data.volumeName, data.volumeSource, data.fsType, data.mountPoint};
    std::string mountPoint;
    return mounting::VolumeMounter::Mount(request, &mountPoint);
}

// Runs one matcher over the record. Match clears its results on each call, so after a successful
// mount the same matcher simply runs again. Errors other than the retried nsvErr are passed back
// unchanged.
OSErr Find(const AliasData& data, UInt32 rules, const FSSpec* fromFile, size_t limit,
    AliasMatcher::Filter accept, std::vector<std::string>* found)
{
    AliasMatcher matcher(data, rules, AnchorFolder(fromFile), std::move(accept));
    OSErr err = matcher.Match(limit, found);
    // Only nsvErr, meaning no mounted volume matched the record, leads to mounting. fnfErr,
    // meaning the volume is mounted but the item was not found, is returned as it is.
    if (err == nsvErr && (rules & kARMMountVol) && MountVolumeOf(data) == noErr)
        err = matcher.Match(limit, found);
    return err;
}

// Describes the target where it was found now, keeping what the old record had that the new
// capture cannot know (the caller's type; the relative path when no anchor is given).
OSErr Refresh(const FSSpec* fromFile, const FSSpec& target, AliasHandle alias, AliasData data, bool* changed)
{
    AliasData fresh;
    // Capture copies userType from its output argument, so the old type must be set before the
    // call.
    fresh.userType = data.userType;
    OSErr err = AliasCapture::Capture(fromFile, target, &fresh);
    if (err != noErr)
        return err;
    // Without an anchor, Capture leaves relativePath empty, so the old one is kept instead of
    // being dropped.
    if (!fromFile)
        fresh.relativePath = data.relativePath;
    return AliasHandles::Replace(alias, fresh, changed);
}

// Asks for a single match (limit 1). The record is rewritten only when the match's path differs
// from the stored one, and a failed rewrite still returns noErr with *target set and *wasChanged
// false.
OSErr Resolve(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged)
{
    if (!alias || !target)
        return paramErr;
    if (wasChanged)
        *wasChanged = false;
    AliasData data;
    OSErr err = AliasHandles::Read(alias, &data);
    if (err != noErr)
        return err;
    std::vector<std::string> found;
    err = Find(data, kResolveRules | kARMMountVol, fromFile, 1, {}, &found);
    if (err == noErr)
        err = ItemPaths::SpecOf(found.front(), target);
    // The || short-circuits, so found.front() is read only after Find and SpecOf succeeded, which
    // means at least one path was found.
    if (err != noErr || found.front() == data.path)
        return err;
    bool changed = false;
    if (Refresh(fromFile, *target, alias, data, &changed) == noErr && wasChanged)
        *wasChanged = changed;
    return noErr;
}

// The catalog information a MatchAlias filter looks at.
bool FilterAccepts(AliasFilterUPP filter, void* data, const std::string& path, bool* quit)
{
    // Once the filter has asked to quit, every later candidate is rejected without calling it, so
    // the match ends with what was accepted before.
    if (*quit)
        return false;
    FSSpec spec;
    if (ItemPaths::SpecOf(path, &spec) != noErr)
        return false;
    // The zero-filled block leaves ioFDirIndex at 0, so PBGetCatInfoSync looks the item up by name
    // in directory parID.
    CInfoPBRec pb {};
    pb.hFileInfo.ioNamePtr = spec.name;
    pb.hFileInfo.ioVRefNum = spec.vRefNum;
    pb.hFileInfo.ioDirID = spec.parID;
    if (PBGetCatInfoSync(&pb) != noErr)
        return false;
    Boolean quitFlag = false;
    // The filter returns true to reject, so the result is inverted for the matcher's accept test.
    bool reject = filter(&pb, &quitFlag, static_cast<Ptr>(data));
    *quit = quitFlag;
    return !reject;
}

void CopyName(const std::string& name, StringPtr out)
{
    // Str63 holds at most 63 bytes after its length byte, so the name is cut at the point
    // CutAtBoundary chooses at or below 63.
    std::string cut = name.substr(0, files::ItemNames::CutAtBoundary(name, 63));
    files::ItemNames::ToPascal(cut, out, 63);
}

} // namespace

OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias)
{
    if (!target || !alias)
        return paramErr;
    *alias = nullptr;
    AliasData data;
    OSErr err = AliasCapture::Capture(fromFile, *target, &data);
    return err == noErr ? AliasHandles::Make(data, alias) : err;
}

OSErr NewAliasMinimal(const FSSpec* target, AliasHandle* alias)
{
    return NewAlias(nullptr, target, alias);
}

// Unlike Refresh, this keeps no old relativePath, so a null fromFile leaves the record without
// one. *wasChanged is true only on success with bytes that differ.
OSErr UpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged)
{
    if (!target || !alias)
        return paramErr;
    AliasData old;
    OSErr err = AliasHandles::Read(alias, &old);
    if (err != noErr)
        return err;
    AliasData fresh;
    fresh.userType = old.userType;
    err = AliasCapture::Capture(fromFile, *target, &fresh);
    bool changed = false;
    if (err == noErr)
        err = AliasHandles::Replace(alias, fresh, &changed);
    if (wasChanged)
        *wasChanged = err == noErr && changed;
    return err;
}

OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged)
{
    return Resolve(fromFile, alias, target, wasChanged);
}

OSErr ResolveAliasWithMountFlags(const FSSpec* fromFile, AliasHandle alias, FSSpec* target,
    Boolean* wasChanged, UInt32)
{
    // Nothing here ever asks the user, so kResolveAliasFileNoUI changes nothing.
    return Resolve(fromFile, alias, target, wasChanged);
}

OSErr MatchAlias(const FSSpec* fromFile, UInt32 rulesMask, AliasHandle alias, SInt16* aliasCount,
    FSSpec* aliasList, Boolean* needsUpdate, AliasFilterUPP aliasFilter, void* yourDataPtr)
{
    // *aliasCount is both input and output: on entry it is the capacity of aliasList, and on
    // return it is the number of entries filled.
    if (!alias || !aliasCount || *aliasCount <= 0 || !aliasList)
        return paramErr;
    size_t limit = size_t(*aliasCount);
    *aliasCount = 0;
    if (needsUpdate)
        *needsUpdate = false;
    AliasData data;
    OSErr err = AliasHandles::Read(alias, &data);
    if (err != noErr)
        return err;
    bool quit = false;
    AliasMatcher::Filter accept;
    if (aliasFilter)
        accept = [&](const std::string& path) { return FilterAccepts(aliasFilter, yourDataPtr, path, &quit); };
    std::vector<std::string> found;
    err = Find(data, rulesMask, fromFile, limit, accept, &found);
    if (err != noErr)
        return err;
    for (const std::string& path : found) {
        // A path whose FSSpec can't be made is skipped without leaving a gap, so *aliasCount can
        // be smaller than found.size().
        if (ItemPaths::SpecOf(path, &aliasList[*aliasCount]) == noErr)
            ++*aliasCount;
    }
    if (needsUpdate)
        *needsUpdate = found.front() != data.path;
    // fnfErr when every found path failed SpecOf.
    return *aliasCount > 0 ? OSErr(noErr) : OSErr(fnfErr);
}

OSErr GetAliasInfo(AliasHandle alias, AliasInfoType index, Str63 theString)
{
    if (!theString)
        return paramErr;
    // The string is emptied first, so every error and every out-of-range index returns an empty
    // string.
    theString[0] = 0;
    AliasData data;
    OSErr err = AliasHandles::Read(alias, &data);
    if (err != noErr)
        return err;
    switch (index) {
    case asiZoneName: CopyName(data.zoneName, theString); return noErr;
    case asiServerName: CopyName(data.serverName, theString); return noErr;
    case asiVolumeName: CopyName(data.volumeName, theString); return noErr;
    default: break;
    }
    // Any index below asiZoneName is rejected. The indexes that remain count levels: 0 is the
    // target's own name, 1 is its folder, and so on.
    if (index < asiZoneName)
        return paramErr;
    // A root record has no levels, so only asiAliasName yields a name (the volume's). Every other
    // index gives an empty string with noErr.
    if (data.IsRoot()) {
        if (index == asiAliasName)
            CopyName(data.volumeName, theString);
        return noErr;
    }
    // An index past the last kept level leaves the string empty and still returns noErr.
    if (size_t(index) < data.levels.size())
        CopyName(data.levels[size_t(index)].name, theString);
    return noErr;
}

// Reads the big-endian size field straight from the header without decoding the record. Returns 0
// for a null or empty handle, or one shorter than AliasRecord.
UInt16 GetAliasSize(AliasHandle alias)
{
    Handle h = reinterpret_cast<Handle>(alias);
    if (!h || !*h || GetHandleSize(h) < Size(sizeof(AliasRecord)))
        return 0;
    return platform::GetBig16((**alias).aliasSize);
}

OSType GetAliasUserType(AliasHandle alias)
{
    Handle h = reinterpret_cast<Handle>(alias);
    if (!h || !*h || GetHandleSize(h) < Size(sizeof(AliasRecord)))
        return 0;
    return platform::GetBig32((**alias).userType);
}

void SetAliasUserType(AliasHandle alias, OSType userType)
{
    // Writes into the header in place; a null, empty or short handle is left untouched.
    Handle h = reinterpret_cast<Handle>(alias);
    if (h && *h && GetHandleSize(h) >= Size(sizeof(AliasRecord)))
        platform::PutBig32((**alias).userType, userType);
}
