// The program opened with three backup sets on its command line, as the desktop opens
// documents. Seen from outside: what reached each destination, the last-run date in each
// document, which documents the program holds open (an open set keeps its document open), the
// activity log, and whether the program quit by itself.
#include "ProgramUser.h"

#include "application/TEventLoop.h"
#include "application/ApplicationGlobals.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Memory.h"
#include "platform/NavigationTesting.h"
#include "navigation/TNavigationServices.h"
#include "platform/Resources.h"
#include "settings/TMirrorlaneFile.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include <array>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace programtest;
using namespace toolbox::testing;

namespace {

FSSpec SpecOf(const fs::path& path)
{
    FSRef ref;
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr);
    EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    return spec;
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Backup-set documents written the way the application writes them: a main window with its
// folders chosen, saved through the save dialog.
class SetWriter {
public:
    SetWriter()
    {
        const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
        fResources = OpenResFileAtPath(resources.c_str(), fsRdPerm);
        fLoop = new TEventLoop;
        fLoop->Init();
        gEventLoop = fLoop;
        fNavigation = new TNavigationServices;
        fNavigation->Init();
        gNavigationServices = fNavigation;
    }
    ~SetWriter()
    {
        SetNavDialogHook({});
        gNavigationServices = nullptr;
        fNavigation->Free();
        gEventLoop = nullptr;
        fLoop->Free();
        if (fResources != -1)
            CloseResFile(fResources);
    }

    bool Ready() const { return fResources != -1; }

    void Write(const fs::path& path, const fs::path& source, const fs::path& destination,
        bool runWhenOpened)
    {
        auto* window = new TMirrorlaneWindow;
        window->Init(kMainWindowId);
        window->StoreFolder(SpecOf(source), false, true);
        window->StoreFolder(SpecOf(destination), true, true);
        window->SetShowReportFirst(0);
        window->SetRunWhenOpened(runWhenOpened ? 1 : 0);
        const std::string answer = path.string();
        SetNavDialogHook([answer](const NavDialogRequest&) {
            NavDialogAnswer reply;
            reply.paths << QString::fromStdString(answer);
            return reply;
        });
        EXPECT_TRUE(window->document->SaveAs()) << path;
        window->Free();
    }

    // The date of the set's last run as stored in its document; 0 when it never ran or the
    // document cannot be read.
    UInt32 LastRunDate(const fs::path& path)
    {
        auto* file = new TMirrorlaneFile;
        file->Init();
        file->fileSpec = SpecOf(path);
        const UInt32 date = file->ReadFromDisk() ? file->lastBackupDate : 0;
        file->Free();
        return date;
    }

private:
    SInt16 fResources = -1;
    TEventLoop* fLoop = nullptr;
    TNavigationServices* fNavigation = nullptr;
};

// A preferences file holding only the action after automatic runs ("Bool" 7).
void WritePreferences(const fs::path& folder, SInt8 afterAutoRunAction)
{
    fs::create_directories(folder);
    const fs::path path = folder / "Mirrorlane Preferences";
    std::ofstream(path).close();
    FSSpec spec = SpecOf(path);
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    info.fdType = FOUR_CHAR("MrLp");
    info.fdCreator = FOUR_CHAR("MrLk");
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    CreateResourceForkAtPath(path.c_str());
    const SInt16 refNum = OpenResourceForkAtPath(path.c_str(), fsRdWrPerm);
    ASSERT_NE(refNum, -1);
    Handle value = NewHandle(1);
    **value = char(afterAutoRunAction);
    const unsigned char empty[1] = {0};
    AddResource(value, FOUR_CHAR("Bool"), 7, empty);
    ASSERT_EQ(ResError(), noErr);
    CloseResFile(refNum);
}

// The files the process holds open, by their paths.
std::vector<fs::path> OpenFilesOf(qint64 pid)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error)
            files.push_back(target);
    }
    return files;
}

bool Holds(const std::vector<fs::path>& files, const fs::path& document)
{
    const fs::path wanted = fs::weakly_canonical(document);
    for (const fs::path& file : files)
        if (file == wanted)
            return true;
    return false;
}

