// Alias records: what they store, how they are laid out, and that damaged ones are refused.
#include "AliasTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aliastest;
namespace fs = std::filesystem;

namespace {

class AliasRecordTest : public ::testing::Test {
protected:
    // The alias is made to Projects/Backup inside the temporary folder, two levels below its root.
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "Projects" / "Backup");
        alias = AliasOf(dir.Path() / "Projects" / "Backup");
        ASSERT_NE(alias, nullptr);
    }
    void TearDown() override { Dispose(alias); }

    testsupport::TempDir dir;
    AliasHandle alias = nullptr;
};

// The volume's name as the File Manager gives it: the name of its root folder.
std::string VolumeName(const fs::path& path)
{
    FSSpec spec;
    FSSpec root;
    // Any failure gives an empty name, which then fails the comparison.
    if (SpecOf(path, &spec) != noErr || FSMakeFSSpec(spec.vRefNum, fsRtDirID, nullptr, &root) != noErr)
        return {};
    return Name(root.name);
}

} // namespace

TEST_F(AliasRecordTest, StoresTheTargetItsFoldersAndItsVolume)
{
    EXPECT_EQ(Info(alias, asiAliasName), "Backup");
    EXPECT_EQ(Info(alias, asiParentName), "Projects");
    // Index 2 is the folder above the parent, the temporary folder itself.
    EXPECT_EQ(Info(alias, 2), dir.Path().filename().string());
    EXPECT_EQ(Info(alias, asiVolumeName), VolumeName(dir.Path()));
    EXPECT_EQ(Info(alias, asiServerName), "");  // a local volume
    EXPECT_EQ(Info(alias, asiZoneName), "");
    EXPECT_EQ(Info(alias, 500), "");  // past the outermost folder
    Str63 text;
    // A negative index below the known selectors is refused.
    EXPECT_EQ(GetAliasInfo(alias, -4, text), paramErr);
}

TEST_F(AliasRecordTest, IsBigEndianWithItsSizeAndSignature)
{
    // The checks read the header as follows: user type at offset 0, total size at 4, signature at
    // 6, major and minor version at 10 and 11, and flags at 12.
    std::vector<UInt8> bytes = Bytes(alias);
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(platform::GetBig16(&bytes[4]), bytes.size());
    EXPECT_EQ(GetAliasSize(alias), bytes.size());
    EXPECT_EQ(platform::GetBig32(&bytes[6]), FOUR_CHAR("MLal"));
    EXPECT_EQ(platform::GetBig16(&bytes[10]), 0x0100);
    EXPECT_EQ(platform::GetBig16(&bytes[12]) & 1, 1);  // a folder

    SetAliasUserType(alias, FOUR_CHAR("MrLk"));
    EXPECT_EQ(GetAliasUserType(alias), FOUR_CHAR("MrLk"));
    // The user type is written to the first four bytes of the record.
    EXPECT_EQ(platform::GetBig32(Bytes(alias).data()), FOUR_CHAR("MrLk"));
}

TEST_F(AliasRecordTest, UpdateKeepsTheUserTypeAndTellsWhetherAnythingChanged)
{
    SetAliasUserType(alias, FOUR_CHAR("MrLk"));
    FSSpec target;
    ASSERT_EQ(SpecOf(dir.Path() / "Projects" / "Backup", &target), noErr);
    Boolean changed = true;
    // Updating to the same target reports no change; changed starts true so a missing write shows.
    EXPECT_EQ(UpdateAlias(nullptr, &target, alias, &changed), noErr);
    EXPECT_FALSE(changed);

    fs::create_directory(dir.Path() / "Other");
    ASSERT_EQ(SpecOf(dir.Path() / "Other", &target), noErr);
    // Retargeting renames the alias yet keeps the user type set before.
    EXPECT_EQ(UpdateAlias(nullptr, &target, alias, &changed), noErr);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Info(alias, asiAliasName), "Other");
    EXPECT_EQ(GetAliasUserType(alias), FOUR_CHAR("MrLk"));
}

TEST_F(AliasRecordTest, LongNamesAreCutAtACharacterBoundary)
{
    // 30 two-byte characters and a few more: 63 bytes fall inside a character.
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "\xC3\xA9";  // é
    fs::create_directory(dir.Path() / name);
    AliasHandle longAlias = AliasOf(dir.Path() / name);
    ASSERT_NE(longAlias, nullptr);
    // The 80-byte name is cut to 62 bytes, 31 whole characters, instead of splitting the 32nd
    // character at byte 63.
    EXPECT_EQ(Info(longAlias, asiAliasName), name.substr(0, 62));
    Dispose(longAlias);
}

TEST_F(AliasRecordTest, AVolumeRootHoldsOnlyTheVolumeName)
{
    FSSpec root;
    FSSpec item;
    ASSERT_EQ(SpecOf(dir.Path(), &item), noErr);
    // The root spec is made from the volume number and the root directory id.
    ASSERT_EQ(FSMakeFSSpec(item.vRefNum, fsRtDirID, nullptr, &root), noErr);
    AliasHandle rootAlias = nullptr;
    ASSERT_EQ(NewAlias(nullptr, &root, &rootAlias), noErr);
    // For a volume root the alias name is the volume name, and there is no parent.
    EXPECT_EQ(Info(rootAlias, asiAliasName), Info(rootAlias, asiVolumeName));
    EXPECT_EQ(Info(rootAlias, asiParentName), "");
    Dispose(rootAlias);
}

