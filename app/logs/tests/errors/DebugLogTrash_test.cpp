// The debug log lives in the Trash like any trashed item: each log file has its ".trashinfo"
// record, so the desktop lists it and restores it to the home folder.
#include "../../../classlib/tests/support/ClasslibFixtures.h"

#include "files/TDebugLogFile.h"

#include <cstdlib>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

TEST(DebugLogTrash, EachLogHasItsTrashRecord)
{
    AlertRecorder recorder;
    fs::path files = SystemFolderPath(kTrashFolderType);
    fs::path info = files.parent_path() / "info";
    fs::remove_all(files);
    fs::remove_all(info);
    // A record left behind by an item that is gone does not keep the name from being used.
    fs::create_directories(info);
    std::FILE* stale = std::fopen((info / "Debug Log 1.trashinfo").c_str(), "w");
    ASSERT_NE(stale, nullptr);
    std::fputs("[Trash Info]\nPath=/elsewhere\nDeletionDate=2020-01-01T00:00:00\n", stale);
    std::fclose(stale);

    StartDebugLog();
    StartDebugLog();
    StopDebugLog();
    const std::string home = std::getenv("HOME");
    for (const char* name : {"Debug Log 1", "Debug Log 2"}) {
        ASSERT_TRUE(fs::exists(files / name)) << name;
        std::string record = testsupport::ReadFile(info / (std::string(name) + ".trashinfo"));
        std::string escaped = name;
        escaped.replace(escaped.find(' '), 1, "%20");
        escaped.replace(escaped.find(' '), 1, "%20");
        EXPECT_EQ(record.rfind("[Trash Info]\nPath=" + home + "/" + escaped + "\nDeletionDate=", 0),
            0u) << record;
    }
    EXPECT_TRUE(recorder.alerts.empty());
}

} // namespace