enum : SInt8 { kQuit = 1, kLogOut = 3 };

struct SetsCase {
    const char* name;
    std::array<bool, 3> runWhenOpened;
    SInt8 afterAutoRunAction;
    bool quitsByItself;
    bool logsOut;
};

const SetsCase kCases[] = {
    // The second set is left for the user: it stays open and nothing follows the runs.
    {"SecondNotMarkedToRun", {true, false, true}, kLogOut, false, false},
    // With every set run the action follows, in both forms that can be seen.
    {"AllMarkedThenLogOut", {true, true, true}, kLogOut, false, true},
    {"AllMarkedThenQuit", {true, true, true}, kQuit, true, false},
};

class OpenSets : public ::testing::TestWithParam<SetsCase> {};

} // namespace

TEST_P(OpenSets, MarkedSetsRunAndCloseAndTheActionFollowsOnlyWhenAllRan)
{
    const SetsCase& c = GetParam();
    ProgramUser user;
    testsupport::TempDir folder;
    const fs::path source = folder.Path() / "Source";
    fs::create_directories(source / "Photos");
    std::ofstream(source / "diary.txt") << "Monday";
    std::ofstream(source / "Photos" / "cat.jpg") << "not really a picture";

    SetWriter writer;
    ASSERT_TRUE(writer.Ready()) << "the application's resources are built";
    std::array<fs::path, 3> documents;
    std::array<fs::path, 3> destinations;
    QStringList arguments;
    for (int i = 0; i < 3; ++i) {
        documents[i] = folder.Path() / ("Set " + std::to_string(i + 1));
        destinations[i] = folder.Path() / ("Backup " + std::to_string(i + 1));
        fs::create_directories(destinations[i]);
        writer.Write(documents[i], source, destinations[i], c.runWhenOpened[i]);
        arguments << QString::fromStdString(documents[i].string());
    }
    WritePreferences(user.PreferencesFolder(), c.afterAutoRunAction);

    QProcess program;
    ASSERT_TRUE(user.Start(program, arguments)) << program.readAllStandardError().toStdString();
    // The sets marked to run have run once their documents hold a last-run date.
    auto allRan = [&] {
        for (int i = 0; i < 3; ++i)
            if (c.runWhenOpened[i] && writer.LastRunDate(documents[i]) == 0)
                return false;
        return true;
    };
    bool ended = false;
    for (int waited = 0; waited < kStartWaitMs && !allRan(); waited += kPollMs)
        if (program.waitForFinished(kPollMs)) {
            ended = true;
            break;
        }
    if (!allRan())
        Terminate(program);
    ASSERT_TRUE(allRan()) << program.readAllStandardError().toStdString()
                          << Slurp(user.PreferencesFolder() / "Mirrorlane Activity Log");

    if (!ended) {
        const std::vector<fs::path> held = OpenFilesOf(program.processId());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Holds(held, documents[i]), !c.runWhenOpened[i]) << documents[i];
    }
    if (c.quitsByItself) {
        EXPECT_TRUE(ended || program.waitForFinished(kStartWaitMs)) << "the program did not quit";
    } else {
        // The quit request is taken only after the sets have been worked through.
        ASSERT_FALSE(ended) << "the program quit by itself";
        Terminate(program);
    }
    ASSERT_EQ(program.state(), QProcess::NotRunning);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);

    const std::string log = Slurp(user.PreferencesFolder() / "Mirrorlane Activity Log");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Set " + std::to_string(i + 1);
        EXPECT_EQ(Slurp(destinations[i] / "diary.txt") == "Monday", c.runWhenOpened[i]) << name;
        EXPECT_EQ(fs::exists(destinations[i] / "Photos" / "cat.jpg"), c.runWhenOpened[i]) << name;
        EXPECT_EQ(log.find("ran backup set \"" + name + "\"") != std::string::npos, c.runWhenOpened[i])
            << log;
    }
    EXPECT_EQ(log.find("Logging out at ") != std::string::npos, c.logsOut) << log;
}

INSTANTIATE_TEST_SUITE_P(Program, OpenSets, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<SetsCase>& c) { return std::string(c.param.name); });

