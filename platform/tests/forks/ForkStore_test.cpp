/*
 * Tests ForkStore, which keeps an item's resource fork and Finder info either in a "._" companion
 * beside the item or, for an empty item holding only resources, inside the item as an AppleSingle
 * file, and reports through ForkStorage which form it found. Writes create a companion only when
 * there is something to keep and delete it once nothing is left, while keeping attributes macOS
 * stored in it. The fixture works in a temporary folder and copies companions from the appledouble
 * test data. Most tests check the folder's listing to see which files exist afterwards.
 */
#include "platform/AppleSingle.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::vector<UInt8> Bytes(const std::string& s)
{
    return std::vector<UInt8>(s.begin(), s.end());
}

// Finder info with the first four bytes the type and the next four the creator; the rest stay
// zero.
FinderInfoBytes TypeAndCreator(const char* type, const char* creator)
{
    FinderInfoBytes info{};
    std::memcpy(info.data(), type, 4);
    std::memcpy(info.data() + 4, creator, 4);
    return info;
}

// Names of the folder's direct entries, used to check which companions and temporary files exist.
std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class ForkStoreTest : public ::testing::Test {
protected:
    std::string Item(const std::string& name, const std::string& contents = "data")
    {
        return fTemp.WriteFile(name, contents).string();
    }
    std::string CopyTestData(const std::string& name)
    {
        fs::copy_file(testsupport::TestData("appledouble/" + name), fTemp.Path() / name);
        // The copy is made owner read and write so ForkStore can rewrite it whatever mode the test
        // data carries.
        fs::permissions(fTemp.Path() / name, fs::perms::owner_read | fs::perms::owner_write);
        return (fTemp.Path() / name).string();
    }
    // The "._" path ForkStore uses for the item, in the same folder.
    std::string Companion(const std::string& item) { return ForkStore::CompanionPath(item); }

    testsupport::TempDir fTemp;
};

} // namespace

TEST(ForkStorePaths, CompanionNames)
{
    struct Case {
        const char* item;
        const char* companion;
    } cases[] = {
        {"/a/b/name", "/a/b/._name"},
        {"/a/b/folder/", "/a/b/._folder"},
        {"name", "._name"},
        {"/top", "/._top"},
        {"/", ""},
        {"/a/..", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForkStore::CompanionPath(c.item), c.companion) << c.item;
    EXPECT_TRUE(ForkStore::IsCompanionName("._x"));
    // "._" alone names no item, and ".x" lacks the underscore.
    EXPECT_FALSE(ForkStore::IsCompanionName("._"));
    EXPECT_FALSE(ForkStore::IsCompanionName(".x"));
    EXPECT_EQ(ForkStore::ItemNameOfCompanion("._report"), "report");
}

TEST_F(ForkStoreTest, ReadsTheCompanionsMacOSWrote)
{
    struct Case {
        const char* item;
        bool folder;
        const char* fork;
    } cases[] = {
        {"test_file", false, "resource fork\n"},
        {"file3", false, ""},
        {"apple_double_dir_test", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        std::string item = (fTemp.Path() / c.item).string();
        // Folders get companions too; the item is created first and its companion copied beside
        // it.
        if (c.folder)
            fs::create_directory(item);
        else
            fs::copy_file(testsupport::TestData(std::string("appledouble/") + c.item), item);
        CopyTestData(std::string("._") + c.item);
        ItemForks forks;
        ForkStorage storage;
        // The optional ForkStorage out-parameter reports which form the forks were found in.
        ASSERT_EQ(ForkStore::Read(item, forks, &storage), noErr);
        EXPECT_EQ(storage, ForkStorage::kCompanion);
        EXPECT_EQ(forks.resourceFork, Bytes(c.fork));
        EXPECT_EQ(forks.finderInfo, FinderInfoBytes{});
    }
}

TEST_F(ForkStoreTest, AnItemWithoutMetadataHasNoneAndGetsNoCompanion)
{
    std::string item = Item("plain");
    ItemForks forks;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, forks, &storage), noErr);
    // A plain file reads as kNone with empty forks; writing those empty forks back must not create
    // a companion, and reading a missing item gives fnfErr.
    EXPECT_EQ(storage, ForkStorage::kNone);
    EXPECT_TRUE(forks.resourceFork.empty());
    ASSERT_EQ(ForkStore::Write(item, forks), noErr);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"plain"});
    EXPECT_EQ(ForkStore::Read((fTemp.Path() / "missing").string(), forks), fnfErr);
}