TEST_F(AliasRecordTest, AMissingTargetMakesNoAlias)
{
    fs::create_directory(dir.Path() / "gone");
    FSSpec gone;
    ASSERT_EQ(SpecOf(dir.Path() / "gone", &gone), noErr);
    fs::remove(dir.Path() / "gone");
    // The handle starts non-null so the test can see NewAlias set it to null on failure.
    AliasHandle none = reinterpret_cast<AliasHandle>(1);
    EXPECT_EQ(NewAlias(nullptr, &gone, &none), fnfErr);
    EXPECT_EQ(none, nullptr);
}

TEST_F(AliasRecordTest, ALaterMinorVersionWithUnknownEntriesIsRead)
{
    Record record = Record::Parse(Bytes(alias));
    // Only the minor version changes, and an entry with an unknown tag is added; both must be
    // passed over.
    record.header[11] = 0x07;  // minor version 7
    record.entries.push_back({0x7777, {1, 2, 3}});
    AliasHandle later = FromBytes(record.Build());
    EXPECT_EQ(Info(later, asiAliasName), "Backup");
    Dispose(later);
}

TEST_F(AliasRecordTest, DamagedRecordsAreRefused)
{
    std::vector<UInt8> good = Bytes(alias);
    Record record = Record::Parse(good);
    struct Case {
        const char* what;
        std::vector<UInt8> bytes;
    };
    std::vector<Case> cases;
    // Each call copies the parsed good record, applies one change and rebuilds it, so every case
    // differs from a valid record in one way only.
    auto changed = [&](auto change) {
        Record copy = record;
        change(copy);
        return copy.Build();
    };
    std::vector<UInt8> bytes = good;
    // Byte-level cases damage a copy of the good bytes directly: the signature, the major version,
    // the size field and the entry count.
    bytes[6] = 'X';
    cases.push_back({"signature", bytes});
    bytes = good;
    bytes[10] = 2;
    cases.push_back({"major version", bytes});
    bytes = good;
    // The size field claims one byte more than the record holds.
    platform::PutBig16(&bytes[4], UInt16(good.size() + 1));
    cases.push_back({"size past the handle", bytes});
    bytes = good;
    platform::PutBig16(&bytes[14], UInt16(record.entries.size() + 1));
    cases.push_back({"more entries than there are", bytes});
    bytes = good;
    bytes[19] = 0xFF;  // the first entry's length runs past the end
    cases.push_back({"entry length", bytes});
    // The cases that follow stay well-formed bytes but carry a bad path, mount point, volume
    // identity or folder level.
    cases.push_back({"relative path", changed([](Record& r) { r.SetText(kTagPath, "tmp/x"); })});
    cases.push_back({"dot-dot in the path", changed([](Record& r) { r.SetText(kTagPath, "/tmp/../etc"); })});
    cases.push_back({"NUL in the path", changed([](Record& r) { r.SetText(kTagPath, std::string("/tmp\0x", 6)); })});
    cases.push_back({"path outside the mount point",
        changed([](Record& r) { r.SetText(kTagMountPoint, "/nowhere"); })});
    cases.push_back({"no volume identity", changed([](Record& r) { r.SetText(kTagVolumeKey, ""); })});
    cases.push_back({"a level name with a slash", changed([](Record& r) {
        for (Entry& e : r.entries) {
            if (e.tag == kTagLevel)
                e.value.back() = '/';
        }
    })});
    cases.push_back({"a short level", changed([](Record& r) {
        for (Entry& e : r.entries) {
            if (e.tag == kTagLevel)
                e.value.resize(10);
        }
    })});
    cases.push_back({"no levels", changed([](Record& r) {
        std::erase_if(r.entries, [](const Entry& e) { return e.tag == kTagLevel; });
    })});
    // Every damaged record must be refused with paramErr, both when read for its name and when
    // resolved.
    for (const Case& c : cases) {
        AliasHandle damaged = FromBytes(c.bytes);
        Str63 text;
        FSSpec target;
        EXPECT_EQ(GetAliasInfo(damaged, asiAliasName, text), paramErr) << c.what;
        EXPECT_EQ(ResolveAlias(nullptr, damaged, &target, nullptr), paramErr) << c.what;
        Dispose(damaged);
    }
    // A null alias is refused the same way.
    EXPECT_EQ(ResolveAlias(nullptr, nullptr, nullptr, nullptr), paramErr);
}

TEST_F(AliasRecordTest, EveryTruncationIsRefused)
{
    std::vector<UInt8> good = Bytes(alias);
    // Every prefix is tried, from empty up to one byte short of the whole record.
    for (size_t size = 0; size < good.size(); ++size) {
        std::vector<UInt8> cut(good.begin(), good.begin() + long(size));
        AliasHandle damaged = FromBytes(cut);
        Str63 text;
        EXPECT_EQ(GetAliasInfo(damaged, asiAliasName, text), paramErr) << size;
        Dispose(damaged);
    }
}
