/*
 * Drives the resource manager API on files in the fixture's temporary directory: create, open,
 * add, change, remove, renumber and save, then reopen to check what was written. Other tests cover
 * the search chain across several open files and repeated opens of one file. They also cover
 * attribute rules, read-only files and detaching. The remaining tests check error codes on bad
 * opens and failed saves, and where an item's resource fork is stored. Files are built by MakeFile
 * from id and text pairs read back as "STR " resources. ResError is checked after each call, since
 * the calls report failure through it.
 */
#include "ResourceTestSupport.h"

#include "platform/AppleSingle.h"
#include "platform/ForkStore.h"
#include "platform/ResourceFork.h"

#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr ResType kSTR = FOUR_CHAR("STR ");
constexpr ResType kShrt = FOUR_CHAR("shrt");

} // namespace

TEST_F(ResourceTest, AddedResourcesReadBackAfterReopening)
{
    std::string path = PathOf("Settings.rsrc");
    CreateResFileAtPath(path.c_str());
    ASSERT_EQ(ResError(), noErr);
    // A newly opened file becomes the current resource file.
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    ASSERT_GT(ref, 0);
    EXPECT_EQ(CurResFile(), ref);
    AddResource(HandleOf(std::string("\0\x04", 2)), kShrt, 18, PStr("").P());
    AddResource(HandleOf("\x0AMirrorlane"), kSTR, -16396, PStr("").P());
    // Only this resource is named. It is the second "shrt" added, so it is the second "shrt" by
    // index.
    AddResource(HandleOf(std::string("\0\x01", 2)), kShrt, 2, PStr("named").P());
    ASSERT_EQ(ResError(), noErr);
    CloseResFile(ref);
    ASSERT_EQ(ResError(), noErr);

    ref = Track(OpenResFileAtPath(path.c_str(), fsRdPerm));
    ASSERT_GT(ref, 0);
    // There are two types: "shrt" first because it was added first, then "STR ". Index 3 is past
    // the end, so the type comes back as 0.
    EXPECT_EQ(Count1Types(), 2);
    EXPECT_EQ(Count1Resources(kShrt), 2);
    ResType type = 0;
    Get1IndType(&type, 2);
    EXPECT_EQ(type, kSTR);
    Get1IndType(&type, 3);
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(ContentsOf(Get1Resource(kSTR, -16396)), "\x0AMirrorlane");
    Handle named = Get1IndResource(kShrt, 2);
    SInt16 id = 0;
    Str255 name;
    GetResInfo(named, &id, &type, name);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(type, kShrt);
    EXPECT_EQ(FromPStr(name), "named");
    EXPECT_EQ(GetResAttrs(named), 0);  // the changed mark is not stored
    // The size on disk is the 2 data bytes.
    EXPECT_EQ(GetResourceSizeOnDisk(named), 2);
    EXPECT_EQ(Get1NamedResource(kShrt, PStr("named").P()), named);
    // Index 3 is past the two "shrt" resources, so the call returns null and ResError is
    // resNotFound.
    EXPECT_EQ(Get1IndResource(kShrt, 3), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
}

TEST_F(ResourceTest, ChangesRemovalsAndRenumberingAreSaved)
{
    // Only resource 1 is marked changed. Resource 2 is removed, and resource 3 is renumbered to 30
    // and named "thirty".
    std::string path = MakeFile("doc.rsrc", {{1, "one"}, {2, "two"}, {3, "three"}});
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    Handle one = Get1Resource(kSTR, 1);
    SetHandleSize(one, 5);
    std::memcpy(*one, "ONE!!", 5);
    ChangedResource(one);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_TRUE(GetResAttrs(one) & resChanged);
    Handle two = Get1Resource(kSTR, 2);
    RemoveResource(two);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(ContentsOf(two), "two");  // still an ordinary handle of the caller's
    DisposeHandle(two);
    Handle three = Get1Resource(kSTR, 3);
    SetResInfo(three, 30, PStr("thirty").P());
    ASSERT_EQ(ResError(), noErr);
    std::memcpy(*three, "XXXXX", 5);  // not marked changed: not written
    // UpdateResFile writes the changes before the file is closed and reopened read-only.
    UpdateResFile(ref);
    ASSERT_EQ(ResError(), noErr);
    CloseResFile(ref);

    ref = Track(OpenResFileAtPath(path.c_str(), fsRdPerm));
    EXPECT_EQ(ContentsOf(Get1Resource(kSTR, 1)), "ONE!!");
    EXPECT_EQ(Get1Resource(kSTR, 2), nullptr);
    EXPECT_EQ(Get1Resource(kSTR, 3), nullptr);
    Handle thirty = Get1NamedResource(kSTR, PStr("thirty").P());
    // The renamed resource keeps its old contents because the overwrite was never marked changed.
    EXPECT_EQ(ContentsOf(thirty), "three");
    EXPECT_EQ(HomeResFile(thirty), ref);
    CloseResFile(ref);
}

TEST_F(ResourceTest, TheChainSearchesFromTheCurrentFileDownToTheApplication)
{
    std::string app = MakeFile("app.rsrc", {{1, "app 1"}, {4, "app 4"}});
    std::string doc1 = MakeFile("doc1.rsrc", {{1, "doc1 1"}, {2, "doc1 2"}});
    std::string doc2 = MakeFile("doc2.rsrc", {{3, "doc2 3"}});

    // The application file opens first, then doc1, then doc2, which becomes current. Searches run
    // doc2, then doc1, then app.
    SInt16 appRef = Track(InitResources(app.c_str()));
    ASSERT_GT(appRef, 0);
    EXPECT_EQ(GetApplicationResFile(), appRef);
    SInt16 ref1 = Track(OpenResFileAtPath(doc1.c_str(), fsRdPerm));
    SInt16 ref2 = Track(OpenResFileAtPath(doc2.c_str(), fsRdPerm));
    EXPECT_EQ(CurResFile(), ref2);

    // doc2 has no id 1, so doc1's copy is found before the application's.
    EXPECT_EQ(ContentsOf(GetResource(kSTR, 1)), "doc1 1");
    EXPECT_EQ(ContentsOf(GetResource(kSTR, 4)), "app 4");
    EXPECT_EQ(Get1Resource(kSTR, 1), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    // Counting runs over the whole chain: 1 in doc2, 2 in doc1 and 2 in app make 5. Index 2 is
    // doc1's first resource.
    EXPECT_EQ(CountResources(kSTR), 5);
    EXPECT_EQ(ContentsOf(GetIndResource(kSTR, 2)), "doc1 1");

    UseResFile(ref1);
    EXPECT_EQ(GetResource(kSTR, 3), nullptr);  // files above the current one are not searched
    UseResFile(appRef);
    EXPECT_EQ(ContentsOf(GetResource(kSTR, 1)), "app 1");
    // An unknown reference sets resFNotFound and leaves the current file unchanged.
    UseResFile(9999);
    EXPECT_EQ(ResError(), resFNotFound);
    EXPECT_EQ(CurResFile(), appRef);

    // Closing the current file makes the next one down the chain current.
    UseResFile(ref2);
    CloseResFile(ref2);
    EXPECT_EQ(CurResFile(), ref1);
    // A file opened after the application's comes before it in the chain.
    SInt16 ref3 = Track(OpenResFileAtPath(doc2.c_str(), fsRdPerm));
    EXPECT_EQ(ContentsOf(GetResource(kSTR, 3)), "doc2 3");
    CloseResFile(ref3);
    CloseResFile(ref1);
    EXPECT_EQ(CurResFile(), appRef);
    CloseResFile(appRef);
    // Closing the application file clears the application reference to -1.
    EXPECT_EQ(GetApplicationResFile(), -1);
}

TEST_F(ResourceTest, OpeningAnOpenFileAgainNeedsAsManyCloses)
{
    std::string path = MakeFile("doc.rsrc", {{1, "x"}});
    SInt16 first = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    SInt16 second = OpenResFileAtPath(path.c_str(), fsRdWrPerm);
    // Reopening an open file returns the same reference. One close only undoes one open, so
    // resource 1 is still readable.
    EXPECT_EQ(first, second);
    CloseResFile(second);
    EXPECT_EQ(ContentsOf(Get1Resource(kSTR, 1)), "x");
    CloseResFile(first);
    // After the last close the reference is gone, and queries on it set resFNotFound.
    EXPECT_EQ(GetResFileAttrs(first), 0);
    EXPECT_EQ(ResError(), resFNotFound);
}

TEST_F(ResourceTest, AttributesAreKeptAndProtectedResourcesRefuseChanges)
{
    std::string path = MakeFile("doc.rsrc", {{1, "one"}});
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    Handle one = Get1Resource(kSTR, 1);
    // A protected resource refuses removal with rmvResFailed, and refuses renumbering and change
    // marks with resAttrErr. Setting attributes still marks the map changed, so they are saved on
    // close.
    SetResAttrs(one, resProtected | resPurgeable);
    ASSERT_EQ(ResError(), noErr);
    RemoveResource(one);
    EXPECT_EQ(ResError(), rmvResFailed);
    SetResInfo(one, 5, nullptr);
    EXPECT_EQ(ResError(), resAttrErr);
    ChangedResource(one);
    EXPECT_EQ(ResError(), resAttrErr);
    EXPECT_TRUE(GetResFileAttrs(ref) & mapChanged);
    CloseResFile(ref);

    ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    one = Get1Resource(kSTR, 1);
    EXPECT_EQ(GetResAttrs(one), resProtected | resPurgeable);
    // A freshly opened map starts unmarked even though its stored attributes were kept.
    EXPECT_FALSE(GetResFileAttrs(ref) & mapChanged);
    CloseResFile(ref);
}

TEST_F(ResourceTest, RefusedAdditions)
{
    std::string path = MakeFile("doc.rsrc", {{1, "one"}});
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    Handle fresh = HandleOf("dup");
    // Three additions are refused with addResFailed: a duplicate id, a null handle, and a handle
    // that is already a resource.
    AddResource(fresh, kSTR, 1, PStr("").P());
    EXPECT_EQ(ResError(), addResFailed);
    AddResource(nullptr, kSTR, 2, PStr("").P());
    EXPECT_EQ(ResError(), addResFailed);
    AddResource(Get1Resource(kSTR, 1), kSTR, 3, PStr("").P());
    EXPECT_EQ(ResError(), addResFailed);
    // Only id 1 exists, so the first unique id is 128. Once 128 is taken, the next is 129.
    EXPECT_EQ(Unique1ID(kSTR), 128);
    AddResource(fresh, kSTR, 128, PStr("").P());
    EXPECT_EQ(Unique1ID(kSTR), 129);
    CloseResFile(ref);
}

TEST_F(ResourceTest, ReadOnlyFilesAreNeverChanged)
{
    std::string path = MakeFile("doc.rsrc", {{1, "one"}});
    std::string before = testsupport::ReadFile(path);
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdPerm));
    Handle h = HandleOf("new");
    // Under read-only permission, additions and removals fail, and the file's bytes stay the same.
    AddResource(h, kSTR, 2, PStr("").P());
    EXPECT_EQ(ResError(), addResFailed);
    RemoveResource(Get1Resource(kSTR, 1));
    EXPECT_EQ(ResError(), rmvResFailed);
    CloseResFile(ref);
    DisposeHandle(h);
    EXPECT_EQ(testsupport::ReadFile(path), before);

    // A map marked read-only (testfile.rsrc is) refuses changes even when opened for writing.
    std::string copy = PathOf("testfile.rsrc");
    fs::copy_file(testsupport::TestData("rsrc/testfile.rsrc"), copy);
    before = testsupport::ReadFile(copy);
    ref = Track(OpenResFileAtPath(copy.c_str(), fsRdWrPerm));
    ASSERT_GT(ref, 0);
    // testfile.rsrc carries the read-only map attribute, so additions fail even under read-write
    // permission.
    EXPECT_TRUE(GetResFileAttrs(ref) & mapReadOnly);
    AddResource(HandleOf("x"), kSTR, 1, PStr("").P());
    EXPECT_EQ(ResError(), addResFailed);
    CloseResFile(ref);
    EXPECT_EQ(testsupport::ReadFile(copy), before);
}

