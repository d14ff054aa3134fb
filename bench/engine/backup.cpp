// Backs up a generated tree with the engine (a first run that copies everything, then runs that
// find nothing to do) and does the same with `rsync -a` and `cp -a`, in the same run, on the
// same disk. Each measurement is made ROUNDS times (default 3), the tools and the engine taking
// turns, so that a busy machine slows them alike. Prints one line per measurement.
//
//   bench_engine_backup [WORKDIR [SMALL_FILES [LARGE_MB [ROUNDS]]]]
//
// The tree: SMALL_FILES files of 1 to 16 KiB in folders of 100 (default 5000), 40 files of
// 1 MiB, and two files of LARGE_MB MiB each (default 128).
//
// Before each measurement the program asks for the path "/.mirrorlane-bench-phase/NAME" (which
// does not exist), so that a system-call trace can be cut into its phases (see syscalls.sh).
#include "MLCocoaBridge.h"
#include "platform/Aliases.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/Resources.h"
#include "platform/Windows.h"
#include "run/DoBackup.h"
#include "run/RunState.h"
#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "run/TRunRecords.h"
#include "settings/TMirrorlaneFile.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The run window of the benchmark: it shows nothing.
class TSilentWindow : public TRunWindow {
public:
    TSilentWindow()
    {
        Rect bounds {100, 100, 200, 300};
        const UInt8 title[] = {5, 'B', 'e', 'n', 'c', 'h'};
        fWindow = NewCWindow(nullptr, &bounds, title, false, documentProc, kFirstWindowOfClass, false, nullptr);
        fDocument = new TMirrorlaneFile;
        fDocument->Init();
    }
    WindowRef Window() override { return fWindow; }
    TMirrorlaneFile* Document() override { return fDocument; }
    SInt16 CopyMode() override { return 1; }
    Boolean ShowReportFirst() override { return false; }
    void SetStatusLine1(ConstStr255Param) override {}
    void SetStatusLine1Short(ConstStr255Param) override {}
    void SetStatusLine2(ConstStr255Param) override {}
    void GetStatusLine2(StringPtr text) override { text[0] = 0; }
    void ShowLastRun() override {}
    void UpdateProgress() override {}
    void UpdateProgressFraction(double) override {}
    void Draw() override {}
    void DrawSourceLines() override {}
    void DrawDestinationLines() override {}
    void ResetProgressClock() override {}
    void SetProgressText(ConstStr255Param) override {}
    void SetPort() override {}

    WindowRef fWindow;
    TMirrorlaneFile* fDocument;
};

// Counts the files the engine copies.
class TCountingRecords : public TRunRecords {
public:
    void LogCopyStart(SInt16, SInt32, ConstStr255Param) override { ++fCopied; }
    long fCopied = 0;
};

AliasHandle AliasOf(const fs::path& folder)
{
    FSRef ref;
    FSSpec spec {};
    AliasHandle alias = nullptr;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr) != noErr
        || FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) != noErr
        || NewAliasMinimal(&spec, &alias) != noErr)
        return nullptr;
    return alias;
}

void WriteFile(const fs::path& path, size_t size, unsigned seed)
{
    std::vector<char> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = char((i * 2654435761u + seed) >> 13);
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(size));
}

UInt64 MakeTree(const fs::path& root, long smallFiles, long largeMegabytes)
{
    UInt64 bytes = 0;
    for (long i = 0; i < smallFiles; ++i) {
        fs::path folder = root / ("folder" + std::to_string(i / 100)) / ("sub" + std::to_string(i % 3));
        fs::create_directories(folder);
        size_t size = 1024 * size_t(1 + i % 16);
        WriteFile(folder / ("file" + std::to_string(i) + ".dat"), size, unsigned(i));
        bytes += size;
    }
    fs::create_directories(root / "media");
    for (int i = 0; i < 40; ++i) {
        WriteFile(root / "media" / ("clip" + std::to_string(i)), 1 << 20, unsigned(i));
        bytes += 1 << 20;
    }
    for (int i = 0; i < 2; ++i) {
        WriteFile(root / ("large" + std::to_string(i) + ".bin"), size_t(largeMegabytes) << 20, unsigned(i));
        bytes += UInt64(largeMegabytes) << 20;
    }
    return bytes;
}

