/*
 * Holds an AppleSingle or AppleDouble container in memory as a list of entries, each with its id,
 * its bytes and the offset it was read from. ReadTable checks the header and entry table against a
 * file size, so a file can be vetted from its first bytes alone; Parse uses it and then copies
 * every entry out. The Set, Remove and Finder info methods edit entries in place. Serialize lays
 * the entries out afresh and moves the offsets inside macOS's attribute block when the Finder info
 * lands somewhere other than where it was read from.
 */
#include "platform/AppleDouble.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// macOS's attribute block follows the Finder info after two padding bytes.
constexpr size_t kAttrHeaderAt = kFinderInfoSize + 2;
constexpr size_t kAttrHeaderSize = 36;
constexpr size_t kAttrEntryFixedSize = 11;  // offset, length, flags, name length
constexpr UInt32 kAttrMagic = 0x41545452;  // 'ATTR'

// macOS writes this filler into companions; other readers ignore it.
constexpr char kMacFiller[] = "Mac OS X        ";

// Empty ranges never overlap. Ends are computed in 64 bits so that an offset near the top of
// UInt32 plus its length cannot wrap. E.g. offset 100 with length 20 ends at 120: a range starting
// at 110 overlaps it, and one starting at 120 does not.
bool RangesOverlap(const AppleDouble::TableEntry& a, const AppleDouble::TableEntry& b)
{
    if (a.length == 0 || b.length == 0)
        return false;
    UInt64 aEnd = UInt64(a.offset) + a.length;
    UInt64 bEnd = UInt64(b.offset) + b.length;
    return a.offset < bEnd && b.offset < aEnd;
}

} // namespace

// The filler is copied only for the AppleDouble format, so a new AppleSingle container does not
// carry it.
AppleDouble::AppleDouble(Format format)
    : fFormat(format)
{
    if (format == Format::kAppleDouble)
        std::memcpy(fFiller.data(), kMacFiller, fFiller.size());
}

// The number of bytes from the file start to the end of the entry table. The arithmetic is done in
// size_t, so even the largest count, 65535, cannot overflow.
size_t AppleDouble::TableSize(UInt16 entryCount)
{
    return kAppleHeaderSize + size_t(entryCount) * kAppleEntryDescriptorSize;
}

// ioErr means the bytes cannot be such a container. eofErr means they may be one but `available`
// is too short to tell, so the caller can supply more bytes and call again. `table` is written
// only on success.
OSErr AppleDouble::ReadTable(const UInt8* data, size_t available, UInt64 fileSize,
    Format& format, std::vector<TableEntry>& table)
{
    if (fileSize < kAppleHeaderSize)
        return ioErr;
    if (available < kAppleHeaderSize)
        return eofErr;
    UInt32 magic = GetBig32(data);
    if (magic == kAppleSingleMagic)
        format = Format::kAppleSingle;
    else if (magic == kAppleDoubleMagic)
        format = Format::kAppleDouble;
    else
        return ioErr;
    if (GetBig32(data + 4) != kAppleVersion2)
        return ioErr;
    // The entry count sits at byte 24, after the magic, the version and the filler.
    UInt16 count = GetBig16(data + 24);
    size_t tableEnd = TableSize(count);
    if (tableEnd > fileSize)
        return ioErr;
    if (available < tableEnd)
        return eofErr;
    std::vector<TableEntry> entries;
    entries.reserve(count);
    for (UInt16 i = 0; i < count; ++i) {
        const UInt8* d = data + kAppleHeaderSize + size_t(i) * kAppleEntryDescriptorSize;
        TableEntry e{GetBig32(d), GetBig32(d + 4), GetBig32(d + 8)};
        // Id 0 is refused, and so is any entry reaching past the file end. The 64-bit addition
        // keeps a huge offset from wrapping round to a small end.
        if (e.id == 0 || UInt64(e.offset) + e.length > fileSize)
            return ioErr;
        if (e.length != 0 && e.offset < tableEnd)
            return ioErr;  // data inside the header or the table
        entries.push_back(e);
    }
    // Repeated ids and overlapping data, found in sorted order so that a long table stays cheap.
    std::vector<TableEntry> sorted = entries;
    std::sort(sorted.begin(), sorted.end(), [](const TableEntry& a, const TableEntry& b) { return a.id < b.id; });
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (sorted[i].id == sorted[i - 1].id)
            return ioErr;
    }
    // Empty entries take no bytes and may share any offset, so they are dropped before the overlap
    // check. After sorting by offset, any overlapping pair implies an overlap between neighbours,
    // because the next start lies between the earlier range's start and its end. Comparing
    // adjacent pairs therefore finds every overlap.
    std::erase_if(sorted, [](const TableEntry& e) { return e.length == 0; });
    std::sort(sorted.begin(), sorted.end(), [](const TableEntry& a, const TableEntry& b) { return a.offset < b.offset; });
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (RangesOverlap(sorted[i - 1], sorted[i]))
            return ioErr;
    }
    // The caller gets the entries in file order, not in either sorted order.
    table = std::move(entries);
    return noErr;
}

