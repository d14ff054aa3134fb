// Conversions between the 32 on-disk bytes of Finder information (big-endian) and the
// in-memory file and folder records.
#include "platform/Finder.h"

namespace {

// Reads big-endian fields one after another from a cursor, without bounds checks; the caller's
// field order decides how many bytes are used.
class Reader {
public:
    explicit Reader(const UInt8* bytes) : fBytes(bytes) { }
    // High byte first: bytes 0x12 0x34 give 0x1234.
    UInt16 U16() { UInt16 v = UInt16((fBytes[fAt] << 8) | fBytes[fAt + 1]); fAt += 2; return v; }
    // Two statements, so the high half is read before the low half; within one expression the
    // order of the two calls would be unspecified.
    UInt32 U32() { UInt32 v = (UInt32(U16()) << 16); return v | U16(); }
    UInt8 U8() { return fBytes[fAt++]; }
    // A Point is stored vertical first, then horizontal.
    Point P() { Point p; p.v = SInt16(U16()); p.h = SInt16(U16()); return p; }

private:
    const UInt8* fBytes;
    size_t fAt = 0;
};

// Writes the same layout Reader reads, advancing its own cursor.
class Writer {
public:
    explicit Writer(UInt8* bytes) : fBytes(bytes) { }
    void U16(UInt16 v) { fBytes[fAt++] = UInt8(v >> 8); fBytes[fAt++] = UInt8(v); }
    void U32(UInt32 v) { U16(UInt16(v >> 16)); U16(UInt16(v)); }
    void U8(UInt8 v) { fBytes[fAt++] = v; }
    void P(Point p) { U16(UInt16(p.v)); U16(UInt16(p.h)); }

private:
    UInt8* fBytes;
    size_t fAt = 0;
};

} // namespace

void FinderInfoToFileRecords(const UInt8* raw, FInfo* info, FXInfo* xinfo)
{
    Reader in(raw);
    // Fields go into locals first, so every byte is read whether or not info or xinfo is null.
    FInfo f {};
    f.fdType = in.U32();
    f.fdCreator = in.U32();
    f.fdFlags = in.U16();
    f.fdLocation = in.P();
    f.fdFldr = SInt16(in.U16());
    FXInfo x {};
    x.fdIconID = SInt16(in.U16());
    // Reserved words in array order, two bytes each.
    for (auto& r : x.fdReserved)
        r = SInt16(in.U16());
    x.fdScript = SInt8(in.U8());
    x.fdXFlags = SInt8(in.U8());
    x.fdComment = SInt16(in.U16());
    x.fdPutAway = SInt32(in.U32());
    if (info)
        *info = f;
    if (xinfo)
        *xinfo = x;
}

void FileRecordsToFinderInfo(const FInfo* info, const FXInfo* xinfo, UInt8* raw)
{
    Writer out(raw);
    // A null record writes its half as zeros.
    FInfo f = info ? *info : FInfo {};
    FXInfo x = xinfo ? *xinfo : FXInfo {};
    out.U32(f.fdType);
    out.U32(f.fdCreator);
    out.U16(f.fdFlags);
    out.P(f.fdLocation);
    out.U16(UInt16(f.fdFldr));
    out.U16(UInt16(x.fdIconID));
    // Same order as the read, so writing what was read gives the same bytes.
    for (auto r : x.fdReserved)
        out.U16(UInt16(r));
    out.U8(UInt8(x.fdScript));
    out.U8(UInt8(x.fdXFlags));
    out.U16(UInt16(x.fdComment));
    out.U32(UInt32(x.fdPutAway));
}

void FinderInfoToFolderRecords(const UInt8* raw, DInfo* info, DXInfo* xinfo)
{
    Reader in(raw);
    DInfo d {};
    // Rectangle order on disk: top, left, bottom, right.
    d.frRect.top = SInt16(in.U16());
    d.frRect.left = SInt16(in.U16());
    d.frRect.bottom = SInt16(in.U16());
    d.frRect.right = SInt16(in.U16());
    d.frFlags = in.U16();
    d.frLocation = in.P();
    d.frView = SInt16(in.U16());
    DXInfo x {};
    x.frScroll = in.P();
    x.frOpenChain = SInt32(in.U32());
    x.frScript = SInt8(in.U8());
    x.frXFlags = SInt8(in.U8());
    x.frComment = SInt16(in.U16());
    x.frPutAway = SInt32(in.U32());
    if (info)
        *info = d;
    if (xinfo)
        *xinfo = x;
}

void FolderRecordsToFinderInfo(const DInfo* info, const DXInfo* xinfo, UInt8* raw)
{
    Writer out(raw);
    // As for files, a null record gives zeros.
    DInfo d = info ? *info : DInfo {};
    DXInfo x = xinfo ? *xinfo : DXInfo {};
    out.U16(UInt16(d.frRect.top));
    out.U16(UInt16(d.frRect.left));
    out.U16(UInt16(d.frRect.bottom));
    out.U16(UInt16(d.frRect.right));
    out.U16(d.frFlags);
    out.P(d.frLocation);
    out.U16(UInt16(d.frView));
    out.P(x.frScroll);
    out.U32(UInt32(x.frOpenChain));
    out.U8(UInt8(x.frScript));
    out.U8(UInt8(x.frXFlags));
    out.U16(UInt16(x.frComment));
    out.U32(UInt32(x.frPutAway));
}
