// Fixtures for the backup-set document tests: a window stand-in that holds the three control
// values, documents written from raw resources, and readers of what a document holds on disk.
#pragma once

#include "../../../classlib/tests/support/ClasslibFixtures.h"
#include "settings/TBackupSetOwner.h"
#include "settings/TMirrorlaneFile.h"

#include "platform/BigEndian.h"
#include "platform/FileResources.h"
#include "platform/Finder.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace documenttest {

using classlibtest::Bytes;
using classlibtest::ResourceSpec;

// The window's side of a set: the mode pop-up, the two check boxes and the window's place.
class TestOwner : public TBackupSetOwner {
public:
    SInt16 GetCopyMode() override { return copyMode; }
    void SetCopyMode(SInt16 mode) override
    {
        copyMode = mode;
        modesSet.push_back(mode);
    }
    SInt16 GetShowReportFirst() override { return showReportFirst; }
    void SetShowReportFirst(SInt16 value) override { showReportFirst = value; }
    SInt16 GetRunWhenOpened() override { return runWhenOpened; }
    void SetRunWhenOpened(SInt16 value) override { runWhenOpened = value; }
    void ShowSource() override { ++sourceShown; }
    void ShowDestination() override { ++destinationShown; }
    void SetDocumentTitle(ConstStr255Param name) override { title = classlibtest::Text(name); }
    void ShowLastRun() override { ++lastRunShown; }
    Boolean GetWindowBounds(Rect& r) override
    {
        if (!hasBounds)
            return false;
        r = bounds;
        return true;
    }
    void PlaceWindow(const Rect& r) override { placed = r; }

    // Initial control values, as the window's resources would give them.
    SInt16 copyMode = 1;
    SInt16 showReportFirst = 0;
    SInt16 runWhenOpened = 0;
    std::vector<SInt16> modesSet;
    int sourceShown = 0;
    int destinationShown = 0;
    int lastRunShown = 0;
    std::string title;
    Boolean hasBounds = false;
    Rect bounds{};
    std::optional<Rect> placed;
};

inline Bytes Short(UInt16 v)
{
    return Bytes{UInt8(v >> 8), UInt8(v)};
}

inline Bytes Long(UInt32 v)
{
    return Bytes{UInt8(v >> 24), UInt8(v >> 16), UInt8(v >> 8), UInt8(v)};
}

// A 256-byte "STR " block holding text, the rest filled with fill.
inline Bytes StringBlock(const std::string& text, UInt8 fill = 0xEE)
{
    Bytes out(256, fill);
    out[0] = UInt8(text.size());
    std::copy(text.begin(), text.end(), out.begin() + 1);
    return out;
}

// A backup-set document file (type "MrLf") whose resource fork holds exactly these resources.
inline void WriteDocument(const std::filesystem::path& path, const std::vector<ResourceSpec>& resources)
{
    FSSpec spec = classlibtest::SpecFor(path);
    ASSERT_EQ(FSpCreate(&spec, kMirrorlaneCreator, kBackupSetFileType, 0), noErr);
    CreateResourceForkAtPath(path.c_str());
    SInt16 refNum = OpenResourceForkAtPath(path.c_str(), fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    const unsigned char empty[1] = {0};
    for (const auto& r : resources) {
        Handle h = NewHandle(Size(r.data.size()));
        if (!r.data.empty())
            std::memcpy(*h, r.data.data(), r.data.size());
        AddResource(h, r.type, r.id, empty);
        ASSERT_EQ(ResError(), noErr);
    }
    CloseResFile(refNum);
    ASSERT_EQ(ResError(), noErr);
}

using ResourceKey = std::pair<std::string, SInt16>;

inline std::string TypeName(ResType type)
{
    UInt8 b[4];
    platform::PutBig32(b, type);
    return std::string(reinterpret_cast<const char*>(b), 4);
}

// Every resource of the item's resource fork, by type and id, with its bytes.
inline std::map<ResourceKey, Bytes> ReadFork(const std::filesystem::path& path)
{
    std::map<ResourceKey, Bytes> out;
    SInt16 refNum = OpenResourceForkAtPath(path.c_str(), fsRdPerm);
    EXPECT_NE(refNum, kResFileNotOpened);
    if (refNum == kResFileNotOpened)
        return out;
    UseResFile(refNum);
    for (SInt16 t = 1; t <= Count1Types(); ++t) {
        ResType type = 0;
        Get1IndType(&type, t);
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            if (!h)
                continue;
            SInt16 id = 0;
            ResType got = 0;
            Str255 name;
            GetResInfo(h, &id, &got, name);
            EXPECT_EQ(name[0], 0) << TypeName(type) << " " << id << " has a name";
            const auto* p = reinterpret_cast<const UInt8*>(*h);
            out[{TypeName(type), id}] = Bytes(p, p + GetHandleSize(h));
            ReleaseResource(h);
        }
    }
    CloseResFile(refNum);
    return out;
}