OSErr AppleDouble::Parse(const UInt8* data, size_t size, AppleDouble& out)
{
    Format format;
    std::vector<TableEntry> table;
    // Parse has the whole file, so eofErr here can only mean a truncated file and is reported as
    // ioErr.
    if (OSErr err = ReadTable(data, size, size, format, table); err != noErr)
        return err == eofErr ? OSErr(ioErr) : err;
    AppleDouble result(format);
    std::memcpy(result.fFiller.data(), data + 8, result.fFiller.size());
    for (const TableEntry& e : table) {
        Entry entry;
        entry.id = e.id;
        // readOffset lets Serialize tell whether the Finder info moved, so it can rebase the
        // attribute block.
        entry.readOffset = e.offset;
        entry.data.assign(data + e.offset, data + e.offset + e.length);
        result.fEntries.push_back(std::move(entry));
    }
    out = std::move(result);
    return noErr;
}

bool AppleDouble::HasEntry(UInt32 id) const
{
    return FindEntry(id) != nullptr;
}

const AppleDouble::Entry* AppleDouble::FindEntry(UInt32 id) const
{
    for (const Entry& e : fEntries) {
        if (e.id == id)
            return &e;
    }
    return nullptr;
}

AppleDouble::Entry* AppleDouble::FindMutable(UInt32 id)
{
    // This reuses the const search. The entry it finds belongs to this non-const object, so
    // writing through the pointer is allowed.
    return const_cast<Entry*>(FindEntry(id));
}

// An existing entry keeps its place in the table and its readOffset. A new one goes last with
// readOffset 0, which Serialize treats as never read.
void AppleDouble::SetEntry(UInt32 id, std::vector<UInt8> data)
{
    if (Entry* e = FindMutable(id)) {
        e->data = std::move(data);
        return;
    }
    fEntries.push_back(Entry{id, std::move(data), 0});
}

void AppleDouble::RemoveEntry(UInt32 id)
{
    std::erase_if(fEntries, [id](const Entry& e) { return e.id == id; });
}

// A missing entry gives all zeros and a short one is zero-padded. Bytes beyond the array's size
// are not copied.
FinderInfoBytes AppleDouble::FinderInfo() const
{
    FinderInfoBytes info{};
    if (const Entry* e = FindEntry(kAppleFinderInfoEntry))
        std::memcpy(info.data(), e->data.data(), std::min(e->data.size(), info.size()));
    return info;
}

void AppleDouble::SetFinderInfo(const FinderInfoBytes& info)
{
    Entry* e = FindMutable(kAppleFinderInfoEntry);
    if (!e) {
        // A new container gets its Finder info first, as macOS lays companions out.
        fEntries.insert(fEntries.begin(), Entry{kAppleFinderInfoEntry, {}, 0});
        e = &fEntries.front();
    }
    // Only the first info.size() bytes are overwritten, so any tail after them, such as an
    // attribute block, survives.
    if (e->data.size() < info.size())
        e->data.resize(info.size(), 0);
    std::memcpy(e->data.data(), info.data(), info.size());
}

std::vector<UInt8> AppleDouble::FinderInfoTail() const
{
    const Entry* e = FindEntry(kAppleFinderInfoEntry);
    if (!e || e->data.size() <= kFinderInfoSize)
        return {};
    return std::vector<UInt8>(e->data.begin() + kFinderInfoSize, e->data.end());
}

// True only when the Finder info entry is long enough to hold the attribute header at
// kAttrHeaderAt and that header starts with the magic.
bool AppleDouble::HasAttributeBlock() const
{
    const Entry* e = FindEntry(kAppleFinderInfoEntry);
    return e && e->data.size() >= kAttrHeaderAt + kAttrHeaderSize
        && GetBig32(e->data.data() + kAttrHeaderAt) == kAttrMagic;
}

std::vector<UInt8> AppleDouble::ResourceFork() const
{
    const Entry* e = FindEntry(kAppleResourceForkEntry);
    return e ? e->data : std::vector<UInt8>{};
}

void AppleDouble::SetResourceFork(std::vector<UInt8> bytes)
{
    SetEntry(kAppleResourceForkEntry, std::move(bytes));
}

// Tells whether the container holds anything besides the resource fork and plain Finder info, so
// callers can tell whether dropping it would lose data. The resource fork is not counted here. A
// data fork counts only when it is non-empty, and any other id always counts.
bool AppleDouble::HoldsOtherData() const
{
    for (const Entry& e : fEntries) {
        switch (e.id) {
        case kAppleFinderInfoEntry:
            // An attribute block without attributes holds nothing; any other tail is kept.
            if (e.data.size() > kFinderInfoSize && !(HasAttributeBlock()
                    && GetBig16(e.data.data() + kAttrHeaderAt + 34) == 0))
                return true;
            break;
        case kAppleResourceForkEntry:
            break;
        case kAppleDataForkEntry:
            if (!e.data.empty())
                return true;
            break;
        default:
            return true;
        }
    }
    return false;
}

