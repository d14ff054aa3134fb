// A folder of real files for the file-system utility tests, designated the way the engine does
// (volume, directory id, name), and a record of the codes handed to CheckError.
#pragma once

#include "TestEnvironment.h"
#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fsutilstest {

inline std::vector<OSErr>& Reported()
{
    static std::vector<OSErr> codes;
    return codes;
}

inline Boolean RecordReport(OSErr code, StringPtr)
{
    Reported().push_back(code);
    return false;  // dealt with: no alert
}

// A Pascal string that lives as long as the object.
struct PString {
    explicit PString(const std::string& text)
    {
        bytes[0] = UInt8(std::min<size_t>(text.size(), 255));
        std::memcpy(bytes + 1, text.data(), bytes[0]);
    }
    operator StringPtr() { return bytes; }
    operator ConstStr255Param() const { return bytes; }
    std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]); }
    Str255 bytes;
};

class FsUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reported().clear();
        SetErrorReportHook(RecordReport);
        Locate(dir.Path(), &volume, &folder);
    }
    void TearDown() override { ClearErrorReportHook(); }

    // The volume and id of a folder.
    static void Locate(const std::filesystem::path& path, SInt16* vRefNum, SInt32* dirID)
    {
        FSRef ref;
        FSCatalogInfo info {};
        ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr) << path;
        ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr), noErr);
        *vRefNum = info.volume;
        *dirID = SInt32(info.nodeID);
    }

    SInt32 FolderId(const std::filesystem::path& path)
    {
        SInt16 vRefNum = 0;
        SInt32 dirID = 0;
        Locate(path, &vRefNum, &dirID);
        return dirID;
    }

    FSSpec Spec(const std::string& name)
    {
        FSSpec spec {};
        PString pname(name);
        FSMakeFSSpec(volume, folder, pname, &spec);
        return spec;
    }

    testsupport::TempDir dir;
    SInt16 volume = 0;
    SInt32 folder = 0;
};

inline std::string Text(ConstStr255Param text)
{
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

} // namespace fsutilstest