inline std::set<ResourceKey> Keys(const std::map<ResourceKey, Bytes>& fork)
{
    std::set<ResourceKey> keys;
    for (const auto& [key, bytes] : fork)
        keys.insert(key);
    return keys;
}

// The bytes of type/id in a fork read by ReadFork; empty when absent.
inline Bytes Res(const std::map<ResourceKey, Bytes>& fork, const char* type, SInt16 id)
{
    auto it = fork.find({type, id});
    return it == fork.end() ? Bytes{} : it->second;
}

inline bool Has(const std::map<ResourceKey, Bytes>& fork, const char* type, SInt16 id)
{
    return fork.count({type, id}) != 0;
}

// The modification date as the file system reports it (seconds since 1904).
inline UInt32 ModificationDate(const FSSpec& spec)
{
    HParamBlockRec pb{};
    Str255 name;
    std::memcpy(name, spec.name, size_t(spec.name[0]) + 1);
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = spec.vRefNum;
    pb.fileParam.ioDirID = spec.parID;
    EXPECT_EQ(PBHGetFInfoSync(&pb), noErr);
    return pb.fileParam.ioFlMdDat;
}

inline void SetModificationDate(const FSSpec& spec, UInt32 date)
{
    HParamBlockRec pb{};
    Str255 name;
    std::memcpy(name, spec.name, size_t(spec.name[0]) + 1);
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioVRefNum = spec.vRefNum;
    pb.fileParam.ioDirID = spec.parID;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    pb.fileParam.ioNamePtr = name;
    pb.fileParam.ioDirID = spec.parID;
    pb.fileParam.ioFlMdDat = date;
    ASSERT_EQ(PBHSetFInfoSync(&pb), noErr);
}

// A test fixture with the application's resources, recorded alerts and a scripted save dialog;
// every set it makes is freed at the end unless a test freed it.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { nav = classlibtest::ScriptedNavigation::Make(); }
    void TearDown() override
    {
        for (TMirrorlaneFile* set : sets)
            set->Free();
        nav->Free();
    }
    TMirrorlaneFile* NewSet(TestOwner& owner)
    {
        auto* set = new TMirrorlaneFile;
        set->Init();
        set->ownerWindow = &owner;
        sets.push_back(set);
        return set;
    }
    // A set read from the document at path; null when the read failed.
    TMirrorlaneFile* OpenSet(const std::filesystem::path& path, TestOwner& owner)
    {
        TMirrorlaneFile* set = NewSet(owner);
        set->fileSpec = classlibtest::SpecFor(path);
        if (!set->ReadFromDisk()) {
            Close(set);
            return nullptr;
        }
        return set;
    }
    void Close(TMirrorlaneFile* set)
    {
        sets.erase(std::remove(sets.begin(), sets.end(), set), sets.end());
        set->Free();
    }
    // Saves a new set at path.
    void SaveAt(TMirrorlaneFile* set, const std::filesystem::path& path)
    {
        nav->choosePlace = true;
        nav->placeToSave = classlibtest::SpecFor(path);
        ASSERT_TRUE(set->Save());
        nav->choosePlace = false;
    }

    classlibtest::AppResources app;
    classlibtest::AlertRecorder recorder;
    testsupport::TempDir dir;
    classlibtest::ScriptedNavigation* nav = nullptr;
    std::vector<TMirrorlaneFile*> sets;
};

} // namespace documenttest
