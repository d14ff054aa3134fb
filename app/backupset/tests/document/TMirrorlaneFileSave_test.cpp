// Backup-set documents as Mirrorlane writes them: exactly the resources of a current document,
// every setting surviving save, close and reopen, the last-run date recorded on closing after a
// run without touching the modification date, stationery pads, and a set opened only once.
#include "DocumentTestSupport.h"

#include "settings/WindowPositions.h"

#include "platform/Aliases.h"

#include <fstream>
#include <iterator>

using namespace documenttest;
using classlibtest::SpecFor;
using classlibtest::Text;
namespace fs = std::filesystem;

namespace {

// The file's raw bytes at the path, used to prove an operation wrote nothing.
std::string FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the folder if needed and returns an alias to it, made without a relative base.
AliasHandle AliasOf(const fs::path& folder)
{
    fs::create_directories(folder);
    FSSpec spec = SpecFor(folder);
    AliasHandle alias = nullptr;
    EXPECT_EQ(NewAlias(nullptr, &spec, &alias), noErr);
    return alias;
}

// Copies the handle's whole content, sized by GetHandleSize.
Bytes HandleBytes(Handle h)
{
    const auto* p = reinterpret_cast<const UInt8*>(*h);
    return Bytes(p, p + GetHandleSize(h));
}

// Replaces the set's type list with raw codes, four bytes per type; eight bytes give two types.
void SetTypes(TMirrorlaneFile* set, const Bytes& codes)
{
    SetHandleSize(set->excludedFileTypes, Size(codes.size()));
    std::memcpy(*set->excludedFileTypes, codes.data(), codes.size());
}

class DocumentSaveTest : public DocumentTest {
protected:
    // A set with every setting away from its default.
    TMirrorlaneFile* FullSet(TestOwner& owner)
    {
        // The owner holds the mode, the two check boxes and the bounds (top 60, left 80, bottom
        // 400, right 600).
        owner.copyMode = 3;
        owner.showReportFirst = 1;
        owner.runWhenOpened = 1;
        owner.hasBounds = true;
        owner.bounds = Rect{60, 80, 400, 600};
        TMirrorlaneFile* set = NewSet(owner);
        set->sourceAlias = AliasOf(dir.Path() / "Source");
        set->destinationAlias = AliasOf(dir.Path() / "Destination");
        SetTypes(set, {'A', 'P', 'P', 'L', 'T', 'E', 'X', 'T'});
        set->ignoreInvisibleItems = true;
        set->ignoreAliases = true;
        set->copyComments = true;
        set->updateExistingOnly = true;
        set->noNewerDestinationWarning = true;
        set->noBothChangedWarning = true;
        set->noFutureDateWarning = true;
        set->copyOlderFiles = true;
        // Saved as "shrt" 7 with value 2, per the values compared below.
        set->aliasHandling = kAliasesFollowedAtTop;
        classlibtest::SetText(set->excludedNamePrefix, "~");
        classlibtest::SetText(set->excludedNameSuffix, ".tmp");
        set->dateTolerance = 3600;
        (*set->excludedLabels)[0] = 1;
        (*set->excludedLabels)[7] = 1;
        return set;
    }
};

TEST_F(DocumentSaveTest, ASavedSetHoldsExactlyTheResourcesOfACurrentDocument)
{
    TestOwner owner;
    TMirrorlaneFile* set = FullSet(owner);
    fs::path path = dir.Path() / "Full Set";
    // The scripted dialog picks the path, and the window title becomes the file name.
    SaveAt(set, path);
    EXPECT_EQ(owner.title, "Full Set");
    EXPECT_FALSE(set->isDirty);
    // Everything lives in resources; the data fork stays empty.
    EXPECT_EQ(set->DataLength(), 0u);

    auto fork = ReadFork(path);
    // Twenty-three resources, with no "BkDt" because no run happened.
    std::set<ResourceKey> expected = {
        {"alis", 1}, {"alis", 2}, {"shrt", 18}, {"shrt", 2}, {"shrt", 3}, {"shrt", 4},
        {"shrt", 6}, {"shrt", 7}, {"shrt", 15}, {"shrt", 10}, {"shrt", 12}, {"shrt", 13},
        {"shrt", 14}, {"shrt", 17}, {"Ulng", 4}, {"STR ", 3}, {"STR ", 4}, {"osta", 1},
        {"Labl", 128}, {"vers", 1}, {"vers", 2}, {"fVer", 128}, {"STR ", -16396}};
    ScreenConfiguration screens = ScreenConfiguration::Current();
    // A "wPos" exists only when BuildRecord can succeed, with one device or with active screens.
    // Its id is 0 because the new file had no record before it.
    if (screens.singleDevice || !screens.screens.empty())
        expected.insert({"wPos", 0});
    EXPECT_EQ(Keys(fork), expected);

    // Each setting's stored value: mode 3 in "shrt" 18, the alias handling 2 in "shrt" 7, 3600
    // seconds in "Ulng" 4, labels 0 and 7 set, and format 3 in "fVer" 128.
    const std::map<ResourceKey, Bytes> values = {
        {{"shrt", 18}, Short(3)}, {{"shrt", 2}, Short(1)}, {{"shrt", 3}, Short(1)},
        {{"shrt", 4}, Short(1)}, {{"shrt", 6}, Short(1)}, {{"shrt", 7}, Short(2)},
        {{"shrt", 15}, Short(1)}, {{"shrt", 10}, Short(1)}, {{"shrt", 12}, Short(1)},
        {{"shrt", 13}, Short(1)}, {{"shrt", 14}, Short(1)}, {{"shrt", 17}, Short(1)},
        {{"Ulng", 4}, Long(3600)}, {{"osta", 1}, Bytes{'A', 'P', 'P', 'L', 'T', 'E', 'X', 'T'}},
        {{"Labl", 128}, Bytes{1, 0, 0, 0, 0, 0, 0, 1}}, {{"fVer", 128}, Short(3)},
        {{"alis", 1}, HandleBytes(reinterpret_cast<Handle>(set->sourceAlias))},
        {{"alis", 2}, HandleBytes(reinterpret_cast<Handle>(set->destinationAlias))}};
    for (const auto& [key, bytes] : values)
        EXPECT_EQ(fork[key], bytes) << key.first << " " << key.second;
    // Strings: a 256-byte block that starts with the length byte.
    Bytes prefix = Res(fork, "STR ", 3);
    // Each string is a full 256-byte block, its first byte giving the length.
    Bytes suffix = Res(fork, "STR ", 4);
    ASSERT_EQ(prefix.size(), 256u);
    EXPECT_EQ(Bytes(prefix.begin(), prefix.begin() + 2), (Bytes{1, '~'}));
    ASSERT_EQ(suffix.size(), 256u);
    EXPECT_EQ(Bytes(suffix.begin(), suffix.begin() + 5), (Bytes{4, '.', 't', 'm', 'p'}));
    if (Has(fork, "wPos", 0)) {
        // A stored record always has the fixed 92-byte size.
        EXPECT_EQ(Res(fork, "wPos", 0).size(), size_t(kWindowPositionSize));
    }
}

TEST_F(DocumentSaveTest, ANewSetSavesWithoutAliasesAndWithDefaults)
{
    TestOwner owner;
    TMirrorlaneFile* set = NewSet(owner);
    fs::path path = dir.Path() / "Empty Set";
    SaveAt(set, path);
    auto fork = ReadFork(path);
    // With null aliases no "alis" resources are written, and with no run there is no "BkDt".
    EXPECT_FALSE(Has(fork, "alis", 1));
    EXPECT_FALSE(Has(fork, "alis", 2));
    EXPECT_FALSE(Has(fork, "BkDt", 1));
    EXPECT_EQ(Res(fork, "osta", 1), Bytes{});
    EXPECT_EQ(Res(fork, "Labl", 128), Bytes(8, 0));
    // Defaults: mode 1, no types, eight zero label bytes, and a tolerance of 0.
    EXPECT_EQ(Res(fork, "shrt", 18), Short(1));
    EXPECT_EQ(Res(fork, "Ulng", 4), Long(0));
}

TEST_F(DocumentSaveTest, EverySettingSurvivesSaveCloseAndReopen)
{
    TestOwner owner;
    TMirrorlaneFile* set = FullSet(owner);
    fs::path path = dir.Path() / "Round Trip";
    SaveAt(set, path);
    Bytes source = HandleBytes(reinterpret_cast<Handle>(set->sourceAlias));
    Bytes destination = HandleBytes(reinterpret_cast<Handle>(set->destinationAlias));
    // Closing first makes the reopened set come from the disk alone.
    Close(set);

    TestOwner again;
    TMirrorlaneFile* read = OpenSet(path, again);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(again.copyMode, 3);
    EXPECT_EQ(again.showReportFirst, 1);
    EXPECT_EQ(again.runWhenOpened, 1);
    EXPECT_EQ(again.title, "Round Trip");
    // Reading calls each Show method exactly once.
    EXPECT_EQ(again.sourceShown, 1);
    EXPECT_EQ(again.destinationShown, 1);
    EXPECT_EQ(again.lastRunShown, 1);
    ScreenConfiguration screens = ScreenConfiguration::Current();
    // The window is placed only when a "wPos" was written. The screens are the same, so the record
    // matches and the rectangle comes back exactly.
    EXPECT_EQ(again.placed.has_value(), screens.singleDevice || !screens.screens.empty());
    if (again.placed) {
        EXPECT_EQ(again.placed->top, 60);
        EXPECT_EQ(again.placed->left, 80);
        EXPECT_EQ(again.placed->bottom, 400);
        EXPECT_EQ(again.placed->right, 600);
    }
    EXPECT_EQ(HandleBytes(reinterpret_cast<Handle>(read->sourceAlias)), source);
    EXPECT_EQ(HandleBytes(reinterpret_cast<Handle>(read->destinationAlias)), destination);
    // Both folders still exist, so both aliases resolve.
    EXPECT_TRUE(read->sourceAvailable);
    EXPECT_TRUE(read->destinationAvailable);
    EXPECT_EQ(HandleBytes(read->excludedFileTypes), (Bytes{'A', 'P', 'P', 'L', 'T', 'E', 'X', 'T'}));
    EXPECT_EQ(HandleBytes(read->excludedLabels), (Bytes{1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(read->ignoreInvisibleItems);
    EXPECT_TRUE(read->ignoreAliases);
    EXPECT_TRUE(read->copyComments);
    EXPECT_TRUE(read->updateExistingOnly);
    EXPECT_TRUE(read->noNewerDestinationWarning);
    EXPECT_TRUE(read->noBothChangedWarning);
    EXPECT_TRUE(read->noFutureDateWarning);
    EXPECT_TRUE(read->copyOlderFiles);
    EXPECT_EQ(read->aliasHandling, kAliasesFollowedAtTop);
    EXPECT_EQ(Text(read->excludedNamePrefix), "~");
    EXPECT_EQ(Text(read->excludedNameSuffix), ".tmp");
    EXPECT_EQ(read->dateTolerance, 3600u);
    // No run happened, so no date was recorded.
    EXPECT_EQ(read->lastBackupDate, 0u);
    EXPECT_FALSE(read->isDirty);
    EXPECT_TRUE(read->onDisk);
    EXPECT_FALSE(read->backupRan);
    EXPECT_TRUE(recorder.alerts.empty());
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(DocumentSaveTest, ASourceThatCannotBeFoundIsKeptButNotAvailable)
{
    TestOwner owner;
    TMirrorlaneFile* set = NewSet(owner);
    set->sourceAlias = AliasOf(dir.Path() / "Gone");
    fs::path path = dir.Path() / "Offline";
    SaveAt(set, path);
    Close(set);
    // The folder is removed after saving, so the stored alias can no longer be resolved.
    fs::remove(dir.Path() / "Gone");

    TestOwner again;
    TMirrorlaneFile* read = OpenSet(path, again);
    ASSERT_NE(read, nullptr);
    // The alias is kept but marked unavailable, without an alert.
    EXPECT_NE(read->sourceAlias, nullptr);
    EXPECT_FALSE(read->sourceAvailable);
    // The destination was never set: no alias, and ShowDestination is never called.
    EXPECT_EQ(read->destinationAlias, nullptr);
    EXPECT_EQ(again.destinationShown, 0);
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(DocumentSaveTest, ClosingAfterARunRecordsTheDateAndKeepsTheModificationDate)
{
    TestOwner owner;
    fs::path path = dir.Path() / "Ran";
    SaveAt(NewSet(owner), path);
    // NewSet pushed the saved set last, so this closes it.
    Close(sets.back());

    TMirrorlaneFile* set = OpenSet(path, owner);
    ASSERT_NE(set, nullptr);
    // A date in seconds since 1904, set after opening so a later change can be seen.
    const UInt32 oldDate = 3000000000u;
    SetModificationDate(set->fileSpec, oldDate);
    // A run makes closing write the set's date to "BkDt" 1.
    set->backupRan = true;
    set->lastBackupDate = 0xC1C2C3C4;
    Close(set);

    auto fork = ReadFork(path);
    // The date is stored big-endian, bytes C1 C2 C3 C4.
    EXPECT_EQ(Res(fork, "BkDt", 1), Long(0xC1C2C3C4));
    EXPECT_EQ(ModificationDate(SpecFor(path)), oldDate);

    // A save never touches the recorded date; closing without a run writes nothing.
    set = OpenSet(path, owner);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->lastBackupDate, 0xC1C2C3C4u);
    // A new date only in memory; the save must not store it.
    set->lastBackupDate = 5;
    ASSERT_TRUE(set->Save());
    EXPECT_EQ(Res(ReadFork(path), "BkDt", 1), Long(0xC1C2C3C4));
    // Reset after the save, so that closing without a run must leave both the bytes and the date
    // as they are.
    SetModificationDate(set->fileSpec, oldDate);
    std::string before = FileBytes(path);
    Close(set);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(ModificationDate(SpecFor(path)), oldDate);
}

TEST_F(DocumentSaveTest, ANeverSavedSetRecordsNothingWhenClosed)
{
    TestOwner owner;
    TMirrorlaneFile* set = NewSet(owner);
    set->backupRan = true;
    set->lastBackupDate = 1234;
    Close(set);
    // A set never saved has no file, so closing it creates nothing.
    EXPECT_TRUE(fs::is_empty(dir.Path()));
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(DocumentSaveTest, AStationeryPadOpensAsAnUntitledSet)
{
    TestOwner owner;
    TMirrorlaneFile* set = FullSet(owner);
    fs::path path = dir.Path() / "Pad";
    SaveAt(set, path);
    Close(set);
    FSSpec spec = SpecFor(path);
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    // Sets the stationery flag in the Finder information.
    info.fdFlags |= kIsStationery;
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);

    TestOwner again;
    TMirrorlaneFile* copy = OpenSet(path, again);
    ASSERT_NE(copy, nullptr);
    // The pad opens as an untitled copy: not on disk and with no data fork open.
    EXPECT_FALSE(copy->onDisk);
    EXPECT_EQ(copy->dataForkRefNum, 0);
    EXPECT_EQ(Text(copy->fileSpec.name), "Untitled");
    EXPECT_EQ(again.title, "Untitled");
    EXPECT_EQ(again.copyMode, 3);
    EXPECT_EQ(copy->dateTolerance, 3600u);

    // Its first save asks for a place and leaves the pad as it was.
    std::string pad = FileBytes(path);
    SaveAt(copy, dir.Path() / "From Pad");
    // Two dialogs: one for the pad's own first save, and one for the copy's.
    EXPECT_EQ(nav->putFileCalls, 2);
    // Saving the copy writes a new file and leaves the pad's bytes as they were.
    EXPECT_EQ(FileBytes(path), pad);
    EXPECT_EQ(Res(ReadFork(dir.Path() / "From Pad"), "Ulng", 4), Long(3600));
}

TEST_F(DocumentSaveTest, ASetThatIsOpenAlreadyDoesNotOpenASecondTime)
{
    TestOwner owner;
    fs::path path = dir.Path() / "Once";
    SaveAt(NewSet(owner), path);
    Close(sets.back());

    TMirrorlaneFile* first = OpenSet(path, owner);
    ASSERT_NE(first, nullptr);
    TestOwner other;
    // A second open of the same file returns null without an alert or message.
    EXPECT_EQ(OpenSet(path, other), nullptr);
    EXPECT_TRUE(recorder.alerts.empty());
    EXPECT_TRUE(recorder.messages.empty());

    // Still only once after the first one saved (which rewrites the file).
    ASSERT_TRUE(first->Save());
    // Even after Save rewrites the file, the open set is still recognised.
    EXPECT_EQ(OpenSet(path, other), nullptr);

    Close(first);
    // Once the first set is closed, the file opens again.
    EXPECT_NE(OpenSet(path, other), nullptr);
}

TEST_F(DocumentSaveTest, ALockedSetOpensForReadingAndRefusesToSave)
{
    TestOwner owner;
    fs::path path = dir.Path() / "Locked";
    SaveAt(NewSet(owner), path);
    Close(sets.back());
    FSSpec spec = SpecFor(path);
    ASSERT_EQ(FSpSetFLock(&spec), noErr);

    TMirrorlaneFile* set = OpenSet(path, owner);
    ASSERT_NE(set, nullptr);
    std::string before = FileBytes(path);
    set->dateTolerance = 60;
    // Marked dirty so Save actually tries to write.
    set->MarkDirty();
    EXPECT_FALSE(set->Save());
    // The refusal is reported with the "File locked" message, and the bytes stay as they were.
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"File locked"});
    EXPECT_EQ(FileBytes(path), before);
    // The file is unlocked again before the fixture's teardown.
    ASSERT_EQ(FSpRstFLock(&spec), noErr);
}

TEST_F(DocumentSaveTest, ADocumentOfANewerFormatIsRefusedWithAMessage)
{
    fs::path path = dir.Path() / "Future";
    // Format 4 is newer than the 3 a save writes.
    WriteDocument(path, {{FOUR_CHAR("fVer"), 128, Short(4)}, {FOUR_CHAR("shrt"), 18, Short(2)}});
    std::string before = FileBytes(path);
    TestOwner owner;
    EXPECT_EQ(OpenSet(path, owner), nullptr);
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Newer version"});
    // The refused document never sets the owner's mode, and its bytes are left as they were.
    EXPECT_TRUE(owner.modesSet.empty());
    EXPECT_EQ(FileBytes(path), before);
}

} // namespace
