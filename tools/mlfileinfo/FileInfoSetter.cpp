/*
 * Turns key=value arguments into a Settings record and writes the chosen fields onto one item.
 * Parse checks and stores one argument per call, so a repeated key overwrites the earlier value.
 * Apply then touches only the fields that are set. It clears the lock before any other write and
 * sets it again last. It reads Finder info once, patches it and writes it back, and it puts the
 * comment into the desktop database.
 */
#include "FileInfoSetter.h"

#include "platform/Errors.h"

#include <cstdlib>
#include <cstring>

namespace mlfileinfo {

std::optional<OSType> FileInfoSetter::ParseFourChar(const std::string& text)
{
    // Four bytes are taken as characters, first byte most significant, so "abcd" gives 0x61626364;
    // eight hex digits give the code directly, so "00000001" gives 1.
    if (text.size() == 4)
        return (OSType(UInt8(text[0])) << 24) | (OSType(UInt8(text[1])) << 16) | (OSType(UInt8(text[2])) << 8)
            | OSType(UInt8(text[3]));
    if (text.size() == 8 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos)
        return OSType(std::strtoul(text.c_str(), nullptr, 16));
    return std::nullopt;
}

bool FileInfoSetter::Parse(const std::string& argument, Settings* settings, std::string* message)
{
    // Splits at the first '=', so "comment=a=b" sets the comment to "a=b".
    size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        *message = "expected key=value: " + argument;
        return false;
    }
    std::string key = argument.substr(0, equals);
    std::string value = argument.substr(equals + 1);
    if (key == "type" || key == "creator") {
        auto code = ParseFourChar(value);
        if (!code) {
            *message = key + " takes four characters or eight hexadecimal digits";
            return false;
        }
        (key == "type" ? settings->type : settings->creator) = *code;
    } else if (key == "flags") {
        if (value.size() != 4 || value.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            *message = "flags takes four hexadecimal digits";
            return false;
        }
        // Exactly four hex digits were checked above, so the value always fits 16 bits.
        settings->flags = UInt16(std::strtoul(value.c_str(), nullptr, 16));
    } else if (key == "label") {
        if (value.size() != 1 || value[0] < '0' || value[0] > '7') {
            *message = "label takes a number from 0 to 7";
            return false;
        }
        settings->label = value[0] - '0';
    } else if (key == "locked") {
        if (value != "0" && value != "1") {
            *message = "locked takes 0 or 1";
            return false;
        }
        settings->locked = value == "1";
    } else if (key == "comment") {
        // The limit counts bytes of the value as given, not characters.
        if (value.size() > 255) {
            *message = "a comment holds at most 255 bytes";
            return false;
        }
        settings->comment = value;
    } else {
        *message = "unknown key: " + key;
        return false;
    }
    return true;
}

OSErr FileInfoSetter::Apply(const std::string& path, const Settings& settings)
{
    FSRef ref;
    Boolean isFolder = false;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isFolder);
    if (err != noErr)
        return err;
    FSCatalogInfo info {};
    FSSpec spec {};
    err = FSGetCatalogInfo(&ref, kFSCatInfoFinderInfo | kFSCatInfoNodeFlags, &info, nullptr, &spec, nullptr);
    if (err != noErr)
        return err;
    bool locked = info.nodeFlags & kFSNodeLockedMask;
    // Comparing an optional with false is true only when locked=0 was given, so an absent key
    // leaves an existing lock in place and skips this unlock.
    if (locked && settings.locked == false) {
        info.nodeFlags &= ~kFSNodeLockedMask;
        if ((err = FSSetCatalogInfo(&ref, kFSCatInfoNodeFlags, &info)) != noErr)
            return err;
        locked = false;
    }
    // An engaged optional counts even when its value is 0, so flags=0000 or label=0 still rewrites
    // the Finder info.
    if (settings.type || settings.creator || settings.flags || settings.label) {
        UInt16* flags = nullptr;
        FInfo file;
        DInfo folder;
        if (isFolder) {
            std::memcpy(&folder, info.finderInfo, sizeof folder);
            flags = &folder.frFlags;
        } else {
            std::memcpy(&file, info.finderInfo, sizeof file);
            if (settings.type)
                file.fdType = *settings.type;
            if (settings.creator)
                file.fdCreator = *settings.creator;
            flags = &file.fdFlags;
        }
        if (isFolder && (settings.type || settings.creator))
            return paramErr;  // a folder has no type or creator
        if (settings.flags)
            *flags = *settings.flags;
        // The label is applied after flags, so it overrides whatever label bits flags carried:
        // flags=0000 with label=3 gives 0x0006.
        if (settings.label)
            *flags = UInt16((*flags & ~kColor) | (*settings.label << 1));
        if (isFolder)
            std::memcpy(info.finderInfo, &folder, sizeof folder);
        else
            std::memcpy(info.finderInfo, &file, sizeof file);
        if ((err = FSSetCatalogInfo(&ref, kFSCatInfoFinderInfo, &info)) != noErr)
            return err;
    }
    if (settings.comment) {
        DTPBRec pb {};
        pb.ioVRefNum = spec.vRefNum;
        if ((err = PBDTGetPath(&pb)) != noErr)
            return err;
        // A local copy supplies the writable buffer ioDTBuffer takes, since settings is const.
        std::string comment = *settings.comment;
        pb.ioNamePtr = spec.name;
        pb.ioDirID = spec.parID;
        pb.ioDTBuffer = comment.data();
        pb.ioDTReqCount = SInt32(comment.size());
        if ((err = PBDTSetCommentSync(&pb)) != noErr)
            return err;
    }
    // locked is false here either because the item was never locked or because the unlock above
    // cleared it, so locked=1 relocks in both cases.
    if (settings.locked == true && !locked) {
        info.nodeFlags |= kFSNodeLockedMask;
        err = FSSetCatalogInfo(&ref, kFSCatInfoNodeFlags, &info);
    }
    // When no relock is needed, err still holds the noErr of the last successful step.
    return err;
}

} // namespace mlfileinfo
