// Schedules as the preferences file stores them: one 92-byte "schd" resource per schedule, ids
// 1 to n in list order; records of older versions and damaged values are repaired on loading.
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "TestEnvironment.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// An empty Pascal string, so every resource is added without a name.
const unsigned char kNoName[1] = {0};

// Each field gets a value that stands out, so a field stored at the wrong offset or lost shows in
// the bytes; runState and lastRunTime are set so loading can be seen to clear them.
ScheduleRecord Sample(UInt32 timeOfDay, const char* name, SInt16 action)
{
    ScheduleRecord r;
    r.isActive = 1;
    r.weekdays[5] = 0;   // not on Saturdays
    r.timeOfDay = timeOfDay;
    r.document.vRefNum = -3;
    // Four distinct bytes, so a wrong byte order shows in the stored parID.
    r.document.parID = 0x01020304;
    r.document.name[0] = UInt8(std::strlen(name));
    std::memcpy(r.document.name + 1, name, r.document.name[0]);
    r.afterRunAction = action;
    r.runState = kSchedulePending;
    r.lastRunTime = 0xABCDEF01;
    return r;
}

// The caller owns the array and must Free it.
TScheduleArray* NewArray()
{
    auto* a = new TScheduleArray;
    a->Init();
    return a;
}

class ScheduleStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fPath = (fTemp.Path() / "prefs.rsrc").string();
        CreateResFileAtPath(fPath.c_str());
        // A positive reference is needed for every resource call that follows, so SetUp stops at
        // once without one.
        fRef = OpenResFileAtPath(fPath.c_str(), fsRdWrPerm);
        ASSERT_GT(fRef, 0);
    }
    void TearDown() override
    {
        if (fRef > 0)
            CloseResFile(fRef);
    }
    void Reopen()
    {
        // Closing writes the added resources to the file; reopening makes the checks read what was
        // stored.
        CloseResFile(fRef);
        fRef = OpenResFileAtPath(fPath.c_str(), fsRdWrPerm);
        ASSERT_GT(fRef, 0);
    }
    void AddRaw(SInt16 id, const std::string& bytes)
    {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        // After AddResource the handle belongs to the resource file, so it is not disposed here.
        AddResource(h, kScheduleResourceType, id, kNoName);
        ASSERT_EQ(ResError(), noErr);
    }
    std::string Stored(SInt16 id)
    {
        Handle h = Get1Resource(kScheduleResourceType, id);
        // Gives an empty string when no resource has that id.
        return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
    }

    testsupport::TempDir fTemp;
    std::string fPath;
    SInt16 fRef = 0;
};

} // namespace

TEST_F(ScheduleStorageTest, SavedRecordsAreTheStoredBytesInListOrder)
{
    TScheduleArray* schedules = NewArray();
    schedules->AddSchedule(NewScheduleBlock(Sample(8 * 3600, "Home", kAfterRunQuit)));
    schedules->AddSchedule(NewScheduleBlock(Sample(23 * 3600 + 59 * 60, "Photos", kAfterRunShutDown)));
    schedules->SaveSchedules();
    Reopen();

    ASSERT_EQ(Count1Resources(kScheduleResourceType), 2);
    std::string first = Stored(1);
    ASSERT_EQ(first.size(), 92u);
    const auto* p = reinterpret_cast<const UInt8*>(first.data());
    // Byte 0 is isActive and bytes 1 to 7 are the weekdays, with Saturday (index 5) off.
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(std::string(first, 1, 7), std::string("\1\1\1\1\1\0\1", 7));
    // Numbers are big-endian: timeOfDay at byte 8, vRefNum at 12, parID at 14, the name as a
    // Pascal string from 18, and the action at 82.
    EXPECT_EQ(platform::GetBig32(p + 8), 8u * 3600);
    EXPECT_EQ(SInt16(platform::GetBig16(p + 12)), -3);
    EXPECT_EQ(platform::GetBig32(p + 14), 0x01020304u);
    EXPECT_EQ(std::string(first, 18, 5), "\4Home");
    EXPECT_EQ(SInt16(platform::GetBig16(p + 82)), kAfterRunQuit);
    EXPECT_EQ(std::string(Stored(2), 18, 7), "\6Photos");
    schedules->Free();
}

TEST_F(ScheduleStorageTest, SavingReplacesEveryEarlierScheduleResource)
{
    // Ids 1 to 3 and a stray 7; afterwards only id 1 may remain, so saving must remove every
    // resource of the type, not only ids 1 to n.
    for (SInt16 id : {1, 2, 3, 7})
        AddRaw(id, std::string(92, '\0'));
    TScheduleArray* schedules = NewArray();
    schedules->AddSchedule(NewScheduleBlock(Sample(60, "Only", kAfterRunNothing)));
    schedules->SaveSchedules();
    Reopen();
    EXPECT_EQ(Count1Resources(kScheduleResourceType), 1);
    EXPECT_EQ(std::string(Stored(1), 18, 5), "\4Only");
    schedules->Free();
}

TEST_F(ScheduleStorageTest, LoadingClearsRunStateAndRepairsOldOrDamagedRecords)
{
    ScheduleRecord full = Sample(7 * 3600, "Work", kAfterRunLogOut);
    Handle block = NewScheduleBlock(full);
    std::string bytes(*block, 92);
    DisposeHandle(block);

    std::string unknownAction = bytes;
    // Action 9 in big-endian bytes 82 and 83, a value loading must replace with kAfterRunNothing.
    unknownAction[82] = 0;
    unknownAction[83] = 9;
    std::string shortRecord = bytes.substr(0, 84);   // an older version without run fields
    // Eight extra bytes that loading must cut away, leaving 92.
    std::string longRecord = bytes + std::string(8, 'x');
    AddRaw(1, bytes);
    AddRaw(2, unknownAction);
    AddRaw(3, shortRecord);
    AddRaw(4, longRecord);
    AddRaw(9, bytes);   // beyond the count of four: never read

    TScheduleArray* schedules = NewArray();
    schedules->LoadSchedules();
    ASSERT_EQ(schedules->Count(), 4u);
    struct Case {
        UInt32 index;
        SInt16 action;
    };
    for (const Case& c : {Case{0, kAfterRunLogOut}, Case{1, kAfterRunNothing},
             Case{2, kAfterRunLogOut}, Case{3, kAfterRunLogOut}}) {
        Handle h = schedules->GetSchedule(c.index);
        EXPECT_EQ(GetHandleSize(h), 92) << c.index;
        ScheduleRecord r;
        ReadSchedule(h, r);
        EXPECT_EQ(r.afterRunAction, c.action) << c.index;
        EXPECT_EQ(r.runState, kScheduleIdle) << c.index;
        EXPECT_EQ(r.lastRunTime, 0u) << c.index;
        EXPECT_EQ(r.timeOfDay, 7u * 3600) << c.index;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(r.document.name), 5), "\4Work") << c.index;
    }
    schedules->Free();
}

TEST_F(ScheduleStorageTest, AMissingIdIsSkipped)
{
    Handle block = NewScheduleBlock(Sample(0, "A", kAfterRunNothing));
    std::string bytes(*block, 92);
    DisposeHandle(block);
    AddRaw(1, bytes);
    AddRaw(3, bytes);   // two resources: ids 1 and 2 are asked for, 2 is missing
    TScheduleArray* schedules = NewArray();
    schedules->LoadSchedules();
    // Only id 1 is loaded: the missing id leaves no empty entry, and id 3 lies beyond the count of
    // two.
    EXPECT_EQ(schedules->Count(), 1u);
    schedules->Free();
}
