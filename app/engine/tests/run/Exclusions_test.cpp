// The exclusion rules and the fixed names as a run applies them, in the copy pass, in the
// deletion pass, and inside packages.
#include "EngineTestSupport.h"

#include "platform/Finder.h"
#include "platform/Memory.h"
#include "rules/ExclusionRules.h"
#include "settings/TMirrorlaneFile.h"

using namespace enginetest;

namespace {

class ExclusionsTest : public EngineTest {
protected:
    // Reads the current Finder info first, so only the type and flags are replaced and its other
    // fields keep their values.
    void SetFinderInfo(const fs::path& path, OSType type, UInt16 flags)
    {
        FSRef ref;
        FSSpec spec {};
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
        ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        FInfo info {};
        FSpGetFInfo(&spec, &info);
        info.fdType = type;
        info.fdFlags = flags;
        ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    }
};

TEST_F(ExclusionsTest, EachRuleAndTheFixedNames)
{
    // "X.TMP" is excluded by ".tmp", so the suffix ignores case; "a~" is copied, so the prefix
    // counts only at the start of the name.
    ToPascal("~", Set().excludedNamePrefix);
    ToPascal(".tmp", Set().excludedNameSuffix);
    Set().ignoreInvisibleItems = true;
    (*Set().excludedLabels)[2] = 1;
    AddExcludedFileType(Set(), FOUR_CHAR("APPL"));
    // The fixed names match whole names in any case and with accents ignored, as the Desktop DB
    // rows show, so "Desktop notes" still copies.
    struct Case {
        const char* name;
        bool copied;
    } files[] = {
        {"plain.txt", true},
        {"~draft", false},
        {"a~", true},
        {"X.TMP", false},
        {".hidden", false},
        {"Desktop DB", false},
        {"dEsKtOp dB", false},
        {"Désktop DB", false},  // accents ignored too
        {"Résumé.FBC", false},
        {"Desktop notes", true},
        {"my.FBC.cache", false},
        {".DS_Store", false},
        {"Mirrorlane Temp File", false},
        {"labelled", false},
        {"program", false},
    };
    for (const Case& c : files)
        Write(fSource / c.name, c.name);
    SetFinderInfo(fSource / "labelled", FOUR_CHAR("TEXT"), 2 << 1);
    SetFinderInfo(fSource / "program", FOUR_CHAR("APPL"), 0);
    // An excluded folder is skipped with everything in it, while a kept folder's contents are
    // copied.
    Write(fSource / "~Folder" / "inside", "x");
    Write(fSource / "Kept" / "inside", "x");
    Run();
    for (const Case& c : files)
        EXPECT_EQ(fs::exists(fDestination / c.name), c.copied) << c.name;
    EXPECT_FALSE(fs::exists(fDestination / "~Folder"));
    EXPECT_TRUE(fs::exists(fDestination / "Kept" / "inside"));
}

TEST_F(ExclusionsTest, TheDeletionPassSparesProtectedItemsOnly)
{
    // Mode 2 runs the deletion pass over items that exist only at the destination.
    fWindow->fCopyMode = 2;
    Set().ignoreInvisibleItems = true;
    ToPascal(".keep", Set().excludedNameSuffix);
    Write(fDestination / ".hidden", "obsolete");
    Write(fDestination / ".DS_Store", "obsolete");
    Write(fDestination / "notes.keep", "protected");
    Write(fDestination / "A" / "B" / "C" / "deep.txt", "obsolete");
    Write(fDestination / "P" / "protected.keep", "protected");
    Run();
    // Invisible items and .DS_Store are deleted even though the copy pass ignores them; only the
    // excluded suffix protects an item here.
    EXPECT_FALSE(fs::exists(fDestination / ".hidden"));
    EXPECT_FALSE(fs::exists(fDestination / ".DS_Store"));
    EXPECT_TRUE(fs::exists(fDestination / "notes.keep"));
    // The obsolete folder A goes with everything below it, and each deleted file is named in the
    // report and the log.
    EXPECT_FALSE(fs::exists(fDestination / "A"));
    EXPECT_TRUE(fs::exists(fDestination / "P" / "protected.keep"));  // its folder stays too
    EXPECT_TRUE(fRecords.Has("ReportFileToDelete deep.txt"));
    EXPECT_TRUE(fRecords.Has("LogDeleted deep.txt"));
}

TEST_F(ExclusionsTest, NothingInsideAPackageIsExcluded)
{
    ToPascal("~", Set().excludedNamePrefix);
    Set().ignoreInvisibleItems = true;
    // Inside Tool.app the prefix and invisible rules are not applied; outside it the prefix still
    // excludes "~outside".
    Write(fSource / "Tool.app" / "Contents" / "~resource", "x");
    Write(fSource / "Tool.app" / "Contents" / ".hidden", "x");
    Write(fSource / "~outside", "x");
    Run();
    EXPECT_TRUE(fs::exists(fDestination / "Tool.app" / "Contents" / "~resource"));
    EXPECT_TRUE(fs::exists(fDestination / "Tool.app" / "Contents" / ".hidden"));
    EXPECT_FALSE(fs::exists(fDestination / "~outside"));
}

TEST_F(ExclusionsTest, TheDestinationInsideTheSourceIsNotEntered)
{
    fs::path inner = fSource / "Backup";
    fs::create_directories(inner);
    FSRef ref;
    FSSpec spec {};
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(inner.c_str()), &ref, nullptr), noErr);
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    AliasHandle alias = nullptr;
    ASSERT_EQ(NewAliasMinimal(&spec, &alias), noErr);
    // The old destination alias is disposed before it is replaced with one pointing at a folder
    // inside the source.
    DisposeHandle(reinterpret_cast<Handle>(Set().destinationAlias));
    Set().destinationAlias = alias;
    Write(fSource / "file", "x");
    Run();
    EXPECT_TRUE(fs::exists(inner / "file"));
    // Files are copied into the inner destination, but the copy pass does not enter the
    // destination itself, so no Backup/Backup is made.
    EXPECT_FALSE(fs::exists(inner / "Backup"));
}

} // namespace