// Moves the absolute offsets inside macOS's attribute block by `delta`. A block whose fields do
// not add up is left as it is: it is kept, not interpreted.
void AppleDouble::RebaseAttributeBlock(std::vector<UInt8>& entry, SInt64 delta)
{
    // The header must fit and carry the magic; otherwise nothing changes.
    if (entry.size() < kAttrHeaderAt + kAttrHeaderSize)
        return;
    UInt8* h = entry.data() + kAttrHeaderAt;
    if (GetBig32(h) != kAttrMagic)
        return;
    UInt16 count = GetBig16(h + 34);
    std::vector<size_t> offsetFields;
    size_t at = kAttrHeaderAt + kAttrHeaderSize;
    // Every entry is walked and bounds-checked before any field is written, so a truncated block
    // is never half rebased.
    for (UInt16 i = 0; i < count; ++i) {
        if (at + kAttrEntryFixedSize > entry.size())
            return;
        size_t nameLength = entry[at + 10];
        // Each entry is padded to a multiple of four. A 5-byte name gives 11 + 5 = 16; a 6-byte
        // name gives 17, which rounds up to 20.
        size_t entrySize = (kAttrEntryFixedSize + nameLength + 3) & ~size_t(3);
        if (at + kAttrEntryFixedSize + nameLength > entry.size())
            return;
        offsetFields.push_back(at);
        at += entrySize;
    }
    // The sum is done signed and truncated back to 32 bits. E.g. a delta of -20 turns an offset of
    // 120 into 100.
    auto shift = [&](UInt8* p) { PutBig32(p, UInt32(SInt64(GetBig32(p)) + delta)); };
    shift(h + 8);   // total size
    shift(h + 12);  // data start
    for (size_t field : offsetFields)
        shift(entry.data() + field);
}

std::vector<UInt8> AppleDouble::Serialize() const
{
    // Layout: header and table, then the Finder info, then every other entry in table order,
    // and the resource fork last so that its growth never moves anything else.
    std::vector<const Entry*> order;
    if (const Entry* info = FindEntry(kAppleFinderInfoEntry))
        order.push_back(info);
    for (const Entry& e : fEntries) {
        if (e.id != kAppleFinderInfoEntry && e.id != kAppleResourceForkEntry)
            order.push_back(&e);
    }
    if (const Entry* fork = FindEntry(kAppleResourceForkEntry))
        order.push_back(fork);

    // Every entry gets a descriptor, empty ones included, and the count is stored in 16 bits.
    size_t tableEnd = TableSize(UInt16(fEntries.size()));
    std::vector<UInt8> out(tableEnd, 0);
    PutBig32(out.data(), fFormat == Format::kAppleSingle ? kAppleSingleMagic : kAppleDoubleMagic);
    PutBig32(out.data() + 4, kAppleVersion2);
    std::memcpy(out.data() + 8, fFiller.data(), fFiller.size());
    PutBig16(out.data() + 24, UInt16(fEntries.size()));

    std::vector<std::pair<UInt32, UInt32>> placed;  // id -> offset
    for (const Entry* e : order) {
        std::vector<UInt8> bytes = e->data;
        // A Finder info entry that was read from a file and carries an attribute block must keep
        // that block's absolute offsets right. If it was read at or past the current end, zero
        // padding puts it back at the same offset. Otherwise its offsets shift by the distance it
        // moved: read at 82 and now placed at 62 gives a delta of -20.
        if (e->id == kAppleFinderInfoEntry && HasAttributeBlock() && e->readOffset != 0) {
            if (e->readOffset >= out.size())
                out.resize(e->readOffset, 0);  // same place, so the block's offsets hold
            else
                RebaseAttributeBlock(bytes, SInt64(out.size()) - SInt64(e->readOffset));
        }
        placed.emplace_back(e->id, UInt32(out.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    // Descriptors follow fEntries order while data follows `order`, so each offset is looked up by
    // id. Ids are unique after Parse, and neither SetEntry nor SetFinderInfo adds a second entry
    // with the same id.
    for (size_t i = 0; i < fEntries.size(); ++i) {
        const Entry& e = fEntries[i];
        UInt32 offset = 0;
        for (auto& [id, at] : placed) {
            if (id == e.id)
                offset = at;
        }
        UInt8* d = out.data() + kAppleHeaderSize + i * kAppleEntryDescriptorSize;
        PutBig32(d, e.id);
        PutBig32(d + 4, offset);
        PutBig32(d + 8, UInt32(e.data.size()));
    }
    return out;
}

} // namespace platform
