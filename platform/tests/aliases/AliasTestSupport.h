// Helpers of the alias tests: item specifications from paths, alias records as bytes, and a
// small editor of the record's entries (the layout of docs/platform/aliases-folders.md).
#pragma once

#include "platform/Aliases.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace aliastest {

// Turns the path into an FSRef, then the FSRef into a spec. The first error is returned as it is,
// and no catalog fields are asked for.
inline OSErr SpecOf(const std::filesystem::path& path, FSSpec* spec)
{
    FSRef ref;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr);
    return err == noErr ? FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr) : err;
}

// Returns an empty string if either conversion fails, and the tests treat that as not found. Paths
// are limited to PATH_MAX bytes.
inline std::string PathOf(const FSSpec& spec)
{
    FSRef ref;
    UInt8 buffer[PATH_MAX];
    if (FSpMakeFSRef(&spec, &ref) != noErr || FSRefMakePath(&ref, buffer, sizeof buffer) != noErr)
        return {};
    return reinterpret_cast<const char*>(buffer);
}

// A Pascal string holds its length byte first and then that many characters, with no terminator.
inline std::string Name(ConstStr255Param name)
{
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

// Gives "<error>" on failure, so a comparison with a real name fails instead of matching an empty
// string.
inline std::string Info(AliasHandle alias, AliasInfoType index)
{
    Str63 text;
    if (GetAliasInfo(alias, index, text) != noErr)
        return "<error>";
    return Name(text);
}

// Makes a record with no anchor, or returns nullptr if the spec or the record cannot be made.
inline AliasHandle AliasOf(const std::filesystem::path& path)
{
    FSSpec spec;
    AliasHandle alias = nullptr;
    if (SpecOf(path, &spec) != noErr || NewAlias(nullptr, &spec, &alias) != noErr)
        return nullptr;
    return alias;
}

// Copies GetHandleSize bytes starting at the handle's master pointer, which is the whole record.
inline std::vector<UInt8> Bytes(AliasHandle alias)
{
    Handle h = reinterpret_cast<Handle>(alias);
    return std::vector<UInt8>(reinterpret_cast<UInt8*>(*h), reinterpret_cast<UInt8*>(*h) + GetHandleSize(h));
}

// Makes a new handle of the same size and copies the bytes into it. An empty vector gives a
// zero-size handle and copies nothing.
inline AliasHandle FromBytes(const std::vector<UInt8>& bytes)
{
    Handle h = NewHandle(Size(bytes.size()));
    if (h && !bytes.empty())
        std::memcpy(*h, bytes.data(), bytes.size());
    return reinterpret_cast<AliasHandle>(h);
}

inline void Dispose(AliasHandle alias)
{
    DisposeHandle(reinterpret_cast<Handle>(alias));
}

// The entries of a record, to change one and write the record again.
struct Entry {
    UInt16 tag;
    std::vector<UInt8> value;
};

// A record is a 16-byte header followed by entries. Each entry holds a big-endian 16-bit tag, a
// big-endian 16-bit length and then that many value bytes.
struct Record {
    std::vector<UInt8> header;  // the 16 bytes before the entries
    std::vector<Entry> entries;

    static Record Parse(const std::vector<UInt8>& bytes)
    {
        Record record;
        record.header.assign(bytes.begin(), bytes.begin() + 16);
        size_t at = 16;
        // The loop stops once fewer than 4 bytes remain, so leftover bytes too short for an entry
        // head are ignored.
        while (at + 4 <= bytes.size()) {
            UInt16 tag = platform::GetBig16(&bytes[at]);
            UInt16 length = platform::GetBig16(&bytes[at + 2]);
            record.entries.push_back({tag, std::vector<UInt8>(bytes.begin() + long(at + 4), bytes.begin() + long(at + 4 + length))});
            at += 4 + length;
        }
        return record;
    }

    // Replaces the value of every entry with this tag. If the tag is missing, no entry is added,
    // so SetText can only edit entries the record already holds.
    void SetText(UInt16 tag, const std::string& text)
    {
        for (Entry& entry : entries) {
            if (entry.tag == tag)
                entry.value.assign(text.begin(), text.end());
        }
    }

    std::vector<UInt8> Build() const
    {
        std::vector<UInt8> out(header);
        for (const Entry& entry : entries) {
            platform::AppendBig16(out, entry.tag);
            platform::AppendBig16(out, UInt16(entry.value.size()));
            out.insert(out.end(), entry.value.begin(), entry.value.end());
        }
        // New values can change the record's length, so the total size goes at header offset 4 and
        // the entry count at offset 14. For example, a 20-byte path replaced by 30 bytes makes the
        // size 10 bytes larger.
        platform::PutBig16(&out[4], UInt16(out.size()));
        platform::PutBig16(&out[14], UInt16(entries.size()));
        return out;
    }
};

enum : UInt16 {
    kTagPath = 1,
    kTagVolumeKey = 2,
    kTagVolumeName = 3,
    kTagMountPoint = 4,
    kTagVolumeSource = 5,
    kTagLevel = 16,
};

} // namespace aliastest
