/*
 * Tests BWFile::makeFSSpec, which fills an FSSpec from a path. A failure must leave the structure
 * untouched. The name comes out as a length-prefixed copy of the last path component, and parID is
 * the parent folder's inode. vRefNum is negative and the same across one volume. Symlinks resolve
 * to their target. Long names shrink to at most 63 bytes ending in the item's inode in hex.
 */
#include "BWClasses/BWFile.h"
#include "document/FSSpecRecord.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>

using testsupport::TempDir;

namespace {

std::string Name(const FSSpec& spec)
{
    // spec.name is a length byte followed by that many characters.
    return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

ino_t Inode(const std::filesystem::path& path)
{
    struct stat info {};
    // Wrapped in EXPECT_EQ so that a failed stat is reported; the inode is then 0 from the zeroed
    // buffer.
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    return info.st_ino;
}

QString Q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

TEST(File, MissingPathsFailAndLeaveTheSpecification)
{
    TempDir dir;
    const QString paths[] = {Q(dir.Path() / "missing"), Q(dir.Path() / "missing" / "child"), "",
        QString("bad") + QChar(0) + "name", Q(dir.Path() / "dangling")};
    std::filesystem::create_symlink(dir.Path() / "nowhere", dir.Path() / "dangling");
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        FSSpec spec;
        // Filling with a byte pattern means any write, even of zeros, shows up in the memcmp.
        std::memset(&spec, 0xA5, sizeof spec);
        FSSpec before = spec;
        EXPECT_FALSE(BWFile::makeFSSpec(&spec, path));
        EXPECT_EQ(std::memcmp(&spec, &before, sizeof spec), 0);
    }
    // A null spec pointer fails even for a path that exists.
    EXPECT_FALSE(BWFile::makeFSSpec(nullptr, Q(dir.Path())));
}

TEST(File, FilesAndFoldersNameTheirParentAndVolume)
{
    TempDir dir;
    const auto file = dir.WriteFile("folder/report.txt", "x");
    const auto other = dir.WriteFile("folder/other.txt", "y");
    FSSpec fileSpec {}, otherSpec {}, folderSpec {};
    ASSERT_TRUE(BWFile::makeFSSpec(&fileSpec, Q(file)));
    ASSERT_TRUE(BWFile::makeFSSpec(&otherSpec, Q(other)));
    ASSERT_TRUE(BWFile::makeFSSpec(&folderSpec, Q(dir.Path() / "folder")));

    EXPECT_EQ(Name(fileSpec), "report.txt");
    // parID is the parent folder's inode narrowed to 32 bits.
    EXPECT_EQ(fileSpec.parID, std::int32_t(Inode(dir.Path() / "folder")));
    EXPECT_LT(fileSpec.vRefNum, 0);
    EXPECT_EQ(otherSpec.vRefNum, fileSpec.vRefNum);
    EXPECT_EQ(otherSpec.parID, fileSpec.parID);

    EXPECT_EQ(Name(folderSpec), "folder");
    EXPECT_EQ(folderSpec.parID, std::int32_t(Inode(dir.Path())));
    EXPECT_EQ(folderSpec.vRefNum, fileSpec.vRefNum);
}

TEST(File, LinksAreFollowed)
{
    TempDir dir;
    const auto target = dir.WriteFile("target.txt", "x");
    std::filesystem::create_symlink(target, dir.Path() / "link");
    FSSpec viaLink {}, direct {};
    ASSERT_TRUE(BWFile::makeFSSpec(&viaLink, Q(dir.Path() / "link")));
    ASSERT_TRUE(BWFile::makeFSSpec(&direct, Q(target)));
    EXPECT_EQ(Name(viaLink), "target.txt");
    // Every byte matches, so the link is resolved before anything is recorded.
    EXPECT_EQ(std::memcmp(&viaLink, &direct, sizeof direct), 0);
}

TEST(File, LongNamesBecomeShortNamesWithTheItemsId)
{
    TempDir dir;
    struct Case { std::string name; std::string extension; } cases[] = {
        {std::string(100, 'a') + ".txt", ".txt"},
        {std::string(40, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9.pdf", ".pdf"},
        {std::string(200, 'b'), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.WriteFile(c.name, "x");
        FSSpec spec {};
        ASSERT_TRUE(BWFile::makeFSSpec(&spec, Q(path)));
        const std::string name = Name(spec);
        EXPECT_LE(name.size(), 63u);
        char tag[32];
        // The tag is # followed by the inode in upper-case hex, and it must sit directly before
        // the extension.
        std::snprintf(tag, sizeof tag, "#%llX", static_cast<unsigned long long>(Inode(path)));
        EXPECT_EQ(name.substr(name.size() - c.extension.size() - std::strlen(tag)), tag + c.extension);
        // The start of the original name is kept.
        EXPECT_EQ(name.substr(0, 10), c.name.substr(0, 10));
        EXPECT_TRUE(QString::fromUtf8(name.data(), qsizetype(name.size())).toUtf8()
            == QByteArray(name.data(), qsizetype(name.size())));  // no character cut in half
    }
}

TEST(File, VolumeRootAndItsChildren)
{
    FSSpec root {};
    ASSERT_TRUE(BWFile::makeFSSpec(&root, "/"));
    // The root volume gets parID 1 and a non-empty name.
    EXPECT_EQ(root.parID, 1);
    EXPECT_GT(root.name[0], 0);

    // A folder directly at the top of the root volume has the root (2) as its parent, unless
    // something else is mounted there.
    FSSpec etc {};
    ASSERT_TRUE(BWFile::makeFSSpec(&etc, "/etc"));
    EXPECT_EQ(Name(etc), "etc");
    EXPECT_EQ(etc.parID, 2);
    EXPECT_EQ(etc.vRefNum, root.vRefNum);
}
