// Alias files are symbolic links: recognising them and following them, one link or a chain, with
// a bound that turns a loop into an error.
#include "AliasTestSupport.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace aliastest;
namespace fs = std::filesystem;

namespace {

// Each test starts in its own temporary folder holding a folder named Folder and a file named
// file.txt.
class AliasFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(dir.Path() / "Folder");
        dir.WriteFile("file.txt", "text");
    }

    FSSpec Spec(const std::string& name)
    {
        FSSpec spec {};
        // EXPECT rather than ASSERT lets the helper return a zeroed spec and report the name that
        // failed.
        EXPECT_EQ(SpecOf(dir.Path() / name, &spec), noErr) << name;
        return spec;
    }

    // Links chain-0 -> chain-1 -> ... -> chain-(n-1) -> target.
    void MakeChain(int n, const std::string& target)
    {
        // The targets are relative. MakeChain(3, "Folder") links chain-0 to chain-1, chain-1 to
        // chain-2, and chain-2 to Folder.
        for (int i = 0; i < n; ++i) {
            std::string next = i + 1 < n ? "chain-" + std::to_string(i + 1) : target;
            fs::create_symlink(next, dir.Path() / ("chain-" + std::to_string(i)));
        }
    }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(AliasFileTest, ASymbolicLinkIsAnAliasFile)
{
    fs::create_symlink("Folder", dir.Path() / "link to folder");
    struct Case {
        const char* name;
        bool alias;
        bool folder;
    } cases[] = {{"link to folder", true, false}, {"Folder", false, true}, {"file.txt", false, false}};
    for (const Case& c : cases) {
        FSSpec spec = Spec(c.name);
        // Each output starts as the opposite of its expected value, so an output never written
        // fails the test.
        Boolean alias = !c.alias;
        Boolean folder = !c.folder;
        EXPECT_EQ(IsAliasFile(&spec, &alias, &folder), noErr) << c.name;
        EXPECT_EQ(alias, c.alias) << c.name;
        EXPECT_EQ(folder, c.folder) << c.name;
    }
    // The File Manager reports the alias flag for the link too.
    FSSpec link = Spec("link to folder");
    FInfo info {};
    ASSERT_EQ(FSpGetFInfo(&link, &info), noErr);
    EXPECT_TRUE(info.fdFlags & kIsAlias);
}

TEST_F(AliasFileTest, ResolvingFollowsRelativeAndAbsoluteLinks)
{
    fs::create_symlink("Folder", dir.Path() / "relative");
    fs::create_symlink(dir.Path() / "file.txt", dir.Path() / "absolute");
    struct Case {
        const char* name;
        const char* target;
        bool folder;
    } cases[] = {{"relative", "Folder", true}, {"absolute", "file.txt", false}};
    for (const Case& c : cases) {
        FSSpec spec = Spec(c.name);
        Boolean folder = !c.folder;
        Boolean aliased = false;
        ASSERT_EQ(ResolveAliasFile(&spec, true, &folder, &aliased), noErr) << c.name;
        // The spec is replaced by the target's own path, not the link's.
        EXPECT_EQ(PathOf(spec), (dir.Path() / c.target).string());
        EXPECT_EQ(folder, c.folder);
        EXPECT_TRUE(aliased);
    }
}

TEST_F(AliasFileTest, APlainItemIsLeftAsItIs)
{
    FSSpec spec = Spec("Folder");
    FSSpec before = spec;
    Boolean folder = false;
    Boolean aliased = true;
    // Resolving an item that is not a link must succeed and leave the spec untouched.
    ASSERT_EQ(ResolveAliasFile(&spec, true, &folder, &aliased), noErr);
    EXPECT_FALSE(aliased);
    EXPECT_TRUE(folder);
    EXPECT_EQ(PathOf(spec), PathOf(before));
}

TEST_F(AliasFileTest, WithoutChainsOneLinkIsFollowed)
{
    MakeChain(3, "Folder");
    FSSpec spec = Spec("chain-0");
    Boolean folder = true;
    Boolean aliased = false;
    // With chain following off, only one link is taken.
    ASSERT_EQ(ResolveAliasFile(&spec, false, &folder, &aliased), noErr);
    EXPECT_EQ(PathOf(spec), (dir.Path() / "chain-1").string());
    EXPECT_TRUE(aliased);
    EXPECT_FALSE(folder);  // the link it reached is not a folder itself
}

TEST_F(AliasFileTest, ChainsAreFollowedUpToTheBound)
{
    // A chain exactly as long as the bound still resolves to its end.
    MakeChain(kMaxAliasChainLength, "Folder");
    FSSpec spec = Spec("chain-0");
    Boolean folder = false;
    Boolean aliased = false;
    ASSERT_EQ(ResolveAliasFile(&spec, true, &folder, &aliased), noErr);
    EXPECT_EQ(PathOf(spec), (dir.Path() / "Folder").string());
    EXPECT_TRUE(folder);

    // Adding one link in front exceeds the bound, which gives fnfErr and leaves the spec as it
    // was.
    fs::create_symlink("chain-0", dir.Path() / "one more");
    spec = Spec("one more");
    FSSpec before = spec;
    EXPECT_EQ(ResolveAliasFile(&spec, true, &folder, &aliased), fnfErr);
    EXPECT_EQ(PathOf(spec), PathOf(before));
}

TEST_F(AliasFileTest, LoopsAndMissingTargetsAreErrors)
{
    // The two links point at each other, and the third points at a name that does not exist.
    fs::create_symlink("loop-b", dir.Path() / "loop-a");
    fs::create_symlink("loop-a", dir.Path() / "loop-b");
    fs::create_symlink("nothing here", dir.Path() / "dangling");
    for (const char* name : {"loop-a", "dangling"}) {
        FSSpec spec = Spec(name);
        FSSpec before = spec;
        Boolean folder = true;
        Boolean aliased = true;
        EXPECT_EQ(ResolveAliasFile(&spec, true, &folder, &aliased), fnfErr) << name;
        // A failed resolve must not change the spec.
        EXPECT_EQ(PathOf(spec), PathOf(before)) << name;
    }
}

TEST_F(AliasFileTest, FollowFinderAliasResolvesTheRecordAnAliasFileCarries)
{
    dir.WriteFile("alias file", "");
    FSSpec aliasFile = Spec("alias file");
    FSSpec target = Spec("Folder");
    AliasHandle alias = nullptr;
    // The alias record is made relative to an empty ordinary file. The target is then renamed, so
    // only the stored record can lead to the new name.
    ASSERT_EQ(NewAlias(&aliasFile, &target, &alias), noErr);
    fs::rename(dir.Path() / "Folder", dir.Path() / "Renamed");
    FSSpec found;
    Boolean changed = false;
    ASSERT_EQ(FollowFinderAlias(&aliasFile, alias, false, &found, &changed), noErr);
    EXPECT_EQ(PathOf(found), (dir.Path() / "Renamed").string());
    EXPECT_TRUE(changed);
    Dispose(alias);
}