// Marks the start of a phase in a system-call trace.
void Phase(const std::string& name)
{
    std::string marker = "/.mirrorlane-bench-phase/" + name;
    (void)access(marker.c_str(), F_OK);
}

double Seconds(const std::string& phase, const std::function<void()>& work)
{
    std::system("sync");
    Phase(phase);
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Report(const char* what, double seconds, UInt64 bytes)
{
    std::printf("%-28s %8.2f s  %8.1f MB/s\n", what, seconds, bytes ? bytes / 1e6 / seconds : 0.0);
    std::fflush(stdout);
}

void Shell(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "failed: %s\n", command.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    fs::path work = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "mirrorlane-bench";
    long smallFiles = argc > 2 ? std::atol(argv[2]) : 5000;
    long largeMegabytes = argc > 3 ? std::atol(argv[3]) : 128;
    int rounds = argc > 4 ? std::max(1, std::atoi(argv[4])) : 3;
    fs::remove_all(work);
    fs::create_directories(work / "home");
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        setenv(variable, (work / "home").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    if (OpenResFileAtPath(MIRRORLANE_RESOURCE_FILE, fsRdPerm) == -1) {
        std::fprintf(stderr, "bench_engine_backup: no resource file %s\n", MIRRORLANE_RESOURCE_FILE);
        return 1;
    }

    fs::path source = work / "source";
    UInt64 bytes = MakeTree(source, smallFiles, largeMegabytes);
    std::printf("tree: %ld small files, 40 x 1 MiB, 2 x %ld MiB; %.1f MB\n", smallFiles, largeMegabytes, bytes / 1e6);

    TSilentWindow window;
    RegisterRunWindow(&window);
    window.fDocument->sourceAlias = AliasOf(source);
    TCountingRecords records;
    SetRunRecords(&records);
    // An error log would wait in the report window: the benchmark answers it at once.
    SetReportWindowTestHook([](const FSSpec&, Boolean) {
        std::fprintf(stderr, "the engine wrote an error log\n");
        return ReportAnswer::kContinue;
    });
    auto run = [&] {
        ForgetRunWindow();
        gRunState.backupRunning = true;
        DoBackup();
        gRunState.backupRunning = false;
    };
    auto fresh = [&](const char* folder) {
        fs::remove_all(work / folder);
        fs::create_directories(work / folder);
        return work / folder;
    };

    // First copies into empty folders.
    for (int round = 1; round <= rounds; ++round) {
        fs::path cp = fresh("cp");
        Report("cp -a", Seconds("cp-" + std::to_string(round), [&] { Shell("cp -a '" + source.string() + "/.' '" + cp.string() + "'"); }), bytes);
        fs::path rsync = fresh("rsync");
        Report("rsync -a (first)", Seconds("rsync-first-" + std::to_string(round), [&] { Shell("rsync -a '" + source.string() + "/' '" + rsync.string() + "/'"); }), bytes);
        fs::path engine = fresh("engine");
        DisposeHandle(reinterpret_cast<Handle>(window.fDocument->destinationAlias));
        window.fDocument->destinationAlias = AliasOf(engine);
        records.fCopied = 0;
        Report("engine (first)", Seconds("engine-first-" + std::to_string(round), run), bytes);
        std::printf("engine copied %ld files\n", records.fCopied);
    }
    // Runs that find nothing to do.
    long copiedAgain = 0;
    for (int round = 1; round <= rounds; ++round) {
        Report("rsync -a (nothing to do)", Seconds("rsync-idle-" + std::to_string(round), [&] { Shell("rsync -a '" + source.string() + "/' '" + (work / "rsync").string() + "/'"); }), 0);
        records.fCopied = 0;
        Report("engine (nothing to do)", Seconds("engine-idle-" + std::to_string(round), run), 0);
        copiedAgain += records.fCopied;
    }
    Phase("end");
    std::printf("engine copied %ld files in the runs with nothing to do\n", copiedAgain);
    int differ = std::system(("diff -r -q '" + source.string() + "' '" + (work / "engine").string() + "' >/dev/null").c_str());
    std::printf("engine copy %s the source\n", differ == 0 ? "matches" : "DIFFERS FROM");
    fs::remove_all(work);
    return differ == 0 && copiedAgain == 0 ? 0 : 1;
}
