/*
 * Turns an AliasData into the tagged record laid out in the header and back again. Encode builds
 * every entry in a separate buffer first, so the total size is known before the header is written
 * in front of it. Decode walks the entries with the same layout and hands each one to Store. It
 * replaces the caller's AliasData only after the whole record has been read exactly and has passed
 * IsSound, so on any failure the output is left as it was.
 */
#include "aliases/AliasRecordCodec.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include <cstring>

namespace aliases {

namespace {

using platform::AppendBig16;
using platform::AppendBig32;
using platform::GetBig16;
using platform::GetBig32;

// Tag numbers are part of the stored format: renumbering one would make existing records decode
// into the wrong field.
enum : UInt16 {
    kTagPath = 1,
    kTagVolumeKey = 2,
    kTagVolumeName = 3,
    kTagMountPoint = 4,
    kTagVolumeSource = 5,
    kTagFsType = 6,
    kTagServerName = 7,
    kTagZoneName = 8,
    kTagRelativePath = 9,
    kTagLevel = 16,
};

// 4 bytes of id, 8 of inode, 8 of birth seconds and 4 of birth nanoseconds; the name fills
// whatever follows in the entry.
constexpr size_t kLevelFixed = 24;

void AppendBig64(std::vector<UInt8>& out, UInt64 v)
{
    AppendBig32(out, UInt32(v >> 32));
    AppendBig32(out, UInt32(v));
}

UInt64 GetBig64(const UInt8* p)
{
    return (UInt64(GetBig32(p)) << 32) | GetBig32(p + 4);
}

// Refuses rather than truncates a value too long for the 16-bit length field, so a written length
// always matches the bytes that follow it.
bool AppendEntry(std::vector<UInt8>& out, UInt16 tag, const std::vector<UInt8>& value)
{
    if (value.size() > 0xFFFF)
        return false;
    AppendBig16(out, tag);
    AppendBig16(out, UInt16(value.size()));
    out.insert(out.end(), value.begin(), value.end());
    return true;
}

std::vector<UInt8> Text(const std::string& text)
{
    return std::vector<UInt8>(text.begin(), text.end());
}

// Writes the fields in the order ReadLevel reads them; birthSeconds goes out as its 64-bit pattern
// and is cast back to signed on reading.
std::vector<UInt8> Level(const AliasLevel& level)
{
    std::vector<UInt8> out;
    AppendBig32(out, level.id);
    AppendBig64(out, level.inode);
    AppendBig64(out, UInt64(level.birthSeconds));
    AppendBig32(out, level.birthNanoseconds);
    out.insert(out.end(), level.name.begin(), level.name.end());
    return out;
}

bool HasNul(const std::string& text)
{
    return text.find('\0') != std::string::npos;
}

// A name as it can stand in a folder: no "/", no NUL, not empty, "." or "..".
bool IsItemName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && !HasNul(name);
}

bool ReadLevel(const UInt8* p, size_t length, AliasLevel* level)
{
    if (length < kLevelFixed)
        return false;
    level->id = GetBig32(p);
    level->inode = GetBig64(p + 4);
    level->birthSeconds = SInt64(GetBig64(p + 12));
    level->birthNanoseconds = GetBig32(p + 20);
    // The name has no length of its own but takes the rest of the entry: a 30-byte entry carries a
    // 6-byte name.
    level->name.assign(reinterpret_cast<const char*>(p + kLevelFixed), length - kLevelFixed);
    // A level whose name could not stand in a folder, or whose nanoseconds reach a full second,
    // makes Store fail and Decode return paramErr.
    return IsItemName(level->name) && level->birthNanoseconds < 1000000000u;
}

bool Store(UInt16 tag, const UInt8* p, size_t length, AliasData* data)
{
    // A repeated text tag overwrites the earlier value, while levels accumulate in record order.
    std::string text(reinterpret_cast<const char*>(p), length);
    switch (tag) {
    case kTagPath: data->path = text; return true;
    case kTagVolumeKey: data->volumeKey = text; return true;
    case kTagVolumeName: data->volumeName = text; return true;
    case kTagMountPoint: data->mountPoint = text; return true;
    case kTagVolumeSource: data->volumeSource = text; return true;
    case kTagFsType: data->fsType = text; return true;
    case kTagServerName: data->serverName = text; return true;
    case kTagZoneName: data->zoneName = text; return true;
    case kTagRelativePath: data->relativePath = text; return true;
    case kTagLevel: {
        AliasLevel level;
        if (!ReadLevel(p, length, &level))
            return false;
        data->levels.push_back(std::move(level));
        return true;
    }
    default:
        return true;  // a tag of a later minor version
    }
}

// An absolute path without empty, "." or ".." components (so that a path built from it stays
// where it says), and without NUL.
bool IsCanonical(const std::string& path)
{
    if (path.empty() || path[0] != '/' || HasNul(path))
        return false;
    if (path == "/")
        return true;
    // Walks the components between slashes; a trailing slash shows up as a last empty component,
    // so "/a/" and "/a//b" are refused while "/a/b" passes.
    size_t at = 1;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(at, end - at);
        if (part.empty() || part == "." || part == "..")
            return false;
        at = end + 1;
    }
    return true;
}