TEST_F(ResourceTest, DetachAndRelease)
{
    std::string path = MakeFile("doc.rsrc", {{1, "one"}, {2, "two"}});
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    Handle one = Get1Resource(kSTR, 1);
    // A detached handle belongs to no file (home -1). The next Get1Resource loads a new handle
    // with the same contents.
    DetachResource(one);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(HomeResFile(one), -1);
    Handle again = Get1Resource(kSTR, 1);
    EXPECT_NE(again, one);
    EXPECT_EQ(ContentsOf(again), "one");

    Handle two = Get1Resource(kSTR, 2);
    // A resource marked changed cannot be detached or released. After WriteResource saves it,
    // release succeeds and a fresh read returns the same contents.
    ChangedResource(two);
    DetachResource(two);
    EXPECT_EQ(ResError(), resAttrErr);
    ReleaseResource(two);
    EXPECT_EQ(ResError(), resAttrErr);
    WriteResource(two);
    ASSERT_EQ(ResError(), noErr);
    ReleaseResource(two);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_EQ(ContentsOf(Get1Resource(kSTR, 2)), "two");

    CloseResFile(ref);
    EXPECT_EQ(ContentsOf(one), "one");  // detached handles outlive their file
    DisposeHandle(one);
}

TEST_F(ResourceTest, OpenFailures)
{
    // A file cut to its first 300 bytes yields mapReadErr. An empty file yields eofErr, a missing
    // path fnfErr, and a directory notAFileErr.
    std::string damaged = fTemp.WriteFile("damaged.rsrc",
        testsupport::ReadFile(testsupport::TestData("rsrc/testfile.rsrc")).substr(0, 300)).string();
    std::string empty = fTemp.WriteFile("empty", "").string();
    struct Case {
        std::string path;
        OSErr expected;
    } cases[] = {
        {damaged, mapReadErr},
        {empty, eofErr},
        {PathOf("missing"), fnfErr},
        {fTemp.Path().string(), notAFileErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(OpenResFileAtPath(c.path.c_str(), fsRdWrPerm), -1);
        EXPECT_EQ(ResError(), c.expected);
    }
    std::string existing = MakeFile("doc.rsrc", {{1, "one"}});
    CreateResFileAtPath(existing.c_str());
    EXPECT_EQ(ResError(), dupFNErr);
    // Permission value 9 is rejected with paramErr.
    EXPECT_EQ(OpenResFileAtPath(existing.c_str(), 9), -1);
    EXPECT_EQ(ResError(), paramErr);
}

TEST_F(ResourceTest, AFailedSaveLeavesTheOldFile)
{
    std::string path = MakeFile("doc.rsrc", {{1, "one"}});
    std::string before = testsupport::ReadFile(path);
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    // More data than the format's 24-bit offsets can place.
    AddResource(HandleOf(std::string(0x1000000, 'a')), kSTR, 2, PStr("").P());
    AddResource(HandleOf("b"), kSTR, 3, PStr("").P());
    // The save fails with addResFailed and leaves the file untouched. After the large resource is
    // removed, the same save succeeds.
    UpdateResFile(ref);
    EXPECT_EQ(ResError(), addResFailed);
    EXPECT_EQ(testsupport::ReadFile(path), before);
    RemoveResource(Get1Resource(kSTR, 2));
    UpdateResFile(ref);
    EXPECT_EQ(ResError(), noErr);
    CloseResFile(ref);
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(fTemp.Path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{"doc.rsrc"});  // no temporary file left behind
}

TEST_F(ResourceTest, AnItemsResourceForkLivesInItsCompanionOrAppleSingleFile)
{
    std::string doc = fTemp.WriteFile("Backup Set", "").string();
    // An item with no resource fork yet fails to open with eofErr until CreateResourceForkAtPath
    // makes one.
    EXPECT_EQ(OpenResourceForkAtPath(doc.c_str(), fsRdWrPerm), -1);
    EXPECT_EQ(ResError(), eofErr);
    CreateResourceForkAtPath(doc.c_str());
    ASSERT_EQ(ResError(), noErr);
    SInt16 ref = Track(OpenResourceForkAtPath(doc.c_str(), fsRdWrPerm));
    ASSERT_GT(ref, 0);
    AddResource(HandleOf(std::string("\0\x03", 2)), kShrt, 18, PStr("").P());
    CloseResFile(ref);
    ASSERT_EQ(ResError(), noErr);
    // For an item with empty data, the fork is stored by turning the item itself into an
    // AppleSingle resource-only file, and no companion file is made. Creating the fork a second
    // time gives dupFNErr.
    EXPECT_TRUE(platform::AppleSingle::IsAllResourceFile(doc));
    EXPECT_FALSE(fs::exists(platform::ForkStore::CompanionPath(doc)));
    CreateResourceForkAtPath(doc.c_str());
    EXPECT_EQ(ResError(), dupFNErr);

    std::string withData = fTemp.WriteFile("notes.txt", "text").string();
    CreateResourceForkAtPath(withData.c_str());
    ref = Track(OpenResourceForkAtPath(withData.c_str(), fsRdWrPerm));
    AddResource(HandleOf("pos"), FOUR_CHAR("wPos"), 0, PStr("").P());
    CloseResFile(ref);
    // For an item that has data, the data is left unchanged and the fork is written to the
    // companion path.
    EXPECT_EQ(testsupport::ReadFile(withData), "text");
    EXPECT_TRUE(fs::exists(platform::ForkStore::CompanionPath(withData)));

    ref = Track(OpenResourceForkAtPath(doc.c_str(), fsRdPerm));
    EXPECT_EQ(ContentsOf(Get1Resource(kShrt, 18)), std::string("\0\x03", 2));
    CloseResFile(ref);
    // Creating a fork for a missing item gives fnfErr.
    CreateResourceForkAtPath(PathOf("missing").c_str());
    EXPECT_EQ(ResError(), fnfErr);
}
