// Fixtures of the logs' tests: the application's wording as short markers ("[139.6]" is item 6
// of string list 139), so that an expected text shows which item stands where; a run context
// whose answers the test sets; and reading the text files the logs write.
#pragma once

#include "../../../classlib/tests/support/ClasslibFixtures.h"

#include "MLCocoaBridge.h"
#include "errors/TRunErrorContext.h"
#include "errors/TRunLogContext.h"

#include <string>
#include <vector>

namespace logstest {

using namespace classlibtest;

// Items 1..count of list id as "[id.n]".
inline Bytes MarkerList(int id, int count)
{
    Bytes out{UInt8(count >> 8), UInt8(count)};
    for (int n = 1; n <= count; ++n) {
        Bytes p = PascalBytes("[" + std::to_string(id) + "." + std::to_string(n) + "]");
        out.insert(out.end(), p.begin(), p.end());
    }
    return out;
}

inline std::vector<ResourceSpec> LogsAppResources()
{
    std::vector<ResourceSpec> resources;
    for (const auto& r : StandardAppResources()) {
        if (r.type != FOUR_CHAR("vers"))
            resources.push_back(r);
    }
    resources.push_back({FOUR_CHAR("STR#"), 130, MarkerList(130, 40)});
    resources.push_back({FOUR_CHAR("STR#"), 135, MarkerList(135, 3)});
    resources.push_back({FOUR_CHAR("STR#"), 139, MarkerList(139, 19)});
    Bytes vers{0x01, 0x20, 0x80, 0x00, 0x00, 0x00};
    Bytes version = PascalBytes("1.2.0");
    vers.insert(vers.end(), version.begin(), version.end());
    resources.push_back({FOUR_CHAR("vers"), 1, vers});
    return resources;
}

// A run whose state the test sets. Item paths are "<dirID>/<name>".
class TFakeRun : public TRunErrorContext, public TRunLogContext {
public:
    TFakeRun()
    {
        gRunErrorContext = this;
        gRunLogContext = this;
    }
    ~TFakeRun() override
    {
        gRunErrorContext = nullptr;
        gRunLogContext = nullptr;
    }

    Boolean BackupRunning() override { return running; }
    void ClearBackupRunning() override { running = false; }
    Boolean InDeletePass() override { return deletePass; }
    void CurrentItemName(StringPtr name) override { SetText(name, item); }
    void CurrentSourceFolderPath(StringPtr path) override { SetText(path, "/src/"); }
    void CurrentDestinationFolderPath(StringPtr path) override { SetText(path, "/dst/"); }

    void RunDocumentName(StringPtr name) override { SetText(name, document); }
    void SourceDisplayPath(StringPtr path) override { SetText(path, "SRC"); }
    void DestinationDisplayPath(StringPtr path) override { SetText(path, "DST"); }
    void ItemPath(SInt16, SInt32 dirID, ConstStr255Param name, StringPtr path) override
    {
        SetText(path, std::to_string(dirID) + "/" + Text(name));
    }
    UInt32 LastBackupDate() override { return lastBackupDate; }
    void RelativeFolderPath(StringPtr path) override { SetText(path, folder); }
    UInt32 FilesToCopy() override { return filesToCopy; }

    bool running = true;
    bool deletePass = false;
    std::string item = "x";
    std::string document = "My Set";
    std::string folder;
    UInt32 lastBackupDate = 0;
    UInt32 filesToCopy = 0;
};

// Answers report windows without showing them and records what they would have shown.
class ReportAnswerer {
public:
    explicit ReportAnswerer(ReportAnswer answer = ReportAnswer::kContinue)
    {
        Current() = this;
        fAnswer = answer;
        SetReportWindowTestHook(&ReportAnswerer::Answer);
    }
    ~ReportAnswerer()
    {
        SetReportWindowTestHook(nullptr);
        Current() = nullptr;
    }
    ReportAnswerer(const ReportAnswerer&) = delete;
    ReportAnswerer& operator=(const ReportAnswerer&) = delete;

    struct Shown {
        FSSpec file;
        bool showCancel;
        std::string text;  // the file's contents when it was shown
    };
    std::vector<Shown> shown;

private:
    static ReportAnswerer*& Current()
    {
        static ReportAnswerer* current = nullptr;
        return current;
    }
    static ReportAnswer Answer(const FSSpec& file, Boolean showCancel);

    ReportAnswer fAnswer = ReportAnswer::kContinue;
};

// The path of an existing item.
inline std::filesystem::path PathOf(const FSSpec& spec)
{
    FSRef ref;
    if (FSpMakeFSRef(&spec, &ref) != noErr)
        return {};
    char path[4096] = "";
    if (FSRefMakePath(&ref, reinterpret_cast<UInt8*>(path), sizeof path) != noErr)
        return {};
    return path;
}

inline ReportAnswer ReportAnswerer::Answer(const FSSpec& file, Boolean showCancel)
{
    Current()->shown.push_back({file, bool(showCancel), testsupport::ReadFile(PathOf(file))});
    return Current()->fAnswer;
}

} // namespace logstest