// Compares whole components: "/ab" is not below "/a", because the character after the prefix must
// be a slash or the end.
bool IsBelow(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return true;
    return path.compare(0, folder.size(), folder) == 0
        && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The checks that make a decoded record safe to act on.
bool IsSound(const AliasData& data)
{
    if (!IsCanonical(data.path) || !IsCanonical(data.mountPoint) || data.volumeKey.empty())
        return false;
    // The path must lie inside the mount point, and it equals the mount point exactly when the
    // record says it is a volume root.
    if (!IsBelow(data.path, data.mountPoint) || data.IsRoot() != (data.path == data.mountPoint))
        return false;
    if (HasNul(data.relativePath) || HasNul(data.volumeName))
        return false;
    // A root alias carries no levels; any other alias must carry at least the target's own level.
    if (data.IsRoot())
        return data.levels.empty();
    return !data.levels.empty();
}

} // namespace

// Assumes path starts with mountPoint, which IsSound checks for a decoded record: "/mnt/d/a/b"
// under "/mnt/d" gives "a/b", "/a" under "/" gives "a", and a path no longer than the mount point
// gives "".
std::string AliasData::VolumeRelativePath() const
{
    if (path.size() <= mountPoint.size())
        return {};
    std::string rest = path.substr(mountPoint.size());
    return rest[0] == '/' ? rest.substr(1) : rest;
}

OSErr AliasRecordCodec::Encode(const AliasData& data, std::vector<UInt8>* bytes)
{
    std::vector<UInt8> entries;
    UInt16 count = 0;
    // count is raised even when the append fails, but any failure clears fits and the count is
    // then never written.
    auto add = [&](UInt16 tag, const std::vector<UInt8>& value) {
        ++count;
        return AppendEntry(entries, tag, value);
    };
    // An empty string produces no entry at all; Decode then leaves that field empty, so the value
    // survives the round trip.
    auto addText = [&](UInt16 tag, const std::string& text) {
        return text.empty() || add(tag, Text(text));
    };
    // The && chain stops at the first entry that does not fit.
    bool fits = addText(kTagPath, data.path) && addText(kTagVolumeKey, data.volumeKey)
        && addText(kTagVolumeName, data.volumeName) && addText(kTagMountPoint, data.mountPoint)
        && addText(kTagVolumeSource, data.volumeSource) && addText(kTagFsType, data.fsType)
        && addText(kTagServerName, data.serverName) && addText(kTagZoneName, data.zoneName)
        && addText(kTagRelativePath, data.relativePath);
    // Levels follow in vector order, which Decode keeps by appending them, so the target stays
    // first.
    for (const AliasLevel& level : data.levels)
        fits = fits && add(kTagLevel, Level(level));
    // The size limit also keeps count within 16 bits: every entry takes at least 4 bytes, so fewer
    // than 16384 fit in 65535.
    if (!fits || kHeaderSize + entries.size() > kMaxRecordSize)
        return paramErr;
    // Cleared only after every check has passed, so a failed Encode leaves *bytes as it was.
    bytes->clear();
    AppendBig32(*bytes, data.userType);
    AppendBig16(*bytes, UInt16(kHeaderSize + entries.size()));
    AppendBig32(*bytes, kSignature);
    AppendBig16(*bytes, kVersion);
    AppendBig16(*bytes, data.flags);
    AppendBig16(*bytes, count);
    bytes->insert(bytes->end(), entries.begin(), entries.end());
    return noErr;
}

OSErr AliasRecordCodec::Decode(const UInt8* bytes, size_t size, AliasData* data)
{
    if (!bytes || size < kHeaderSize)
        return paramErr;
    // The declared size may not exceed the bytes supplied; bytes beyond it are ignored.
    size_t recordSize = GetBig16(bytes + 4);
    if (recordSize < kHeaderSize || recordSize > size || GetBig32(bytes + 6) != kSignature)
        return paramErr;
    // Only the major byte has to match, so a 1.x record from a later minor version still decodes.
    if ((GetBig16(bytes + 10) >> 8) != (kVersion >> 8))
        return paramErr;
    AliasData decoded;
    decoded.userType = GetBig32(bytes);
    decoded.flags = GetBig16(bytes + 12);
    size_t count = GetBig16(bytes + 14);
    size_t at = kHeaderSize;
    for (size_t i = 0; i < count; ++i) {
        // at never passes recordSize, so the subtraction cannot wrap; each entry needs its 4
        // header bytes and then its full length inside the record.
        if (recordSize - at < 4)
            return paramErr;
        UInt16 tag = GetBig16(bytes + at);
        size_t length = GetBig16(bytes + at + 2);
        at += 4;
        if (recordSize - at < length || !Store(tag, bytes + at, length, &decoded))
            return paramErr;
        at += length;
    }
    // Every byte up to the declared size must belong to a counted entry, so trailing bytes or a
    // count that is too small fail.
    if (at != recordSize || !IsSound(decoded))
        return paramErr;
    *data = std::move(decoded);
    return noErr;
}

} // namespace aliases
