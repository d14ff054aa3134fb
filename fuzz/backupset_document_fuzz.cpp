// A backup-set document read from arbitrary resource-fork bytes: the read must end in a refusal
// or in a set, never outside a resource; a set that was read must save and read back with the
// same settings.
#include "settings/TBackupSetOwner.h"
#include "settings/TMirrorlaneFile.h"

#include "errors/CheckError.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The three owner settings live in plain fields, so SameSettings can compare them after a read.
class FuzzOwner : public TBackupSetOwner {
public:
    SInt16 GetCopyMode() override { return copyMode; }
    void SetCopyMode(SInt16 mode) override { copyMode = mode; }
    SInt16 GetShowReportFirst() override { return report; }
    void SetShowReportFirst(SInt16 value) override { report = value; }
    SInt16 GetRunWhenOpened() override { return run; }
    void SetRunWhenOpened(SInt16 value) override { run = value; }
    SInt16 copyMode = 1;
    SInt16 report = 0;
    SInt16 run = 0;
};

// The error alert hook always answers continue, so no read waits on a dialog.
SInt16 SilentAlert(const ErrorAlertContents&)
{
    return kErrorAlertContinueItem;
}

const std::string& Folder()
{
    // The folder is created once per process. Every input needs it, so failing to create it aborts
    // the run.
    static const std::string folder = [] {
        char pattern[] = "/tmp/backupset_document_fuzz.XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            std::abort();
        return std::string(made);
    }();
    return folder;
}

// The bytes as the resource fork of an all-resource AppleSingle file.
void WriteDocument(const std::string& path, const uint8_t* data, size_t size)
{
    // The 38 bytes hold the header fields, an entry count of one at offset 24 and one entry
    // descriptor. Its offset of 38 points at the bytes appended right after. For example, 100
    // input bytes give a 138-byte file with a fork length of 100.
    std::vector<UInt8> file(38, 0);
    platform::PutBig32(file.data(), 0x00051600);
    platform::PutBig32(file.data() + 4, 0x00020000);
    platform::PutBig16(file.data() + 24, 1);
    platform::PutBig32(file.data() + 26, 2);   // resource fork entry
    platform::PutBig32(file.data() + 30, 38);
    // The length fits 32 bits because inputs over 200000 bytes are dropped earlier.
    platform::PutBig32(file.data() + 34, UInt32(size));
    file.insert(file.end(), data, data + size);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

// The spec is built from the folder's volume and node id plus the leaf name. The name "Set" fits
// easily in the length byte of a Pascal string.
Boolean SpecFor(const std::string& path, FSSpec& spec)
{
    FSRef folder;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(Folder().c_str()), &folder, nullptr) != noErr)
        return false;
    FSCatalogInfo info{};
    if (FSGetCatalogInfo(&folder, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr) != noErr)
        return false;
    std::string name = path.substr(path.rfind('/') + 1);
    Str255 pascal;
    pascal[0] = UInt8(name.size());
    std::memcpy(pascal + 1, name.data(), name.size());
    OSErr err = FSMakeFSSpec(info.volume, SInt32(info.nodeID), pascal, &spec);
    // fnfErr still fills in a usable spec for a file that does not exist yet.
    return err == noErr || err == fnfErr;
}

TMirrorlaneFile* Read(const FSSpec& spec, FuzzOwner& owner)
{
    // Init comes before the owner and spec are attached. A failed read frees the set, so the
    // caller gets either a set that was read or null.
    auto* set = new TMirrorlaneFile;
    set->Init();
    set->ownerWindow = &owner;
    set->fileSpec = spec;
    if (set->ReadFromDisk())
        return set;
    set->Free();
    return nullptr;
}

bool SameHandle(Handle a, Handle b)
{
    // Two null handles count as equal, but one null handle does not equal a non-null one.
    if (!a || !b)
        return a == b;
    return GetHandleSize(a) == GetHandleSize(b) && std::memcmp(*a, *b, size_t(GetHandleSize(a))) == 0;
}

bool SameSettings(const TMirrorlaneFile& a, const FuzzOwner& ao, const TMirrorlaneFile& b, const FuzzOwner& bo)
{
    // The prefix and suffix are compared as Pascal strings, length byte included. A length of 3
    // compares 4 bytes.
    return ao.copyMode == bo.copyMode && ao.report == bo.report && ao.run == bo.run
        && a.ignoreInvisibleItems == b.ignoreInvisibleItems && a.ignoreAliases == b.ignoreAliases
        && a.copyComments == b.copyComments && a.updateExistingOnly == b.updateExistingOnly
        && a.noNewerDestinationWarning == b.noNewerDestinationWarning
        && a.noBothChangedWarning == b.noBothChangedWarning
        && a.noFutureDateWarning == b.noFutureDateWarning && a.copyOlderFiles == b.copyOlderFiles
        && a.aliasHandling == b.aliasHandling && a.lastBackupDate == b.lastBackupDate
        && a.dateTolerance == b.dateTolerance
        && std::memcmp(a.excludedNamePrefix, b.excludedNamePrefix, size_t(a.excludedNamePrefix[0]) + 1) == 0
        && std::memcmp(a.excludedNameSuffix, b.excludedNameSuffix, size_t(a.excludedNameSuffix[0]) + 1) == 0
        && SameHandle(a.excludedFileTypes, b.excludedFileTypes)
        && SameHandle(a.excludedLabels, b.excludedLabels)
        && SameHandle(reinterpret_cast<Handle>(a.sourceAlias), reinterpret_cast<Handle>(b.sourceAlias))
        && SameHandle(reinterpret_cast<Handle>(a.destinationAlias), reinterpret_cast<Handle>(b.destinationAlias));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Oversized inputs are skipped and not read.
    if (size > 200000)
        return 0;
    SetErrorAlertHook(&SilentAlert);
    const std::string path = Folder() + "/Set";
    WriteDocument(path, data, size);
    FSSpec spec{};
    if (!SpecFor(path, spec))
        return 0;
    FuzzOwner owner;
    TMirrorlaneFile* set = Read(spec, owner);
    if (!set) {
        // The document and its "._Set" sidecar are removed, so the next input starts from an empty
        // folder.
        std::remove(path.c_str());
        std::remove((Folder() + "/._Set").c_str());
        return 0;
    }
    // Stationery turns into an untitled set with no place to save to.
    if (set->onDisk && set->WriteToDisk()) {
        // The second read uses the spec that the write left in the set.
        FSSpec saved = set->fileSpec;
        FuzzOwner againOwner;
        // The set holds its data fork open, which keeps a second reading out: let it go.
        if (set->dataForkRefNum != 0) {
            FSClose(set->dataForkRefNum);
            set->dataForkRefNum = 0;
        }
        TMirrorlaneFile* again = Read(saved, againOwner);
        // A set that saved must read back with equal settings. Anything else stops the run.
        if (!again || !SameSettings(*set, owner, *again, againOwner))
            __builtin_trap();
        again->Free();
    }
    // The first set is freed on both paths, and its files are removed as after a refusal.
    set->Free();
    std::remove(path.c_str());
    std::remove((Folder() + "/._Set").c_str());
    return 0;
}
