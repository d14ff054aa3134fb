/*
 * Holds the application's preferences. Init sets every default. ReadFromDisk overwrites each
 * setting it finds as a one-byte resource through Get1Resource, which looks only in the current
 * resource file, and then loads the schedules. WriteToDisk rewrites each setting, deletes obsolete
 * resources and saves the schedules. Reading leaves the default in place for any resource that is
 * absent or empty. The object owns the schedule array and keeps, in currentScheduleIndex, the
 * position of the front set's schedule.
 */
#include "prefs/TMirrorlanePrefsFile.h"

#include "prefs/PreferencesDialog.h"
#include "schedules/ScheduleRecord.h"
#include "schedules/TScheduleArray.h"

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/StringComparison.h"

TMirrorlanePrefsFile* gPreferences = nullptr;

namespace {

constexpr ResType kBoolType = FOUR_CHAR("Bool");
constexpr ResType kUlngType = FOUR_CHAR("Ulng");
constexpr ResType kAliasType = FOUR_CHAR("alis");

enum : SInt16 {
    kBeepWhenDoneId = 5,
    kAfterAutoRunActionId = 7,
    kUnmountAfterRunId = 8,
    kObsoleteBool9Id = 9,
    kMoveReplacedToTrashId = 11,
    kKeepActivityLogId = 12,
    kObsoleteBool13Id = 13,
    kObsoleteUlng14Id = 14,
    kNewSetAtLaunchId = 15,
    kNoSwapWarningId = 20,
    kCheckVersionAtStartUpId = 21,
    kObsoleteAlias1Id = 1,
};

// The byte of a one-byte resource, or false when the resource is absent or empty.
bool ReadByte(SInt16 id, UInt8& value)
{
    Handle h = Get1Resource(kBoolType, id);
    if (!h)
        return false;
    // A zero-length resource counts as absent, and the value is left as it was.
    bool found = GetHandleSize(h) >= 1;
    if (found)
        value = UInt8(**h);
    ReleaseResource(h);
    return found;
}

void ReadBool(SInt16 id, Boolean& field)
{
    UInt8 value = 0;
    if (ReadByte(id, value))
        field = value != 0;
}

// RemoveResource turns the handle into a plain one, which must then be disposed.
void Remove(ResType type, SInt16 id)
{
    Handle h = Get1Resource(type, id);
    if (!h)
        return;
    RemoveResource(h);
    DisposeHandle(h);
}

void WriteByte(SInt16 id, UInt8 value)
{
    // The old resource is removed first, so AddResource does not create a second one with the same
    // id.
    Remove(kBoolType, id);
    Handle h = NewHandle(1);
    if (!h)
        return;
    **h = char(value);
    const unsigned char noName[1] = {0};
    AddResource(h, kBoolType, id, noName);
    // On failure, the new handle still belongs to this code and is disposed. No error is reported,
    // and the old resource is already gone.
    if (ResError() != noErr)
        DisposeHandle(h);
}

} // namespace

void TMirrorlanePrefsFile::Free()
{
    if (schedules)
        schedules->Free();
    schedules = nullptr;
    TPreferencesFile::Free();
}

void TMirrorlanePrefsFile::Init()
{
    TPreferencesFile::Init();
    creator = FOUR_CHAR("MrLk");
    fileType = FOUR_CHAR("MrLp");
    beepWhenDone = true;
    unmountAfterRun = false;
    moveReplacedToTrash = false;
    keepActivityLog = true;
    newSetAtLaunch = true;
    noSwapWarning = false;
    checkVersionAtStartUp = false;
    afterAutoRunAction = kAfterAutoRunNothing;
    activityLogLimit = 5120000;
    schedules = new TScheduleArray;
    schedules->Init();
    // -1 means no schedule is current. FindScheduleOfFrontSet uses the same value when nothing
    // matches.
    currentScheduleIndex = -1;
}

Boolean TMirrorlanePrefsFile::ReadFromDisk()
{
    ReadBool(kBeepWhenDoneId, beepWhenDone);
    UInt8 action = 0;
    // The byte passes through SInt8, so a stored 255 reads back as -1, the same value that
    // WriteToDisk wrote out as 255.
    if (ReadByte(kAfterAutoRunActionId, action))
        afterAutoRunAction = SInt8(action);
    ReadBool(kUnmountAfterRunId, unmountAfterRun);
    ReadBool(kMoveReplacedToTrashId, moveReplacedToTrash);
    ReadBool(kKeepActivityLogId, keepActivityLog);
    ReadBool(kNewSetAtLaunchId, newSetAtLaunch);
    ReadBool(kNoSwapWarningId, noSwapWarning);
    ReadBool(kCheckVersionAtStartUpId, checkVersionAtStartUp);
    schedules->LoadSchedules();
    // The base class reads after this class's own settings. WriteToDisk calls the base class first
    // and writes nothing when it fails.
    return TPreferencesFile::ReadFromDisk();
}

Boolean TMirrorlanePrefsFile::WriteToDisk()
{
    if (!TPreferencesFile::WriteToDisk())
        return false;
    WriteByte(kBeepWhenDoneId, beepWhenDone);
    WriteByte(kAfterAutoRunActionId, UInt8(afterAutoRunAction));
    WriteByte(kUnmountAfterRunId, unmountAfterRun);
    // Bool ids 9 and 13, Ulng 14 and alias 1 are deleted on every write and are never read.
    Remove(kBoolType, kObsoleteBool9Id);
    WriteByte(kMoveReplacedToTrashId, moveReplacedToTrash);
    WriteByte(kKeepActivityLogId, keepActivityLog);
    Remove(kBoolType, kObsoleteBool13Id);
    WriteByte(kNewSetAtLaunchId, newSetAtLaunch);
    WriteByte(kNoSwapWarningId, noSwapWarning);
    Remove(kUlngType, kObsoleteUlng14Id);
    WriteByte(kCheckVersionAtStartUpId, checkVersionAtStartUp);
    Remove(kAliasType, kObsoleteAlias1Id);
    schedules->SaveSchedules();
    return true;
}

void TMirrorlanePrefsFile::EditPreferences()
{
    RunPreferencesDialog(*this);
}

Handle TMirrorlanePrefsFile::FindScheduleOfFrontSet(const FSSpec* frontSetDocument)
{
    // Reset first, so a null spec or a failed search leaves no schedule current.
    currentScheduleIndex = -1;
    if (!frontSetDocument)
        return nullptr;
    for (UInt32 i = 0; i < schedules->Count(); ++i) {
        Handle block = schedules->GetSchedule(i);
        ScheduleRecord record;
        ReadSchedule(block, record);
        // A match needs the same volume and parent folder, and a name that EqualString finds equal
        // with both case and diacritics significant.
        if (record.document.vRefNum == frontSetDocument->vRefNum
            && record.document.parID == frontSetDocument->parID
            && EqualString(record.document.name, frontSetDocument->name, true, true)) {
            currentScheduleIndex = SInt16(i);
            return block;
        }
    }
    return nullptr;
}