namespace {

// An X server of the test's own (Xvfb); empty when Xvfb or xdotool is missing.
class XServer {
public:
    XServer()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()
            || QStandardPaths::findExecutable("xdotool").isEmpty())
            return;
        for (int n = 90; n < 190 && fDisplay.isEmpty(); ++n) {
            if (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")
                || fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
                continue;
            const QString display = ":" + QString::number(n);
            fServer.start("Xvfb", {display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
            if (!fServer.waitForStarted())
                return;
            for (int waited = 0; waited < kStartWaitMs; waited += kPollMs) {
                if (Ready(display)) {
                    fDisplay = display;
                    break;
                }
                if (fServer.waitForFinished(kPollMs))
                    break;
            }
        }
    }
    ~XServer()
    {
        if (fServer.state() != QProcess::NotRunning) {
            fServer.terminate();
            fServer.waitForFinished();
        }
    }

    const QString& Display() const { return fDisplay; }
    QProcessEnvironment Environment(const QString& display = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.isEmpty() ? fDisplay : display);
        return environment;
    }

private:
    bool Ready(const QString& display) const
    {
        QProcess tool;
        tool.setProcessEnvironment(Environment(display));
        tool.start("xdotool", {"getmouselocation"});
        return tool.waitForFinished() && tool.exitStatus() == QProcess::NormalExit
            && tool.exitCode() == 0;
    }

    QProcess fServer;
    QString fDisplay;
};

} // namespace

TEST(OpenSetsOnADisplay, CtrlHeldWhileTheDesktopOpensTheSetsOpensThemWithoutRunning)
{
    XServer x;
    if (x.Display().isEmpty())
        GTEST_SKIP() << "Xvfb and xdotool are needed";
    ProgramUser user;
    testsupport::TempDir folder;
    const fs::path source = folder.Path() / "Source";
    fs::create_directories(source);
    std::ofstream(source / "diary.txt") << "Monday";
    SetWriter writer;
    ASSERT_TRUE(writer.Ready()) << "the application's resources are built";
    std::array<fs::path, 3> documents;
    QStringList arguments;
    for (int i = 0; i < 3; ++i) {
        documents[i] = folder.Path() / ("Set " + std::to_string(i + 1));
        const fs::path destination = folder.Path() / ("Backup " + std::to_string(i + 1));
        fs::create_directories(destination);
        writer.Write(documents[i], source, destination, true);
        arguments << QString::fromStdString(documents[i].string());
    }
    WritePreferences(user.PreferencesFolder(), kQuit);

    // Ctrl is held on the display before the program exists, as when the person holds it in the
    // file manager: no window of ours ever sees it go down. The X server lets the key go when
    // the client that pressed it leaves, so one xdotool holds it for the whole test.
    QProcess holder;
    holder.setProcessEnvironment(x.Environment());
    holder.start("xdotool", {"keydown", "ctrl", "sleep", "120", "keyup", "ctrl"});
    ASSERT_TRUE(holder.waitForStarted());
    QProcess program;
    QProcessEnvironment environment = user.Environment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", x.Display());
    program.setProcessEnvironment(environment);
    program.start(Program(), arguments);
    ASSERT_TRUE(program.waitForStarted(kStartWaitMs));
    auto allOpen = [&] {
        const std::vector<fs::path> held = OpenFilesOf(program.processId());
        for (const fs::path& document : documents)
            if (!Holds(held, document))
                return false;
        return true;
    };
    for (int waited = 0; waited < kStartWaitMs && !allOpen(); waited += kPollMs)
        if (program.waitForFinished(kPollMs))
            break;
    const bool opened = allOpen();
    // The quit request is taken after the documents' event is done: had the sets run, their
    // last-run dates would be in the documents by then.
    Terminate(program);
    holder.kill();
    holder.waitForFinished();
    const std::string errors = program.readAllStandardError().toStdString();
    ASSERT_TRUE(opened) << errors;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    for (const fs::path& document : documents)
        EXPECT_EQ(writer.LastRunDate(document), 0u) << document << errors;
    EXPECT_FALSE(fs::exists(folder.Path() / "Backup 1" / "diary.txt"));
}
