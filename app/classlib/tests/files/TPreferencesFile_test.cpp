// Preferences files: found by type and creator in the default folder or the Preferences folder,
// created under the default name when missing, written back when closed.
#include "FilesTestSupport.h"

#include "files/TPreferencesFile.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

// Keeps one setting, "pnum" 128, as a two-byte resource.
class TTestPrefs : public TPreferencesFile {
public:
    static TTestPrefs* Make() { return new TTestPrefs; }
    // Runs after the base Init, so these values replace whatever the base sets; 7 is the default
    // that a newly created file starts with.
    void Init() override
    {
        TPreferencesFile::Init();
        creator = FOUR_CHAR("MrLk");
        fileType = FOUR_CHAR("MrLp");
        formatVersion = 2;
        setting = 7;   // the default
    }
    Boolean ReadFromDisk() override
    {
        // Read before the base ReadFromDisk; with no "pnum" 128 the setting keeps its default. The
        // two bytes are big-endian, so {0, 42} reads as 42.
        if (Handle h = Get1Resource(FOUR_CHAR("pnum"), 128)) {
            setting = platform::GetBig16(reinterpret_cast<UInt8*>(*h));
            ReleaseResource(h);
        }
        return TPreferencesFile::ReadFromDisk();
    }
    Boolean WriteToDisk() override
    {
        // Nothing of our own is written if the base write fails.
        if (!TPreferencesFile::WriteToDisk())
            return false;
        // Any old "pnum" 128 is removed first, so that AddResource does not leave two resources
        // with the same type and ID; the removed handle is no longer owned by the resource map, so
        // it is disposed here.
        if (Handle old = Get1Resource(FOUR_CHAR("pnum"), 128)) {
            RemoveResource(old);
            DisposeHandle(old);
        }
        Handle h = NewHandle(2);
        platform::PutBig16(reinterpret_cast<UInt8*>(*h), setting);
        // A zero length byte makes the resource name an empty Pascal string.
        const unsigned char empty[1] = {0};
        AddResource(h, FOUR_CHAR("pnum"), 128, empty);
        return true;
    }
    UInt16 setting = 0;
};

fs::path PreferencesFolder()
{
    return SystemFolderPath(kPreferencesFolderType);
}

// A preferences file with the setting stored, of the given type and creator.
void WritePrefsFile(const fs::path& path, UInt16 setting, OSType type = FOUR_CHAR("MrLp"))
{
    // Creates the empty file that the Finder info and resource fork are attached to. An ASSERT
    // failure in this helper returns only from the helper.
    std::ofstream(path).close();
    FSSpec spec = SpecFor(path);
    FInfo info{};
    info.fdType = type;
    info.fdCreator = FOUR_CHAR("MrLk");
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    CreateResourceForkAtPath(path.c_str());
    SInt16 refNum = OpenResourceForkAtPath(path.c_str(), fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    Handle h = NewHandle(2);
    platform::PutBig16(reinterpret_cast<UInt8*>(*h), setting);
    const unsigned char empty[1] = {0};
    // AddResource goes to the current resource file, which is the one just opened; CloseResFile
    // writes it out.
    AddResource(h, FOUR_CHAR("pnum"), 128, empty);
    CloseResFile(refNum);
}

// Each test starts and ends with no Preferences folder, and runs with a fresh, empty temporary
// folder as the current folder. TearDown restores the previous folder before that temporary folder
// is destroyed.
class TPreferencesFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(PreferencesFolder());
        previousFolder = fs::current_path();
        // The default folder is a fresh, empty one.
        ASSERT_EQ(chdir(defaultFolder.Path().c_str()), 0);
    }
    void TearDown() override
    {
        fs::current_path(previousFolder);
        fs::remove_all(PreferencesFolder());
    }

    AppResources app;
    AlertRecorder recorder;
    testsupport::TempDir defaultFolder;
    fs::path previousFolder;
};

// With no file in either place, OpenPreferences creates "<name> Prefs" in the Preferences folder
// with the prefs type, keeps the default 7, and ClosePreferences writes 42 back.
TEST_F(TPreferencesFileTest, AMissingFileIsCreatedUnderTheDefaultName)
{
    TTestPrefs* prefs = TTestPrefs::Make();
    prefs->OpenPreferences();
    EXPECT_TRUE(prefs->onDisk);
    EXPECT_EQ(prefs->setting, 7);
    fs::path created = PreferencesFolder() / "Mirrorlane Prefs";
    EXPECT_TRUE(fs::exists(created));
    EXPECT_EQ(FinderInfoOf(created).fdType, FOUR_CHAR("MrLp"));

    prefs->setting = 42;
    prefs->ClosePreferences();
    EXPECT_EQ(ReadForkResource(created, FOUR_CHAR("pnum"), 128), (Bytes{0, 42}));
    EXPECT_TRUE(recorder.alerts.empty());
}

// The search matches type and creator, not the name: the "TEXT" file is skipped, the renamed file
// is used, and no file with the default name is created.
TEST_F(TPreferencesFileTest, ARenamedFileIsFoundByTypeAndCreator)
{
    fs::create_directories(PreferencesFolder());
    WritePrefsFile(PreferencesFolder() / "Other document", 1, FOUR_CHAR("TEXT"));
    WritePrefsFile(PreferencesFolder() / "My renamed settings", 99);

    TTestPrefs* prefs = TTestPrefs::Make();
    prefs->OpenPreferences();
    EXPECT_EQ(Text(prefs->fileSpec.name), "My renamed settings");
    EXPECT_EQ(prefs->setting, 99);
    prefs->ClosePreferences();
    EXPECT_FALSE(fs::exists(PreferencesFolder() / "Mirrorlane Prefs"));
}

// The file in the default folder, with setting 6, wins over the one in the Preferences folder; on
// close only the file that was found gets the new value.
TEST_F(TPreferencesFileTest, AFileInTheDefaultFolderComesFirst)
{
    fs::create_directories(PreferencesFolder());
    WritePrefsFile(PreferencesFolder() / "Mirrorlane Prefs", 5);
    WritePrefsFile(defaultFolder.Path() / "Local prefs", 6);

    TTestPrefs* prefs = TTestPrefs::Make();
    prefs->OpenPreferences();
    EXPECT_EQ(prefs->setting, 6);
    prefs->setting = 60;
    prefs->ClosePreferences();
    EXPECT_EQ(ReadForkResource(defaultFolder.Path() / "Local prefs", FOUR_CHAR("pnum"), 128),
        (Bytes{0, 60}));
    EXPECT_EQ(ReadForkResource(PreferencesFolder() / "Mirrorlane Prefs", FOUR_CHAR("pnum"), 128),
        (Bytes{0, 5}));
}

TEST_F(TPreferencesFileTest, WithoutTheApplicationsNameTheLaunchNameIsUsed)
{
    std::vector<ResourceSpec> resources = StandardAppResources();
    // Removing every "STR " resource takes away the name the default name would otherwise be built
    // from.
    std::erase_if(resources, [](const ResourceSpec& r) { return r.type == FOUR_CHAR("STR "); });
    AppResources withoutName(resources);
    TTestPrefs* prefs = TTestPrefs::Make();
    // Init is called directly because OpenPreferences, which the other tests use, is not called
    // here.
    prefs->Init();
    prefs->MakeDefaultName();
    EXPECT_EQ(Text(prefs->fileSpec.name), std::string(program_invocation_short_name) + " Prefs");
    prefs->Free();
}

} // namespace
