// Names longer than an item specification holds: the copies keep the full names, and an
// existing counterpart is found by its long name although the short names differ.
#include "EngineTestSupport.h"

using namespace enginetest;

namespace {

class LongNamesTest : public EngineTest {};

TEST_F(LongNamesTest, LongNamesArriveWholeAndAreMatchedAgain)
{
    const std::string folder(90, 'F');
    const std::string file = std::string(100, 'f') + ".txt";
    const std::string unicode = "Ünïcødé " + std::string(70, 'u');
    Write(fSource / folder / file, "inside");
    Write(fSource / unicode, "accented");
    fs::create_directories(fDestination / folder);  // an existing counterpart with its own inode
    Run();
    EXPECT_EQ(Read(fDestination / folder / file), "inside");
    EXPECT_EQ(Read(fDestination / unicode), "accented");
    EXPECT_EQ(Names(fDestination), (std::vector<std::string> {folder, unicode}));
    EXPECT_TRUE(fRecords.fErrorLog.empty()) << fRecords.fErrorLog;

    fRecords.fEntries.clear();
    Run();
    for (const auto& entry : fRecords.fEntries)
        EXPECT_EQ(entry.rfind("LogCopyStart", 0), std::string::npos) << entry;
}

} // namespace
