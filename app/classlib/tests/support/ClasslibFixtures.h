// Fixtures shared by the tests of the class library's files, text buffers and error reporting:
// an application resource file built for the test, specifications of real paths, recorders for
// the alert and message hooks, and a navigation service answering from a script.
#pragma once

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "files/FileMessages.h"
#include "navigation/TNavigationServices.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace classlibtest {

using Bytes = std::vector<UInt8>;

inline Bytes PascalBytes(std::string_view text)
{
    // Writes a length byte, then the text bytes.
    Bytes out{UInt8(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

inline Bytes StringList(std::initializer_list<std::string_view> items)
{
    // Writes a 16-bit count with the high byte first, then each item as a Pascal string. For
    // example, five items start {0, 5}.
    Bytes out{UInt8(items.size() >> 8), UInt8(items.size())};
    for (auto item : items) {
        Bytes p = PascalBytes(item);
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

inline std::string Text(ConstStr255Param s)
{
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

inline void SetText(StringPtr dst, std::string_view text)
{
    // The buffer must have room for the length byte plus the text.
    dst[0] = UInt8(text.size());
    std::memcpy(dst + 1, text.data(), text.size());
}

struct ResourceSpec {
    ResType type;
    SInt16 id;
    Bytes data;
};

// The application's wording as the tests expect it.
inline std::vector<ResourceSpec> StandardAppResources()
{
    return {
        {FOUR_CHAR("STR#"), 2000, StringList({"Error ", " happened.", "Quit", "(code ", ")"})},
        {FOUR_CHAR("STR#"), 2001,
            StringList({"", "", "No room", "Disk locked", "File locked", "", "", "Untitled", "", "",
                "", "Newer version"})},
        {FOUR_CHAR("STR#"), 2008, StringList({" Prefs"})},
        {FOUR_CHAR("STR#"), 138,
            StringList({"Error Log", "", "Error ", ": ", " / ", " deleting ", ".", " copying ", " to ",
                "", " at "})},
        {FOUR_CHAR("Estr"), -43, PascalBytes("The file was not found.")},
        {FOUR_CHAR("vers"), 1, Bytes{1, 2, 3, 4, 5, 6}},
        {FOUR_CHAR("vers"), 2, Bytes{9, 8, 7}},
        {FOUR_CHAR("STR "), 4000, PascalBytes("Mirrorlane")},
        {FOUR_CHAR("acur"), 128, Bytes{0, 3, 0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 0, 0}},
    };
}

// Writes a resource file holding the resources and makes it the application's resource file.
class AppResources {
public:
    explicit AppResources(const std::vector<ResourceSpec>& resources = StandardAppResources())
    {
        fPath = fDir.Path() / "app.rsrc";
        CreateResFileAtPath(fPath.c_str());
        SInt16 refNum = OpenResFileAtPath(fPath.c_str(), fsRdWrPerm);
        EXPECT_NE(refNum, kResFileNotOpened);
        const unsigned char empty[1] = {0};
        for (const auto& r : resources) {
            // An empty entry gets a zero-size handle, and the copy is skipped.
            Handle h = NewHandle(Size(r.data.size()));
            if (!r.data.empty())
                std::memcpy(*h, r.data.data(), r.data.size());
            // Every resource is added without a name.
            AddResource(h, r.type, r.id, empty);
            EXPECT_EQ(ResError(), noErr);
        }
        // The file is closed after writing and only then passed to InitResources, which must not
        // return kResFileNotOpened.
        CloseResFile(refNum);
        EXPECT_NE(InitResources(fPath.c_str()), kResFileNotOpened);
    }

private:
    testsupport::TempDir fDir;
    std::filesystem::path fPath;
};

// Where the system folder of that type is (created when missing).
inline std::filesystem::path SystemFolderPath(OSType folderType)
{
    FSRef ref;
    // kCreateFolder makes the folder when it is missing. The path is read into a 4096-byte buffer.
    EXPECT_EQ(FSFindFolder(kOnSystemDisk, folderType, kCreateFolder, &ref), noErr);
    char path[4096] = "";
    EXPECT_EQ(FSRefMakePath(&ref, reinterpret_cast<UInt8*>(path), sizeof path), noErr);
    return path;
}

// The folder's volume and directory id.
inline void FolderOf(const std::filesystem::path& folder, SInt16* vRefNum, SInt32* dirID)
{
    FSRef ref;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
    FSCatalogInfo info{};
    // Only the volume and node id fields are requested. The node id is the directory id returned
    // through dirID.
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoVolume | kFSCatInfoNodeID, &info, nullptr, nullptr,
                  nullptr),
        noErr);
    *vRefNum = info.volume;
    *dirID = SInt32(info.nodeID);
}

// The item specification (FSSpec) of path, which need not exist; its folder must.
inline FSSpec SpecFor(const std::filesystem::path& path)
{
    // Values that designate nothing, should the folder not be found.
    SInt16 vRefNum = 32767;
    SInt32 dirID = 0x7FFFFFF0;
    FolderOf(path.parent_path(), &vRefNum, &dirID);
    Str255 name;
    SetText(name, path.filename().string());
    FSSpec spec{};
    // fnfErr is accepted because the item need not exist; the spec still names it.
    OSErr err = FSMakeFSSpec(vRefNum, dirID, name, &spec);
    EXPECT_TRUE(err == noErr || err == fnfErr) << err;
    return spec;
}

inline FInfo FinderInfoOf(const std::filesystem::path& item)
{
    FSSpec spec = SpecFor(item);
    FInfo info{};
    // The item must exist here, unlike in SpecFor.
    EXPECT_EQ(FSpGetFInfo(&spec, &info), noErr);
    return info;
}

// Records every alert and message instead of showing them; answers alerts with fAnswer.
class AlertRecorder {
public:
    AlertRecorder()
    {
        // A single static pointer routes the static hooks to this object, so only one recorder can
        // be live at a time. The alert hook is restored on destruction, while the message hook is
        // reset to null.
        Current() = this;
        fPreviousAlert = GetErrorAlertHook();
        SetErrorAlertHook(&AlertRecorder::OnAlert);
        SetMessageDialogHook(&AlertRecorder::OnMessage);
    }
    ~AlertRecorder()
    {
        SetErrorAlertHook(fPreviousAlert);
        SetMessageDialogHook(nullptr);
        Current() = nullptr;
    }
    AlertRecorder(const AlertRecorder&) = delete;
    AlertRecorder& operator=(const AlertRecorder&) = delete;

    std::vector<ErrorAlertContents> alerts;
    std::vector<std::string> messages;
    // Returned from every recorded alert; tests change it before triggering an alert.
    SInt16 fAnswer = kErrorAlertContinueItem;

    // The codes of the recorded alerts, in the order they arrived.
    std::vector<OSErr> Codes() const
    {
        std::vector<OSErr> codes;
        for (const auto& a : alerts)
            codes.push_back(a.code);
        return codes;
    }

private:
    static AlertRecorder*& Current()
    {
        static AlertRecorder* current = nullptr;
        return current;
    }
    static SInt16 OnAlert(const ErrorAlertContents& alert)
    {
        Current()->alerts.push_back(alert);
        return Current()->fAnswer;
    }
    static void OnMessage(ConstStr255Param message) { Current()->messages.push_back(Text(message)); }

    ErrorAlertHook fPreviousAlert = nullptr;
};

// A navigation service whose answers the test sets beforehand.
class ScriptedNavigation : public TNavigationServices {
public:
    static ScriptedNavigation* Make()
    {
        auto* nav = new ScriptedNavigation;
        nav->InitObject();
        // Installs itself as the global navigation service. Free clears that global only if it
        // still points here.
        gNavigationServices = nav;
        return nav;
    }
    void Free() override
    {
        if (gNavigationServices == this)
            gNavigationServices = nullptr;
        TNavigationServices::Free();
    }

    Boolean GetFile(OSType, OSType fileType, ChooserReply& reply) override
    {
        // Counts calls and records the file type. The reply carries fileToOpen only as chosen when
        // chooseFile is set.
        ++getFileCalls;
        lastType = fileType;
        reply.chosen = chooseFile;
        reply.spec = fileToOpen;
        return chooseFile;
    }
    void PutFile(OSType, OSType, ChooserReply& reply, NavSaveReply* platformReply) override
    {
        ++putFileCalls;
        // Keeps the spec the code offered before replacing it with placeToSave. When a place is
        // chosen, the platform reply is the address of fReplyToken and openReplies goes up.
        // Otherwise the platform reply is null.
        proposed = reply.spec;
        reply.chosen = choosePlace;
        reply.spec = placeToSave;
        *platformReply = choosePlace ? &fReplyToken : nullptr;
        if (choosePlace)
            ++openReplies;
    }
    void CompleteSave(NavSaveReply reply) override
    {
        // Only the token handed out by PutFile is expected back.
        EXPECT_EQ(reply, &fReplyToken);
        ++completedSaves;
    }
    void DisposeSaveReply(NavSaveReply reply) override
    {
        EXPECT_EQ(reply, &fReplyToken);
        // openReplies returns to zero once every reply handed out has been disposed.
        --openReplies;
    }
    SInt16 AskSaveChanges(const FSSpec&, SInt16 context) override
    {
        // Records the context and returns answer, which defaults to kNavUserReplyCancel.
        lastContext = context;
        return answer;
    }

    Boolean chooseFile = false;
    FSSpec fileToOpen{};
    Boolean choosePlace = false;
    FSSpec placeToSave{};
    FSSpec proposed{};
    SInt16 answer = kNavUserReplyCancel;
    SInt16 lastContext = 0;
    OSType lastType = 0;
    int getFileCalls = 0;
    int putFileCalls = 0;
    int completedSaves = 0;
    int openReplies = 0;

private:
    int fReplyToken = 0;
};

} // namespace classlibtest