TEST_F(ForkStoreTest, CompanionComesAndGoesWithTheMetadata)
{
    std::string item = Item("doc", "some data");
    // ItemForks is initialised as resource fork, then Finder info; writing it leaves the data
    // untouched and adds "._doc".
    ItemForks forks{Bytes("fork bytes"), TypeAndCreator("TEXT", "ttxt")};
    ASSERT_EQ(ForkStore::Write(item, forks), noErr);
    EXPECT_EQ(Names(fTemp.Path()), (std::set<std::string>{"doc", "._doc"}));
    EXPECT_EQ(testsupport::ReadFile(item), "some data");

    ItemForks back;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, back, &storage), noErr);
    EXPECT_EQ(storage, ForkStorage::kCompanion);
    EXPECT_EQ(back.resourceFork, forks.resourceFork);
    EXPECT_EQ(back.finderInfo, forks.finderInfo);

    // Emptying the fork keeps the companion; emptying the Finder info as well removes it, since
    // nothing is left to keep.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, {}), noErr);
    EXPECT_TRUE(fs::exists(Companion(item)));  // the Finder info is still there
    ASSERT_EQ(ForkStore::WriteFinderInfo(item, FinderInfoBytes{}), noErr);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"doc"});
}

TEST_F(ForkStoreTest, WritingKeepsMacOSAttributesByteForByte)
{
    std::string item = Item("file3", "abcdefg\n");
    std::string companion = CopyTestData("._file3");
    std::string before = testsupport::ReadFile(companion);
    // A 500-byte fork grows the companion, yet bytes 82 to 286, the padding and the ACL attribute
    // block after the Finder info, must stay as macOS wrote them.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes(std::string(500, 'x'))), noErr);
    std::string after = testsupport::ReadFile(companion);
    ASSERT_GE(after.size(), 287u);
    EXPECT_EQ(after.substr(82, 287 - 82), before.substr(82, 287 - 82));

    // Back to nothing: the companion stays, because it still holds the ACL attribute.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, {}), noErr);
    // The fork of ._file3 was empty to begin with, so writing an empty fork back reproduces the
    // original file exactly.
    EXPECT_EQ(testsupport::ReadFile(companion), before);
}

TEST_F(ForkStoreTest, AnEmptyAttributeBlockDoesNotKeepACompanion)
{
    std::string item = Item("test_file", "test\n");
    CopyTestData("._test_file");
    // The attribute block of ._test_file holds no attributes and its Finder info is zero, so once
    // the fork is emptied nothing remains and the companion is deleted.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, {}), noErr);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"test_file"});
}

TEST_F(ForkStoreTest, AnAllResourceFileLivesWholeInOneAppleSingleFile)
{
    // The item is created empty.
    std::string item = Item("Settings", "");
    // Created with its type first: a companion holds the Finder info for now.
    ASSERT_EQ(ForkStore::WriteFinderInfo(item, TypeAndCreator("MrLf", "MrLk")), noErr);
    EXPECT_TRUE(fs::exists(Companion(item)));

    // Once a fork is added, the companion disappears and the item's own bytes become an
    // AppleSingle container, recognised by the big-endian magic at its start.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("the resource map")), noErr);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"Settings"});
    EXPECT_TRUE(ForkStore::IsAllResourceFile(item));
    std::string file = testsupport::ReadFile(item);
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(GetBig32(reinterpret_cast<const UInt8*>(file.data())), kAppleSingleMagic);

    ItemForks back;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, back, &storage), noErr);
    EXPECT_EQ(storage, ForkStorage::kAppleSingle);
    EXPECT_EQ(back.resourceFork, Bytes("the resource map"));
    EXPECT_EQ(back.finderInfo, TypeAndCreator("MrLf", "MrLk"));

    // Emptied: it goes back to being an empty file.
    ASSERT_EQ(ForkStore::Write(item, ItemForks{}), noErr);
    EXPECT_EQ(fs::file_size(item), 0u);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"Settings"});
}

TEST_F(ForkStoreTest, RewritingAnAppleSingleFileKeepsItsModeAndExtendedAttributes)
{
    std::string item = Item("Prefs", "");
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("one")), noErr);
    fs::permissions(item, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // setxattr may be refused by the temporary file system, so the attribute is checked only when
    // it was set.
    bool haveXattr = setxattr(item.c_str(), "user.xdg.comment", "note", 4, 0) == 0;
    // Rewriting the AppleSingle item must keep the mode set above and the extended attribute.
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("two")), noErr);
    EXPECT_EQ(fs::status(item).permissions(),
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (haveXattr) {
        char value[16] = {};
        EXPECT_EQ(getxattr(item.c_str(), "user.xdg.comment", value, sizeof value), 4);
        EXPECT_STREQ(value, "note");
    }
    ItemForks back;
    ASSERT_EQ(ForkStore::Read(item, back), noErr);
    EXPECT_EQ(back.resourceFork, Bytes("two"));
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"Prefs"});  // no temporary file left
}

