/*
 * Gathers one item's metadata into FileFacts and formats it as key=value text. Read fills the
 * facts in three passes. The catalog call gives Finder info, the lock flag and the fork sizes. The
 * classic catalog call, reached through the FSSpec the first pass returned, gives the dates, and
 * the desktop database gives the comment. Print then writes every field on its own line, using
 * FourCharText for codes and Escape for the comment.
 */
#include "FileInfoPrinter.h"

#include "platform/Errors.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace mlfileinfo {

namespace {

// The comment of the item `spec` designates, or "" when it has none.
std::string ReadComment(const FSSpec& spec)
{
    DTPBRec pb {};
    pb.ioVRefNum = spec.vRefNum;
    // The desktop database of the item's volume has to be located first; if that fails, the item
    // is shown as having no comment rather than as an error.
    if (PBDTGetPath(&pb) != noErr)
        return {};
    char buffer[65536];
    Str255 name;
    // Copies the length byte plus that many characters, so a 5-character name copies 6 bytes.
    std::copy(spec.name, spec.name + spec.name[0] + 1, name);
    pb.ioNamePtr = name;
    pb.ioDirID = spec.parID;
    pb.ioDTBuffer = buffer;
    pb.ioDTReqCount = sizeof buffer;
    if (PBDTGetCommentSync(&pb) != noErr)
        return {};
    // ioDTActCount is the number of bytes actually returned, so the string holds exactly the
    // comment and nothing of the rest of the buffer.
    return std::string(buffer, size_t(pb.ioDTActCount));
}

} // namespace

OSErr FileInfoPrinter::Read(const std::string& path, FileFacts* facts)
{
    // The path is stored before any call, so the facts carry it even when Read fails partway.
    facts->path = path;
    FSRef ref;
    Boolean isFolder = false;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isFolder);
    if (err != noErr)
        return err;
    FSCatalogInfo info {};
    FSSpec spec {};
    err = FSGetCatalogInfo(&ref, kFSCatInfoGettableInfo, &info, nullptr, &spec, nullptr);
    if (err != noErr)
        return err;
    // Folders and files lay out finderInfo differently, and only a file's holds a type and
    // creator. For a folder both stay 0 and print as 00000000.
    if (isFolder) {
        DInfo folder;
        std::memcpy(&folder, info.finderInfo, sizeof folder);
        facts->flags = folder.frFlags;
    } else {
        FInfo file;
        std::memcpy(&file, info.finderInfo, sizeof file);
        facts->type = file.fdType;
        facts->creator = file.fdCreator;
        facts->flags = file.fdFlags;
    }
    facts->locked = info.nodeFlags & kFSNodeLockedMask;
    facts->dataFork = info.dataLogicalSize;
    facts->resourceFork = info.rsrcLogicalSize;
    // The dates as the classic calls give them: local seconds since 1904.
    CInfoPBRec pb {};
    pb.hFileInfo.ioVRefNum = spec.vRefNum;
    pb.hFileInfo.ioDirID = spec.parID;
    pb.hFileInfo.ioNamePtr = spec.name;
    err = PBGetCatInfoSync(&pb);
    if (err != noErr)
        return err;
    facts->created = isFolder ? pb.dirInfo.ioDrCrDat : pb.hFileInfo.ioFlCrDat;
    facts->modified = isFolder ? pb.dirInfo.ioDrMdDat : pb.hFileInfo.ioFlMdDat;
    facts->comment = ReadComment(spec);
    return noErr;
}

std::string FileInfoPrinter::FourCharText(OSType code)
{
    char text[9];
    bool printable = true;
    // Any byte outside 0x20..0x7E makes the whole code print as hex: 'TEXT' prints as TEXT, but
    // 0x00000001 prints as 00000001.
    for (int shift = 24; shift >= 0; shift -= 8) {
        unsigned char c = (code >> shift) & 0xFF;
        printable = printable && c >= 0x20 && c < 0x7F;
    }
    if (!printable) {
        std::snprintf(text, sizeof text, "%08X", unsigned(code));
        return text;
    }
    for (int i = 0; i < 4; ++i)
        text[i] = char((code >> (24 - 8 * i)) & 0xFF);
    return std::string(text, 4);
}

std::string FileInfoPrinter::Escape(const std::string& text)
{
    std::string out;
    // Escaping keeps a multi-line comment on a single comment= line, and escaping the backslash
    // itself keeps the output unambiguous.
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

void FileInfoPrinter::Print(const FileFacts& facts, std::ostream& out)
{
    char flags[8];
    // Flags print as four hex digits; the label is bits 1 to 3 of the same word, so flags 000E
    // print label=7.
    std::snprintf(flags, sizeof flags, "%04X", unsigned(facts.flags));
    out << "path=" << facts.path << '\n'
        << "type=" << FourCharText(facts.type) << '\n'
        << "creator=" << FourCharText(facts.creator) << '\n'
        << "flags=" << flags << '\n'
        << "label=" << ((facts.flags >> 1) & 7) << '\n'
        << "locked=" << (facts.locked ? 1 : 0) << '\n'
        << "comment=" << Escape(facts.comment) << '\n'
        << "datafork=" << facts.dataFork << '\n'
        << "rsrcfork=" << facts.resourceFork << '\n'
        << "created=" << facts.created << '\n'
        << "modified=" << facts.modified << '\n';
}

} // namespace mlfileinfo