TEST_F(ForkStoreTest, DataWrittenIntoAnAllResourceFileMovesItsForkToTheCompanion)
{
    std::string item = Item("Doc", "");
    // Writing both a fork and a type onto an empty item gives the AppleSingle form.
    ASSERT_EQ(ForkStore::Write(item, ItemForks{Bytes("fork"), TypeAndCreator("MrLf", "MrLk")}), noErr);
    struct stat before;
    ASSERT_EQ(stat(item.c_str(), &before), 0);
    // MoveToCompanionForm rewrites the item in place: the inode stays the same and the size drops
    // to 0, while the fork and Finder info reappear in a companion.
    ASSERT_EQ(ForkStore::MoveToCompanionForm(item), noErr);
    struct stat after;
    ASSERT_EQ(stat(item.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, 0);
    ItemForks back;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, back, &storage), noErr);
    EXPECT_EQ(storage, ForkStorage::kCompanion);
    EXPECT_EQ(back.resourceFork, Bytes("fork"));
    EXPECT_EQ(back.finderInfo, TypeAndCreator("MrLf", "MrLk"));
    // An ordinary file is left alone.
    std::string other = Item("other", "x");
    // A file not in AppleSingle form comes back from MoveToCompanionForm with noErr and its
    // contents unchanged.
    ASSERT_EQ(ForkStore::MoveToCompanionForm(other), noErr);
    EXPECT_EQ(testsupport::ReadFile(other), "x");
}

TEST_F(ForkStoreTest, AUsersAppleSingleFileWithDataIsAnOrdinaryFile)
{
    // A user's AppleSingle file that carries a data-fork entry.
    AppleDouble container(AppleDouble::Format::kAppleSingle);
    container.SetEntry(kAppleDataForkEntry, Bytes("user data"));
    container.SetResourceFork(Bytes("their fork"));
    std::vector<UInt8> bytes = container.Serialize();
    std::string item = Item("archive.as", std::string(bytes.begin(), bytes.end()));
    // Because of the data-fork entry the file is not taken as an all-resource file: Read reports
    // kNone, and a new fork goes into a companion while the file's bytes stay as they were.
    EXPECT_FALSE(ForkStore::IsAllResourceFile(item));
    ItemForks forks;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, forks, &storage), noErr);
    EXPECT_EQ(storage, ForkStorage::kNone);
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("ours")), noErr);
    EXPECT_EQ(testsupport::ReadFile(item), std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(fs::exists(Companion(item)));
}

TEST_F(ForkStoreTest, ADamagedCompanionIsReportedAndNeverOverwritten)
{
    std::string item = Item("doc");
    // The first 100 bytes of ._file3 cut its entries short, so this companion cannot be parsed.
    std::string damaged = testsupport::ReadFile(testsupport::TestData("appledouble/._file3")).substr(0, 100);
    fTemp.WriteFile("._doc", damaged);
    ItemForks forks;
    EXPECT_EQ(ForkStore::Read(item, forks), ioErr);
    // Writing over an unreadable companion is refused with ioErr, and the companion stays byte for
    // byte as it was.
    EXPECT_EQ(ForkStore::Write(item, ItemForks{Bytes("new"), {}}), ioErr);
    EXPECT_EQ(testsupport::ReadFile(Companion(item)), damaged);
}

TEST_F(ForkStoreTest, ACallerThatListedTheFolderSkipsTheCompanionLookup)
{
    std::string item = Item("doc");
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("fork")), noErr);
    // The hint passes on what a folder listing already told the caller: a regular file of 4 bytes,
    // the length of "data". With kAbsent, Read trusts it and reports kNone although a companion
    // exists; with kPresent it reads the companion.
    ItemHint hint;
    hint.statKnown = true;
    hint.isRegularFile = true;
    hint.size = 4;
    hint.companion = ItemHint::Companion::kAbsent;
    ItemForks forks;
    ForkStorage storage;
    ASSERT_EQ(ForkStore::Read(item, forks, &storage, hint), noErr);
    EXPECT_EQ(storage, ForkStorage::kNone);
    hint.companion = ItemHint::Companion::kPresent;
    ASSERT_EQ(ForkStore::Read(item, forks, &storage, hint), noErr);
    EXPECT_EQ(forks.resourceFork, Bytes("fork"));
}

TEST_F(ForkStoreTest, CompanionsFollowRenamesAndDeletions)
{
    std::string item = Item("a");
    ASSERT_EQ(ForkStore::WriteResourceFork(item, Bytes("fork")), noErr);
    std::string renamed = (fTemp.Path() / "b").string();
    // Only the item is renamed by the file system; MoveCompanion brings its companion from the old
    // path to the new one.
    fs::rename(item, renamed);
    ASSERT_EQ(ForkStore::MoveCompanion(item, renamed), noErr);
    ItemForks forks;
    ASSERT_EQ(ForkStore::Read(renamed, forks), noErr);
    EXPECT_EQ(forks.resourceFork, Bytes("fork"));
    ASSERT_EQ(ForkStore::RemoveCompanion(renamed), noErr);
    EXPECT_EQ(Names(fTemp.Path()), std::set<std::string>{"b"});
    // Removing or moving a companion that does not exist still returns noErr.
    EXPECT_EQ(ForkStore::RemoveCompanion(renamed), noErr);
    EXPECT_EQ(ForkStore::MoveCompanion(renamed, item), noErr);
}
