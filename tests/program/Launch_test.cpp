// The running program: a termination request quits it in order, and a second launch hands its
// documents to the running one and ends.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int kStartWaitMs = 60000;
constexpr int kPollMs = 100;

QString Program()
{
    return QString::fromStdString((testsupport::BinaryDir() / "app" / "mirrorlane").string());
}

// A user of its own: home, configuration and runtime folders in a temporary folder.
class ProgramUser {
public:
    ProgramUser()
    {
        const fs::path home = fHome.Path();
        for (const char* sub : {".config", "runtime", "tmp"})
            fs::create_directories(home / sub);
        fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        fEnvironment = QProcessEnvironment::systemEnvironment();
        fEnvironment.insert("HOME", QString::fromStdString(home.string()));
        fEnvironment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / ".config").string()));
        fEnvironment.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "runtime").string()));
        fEnvironment.insert("TMPDIR", QString::fromStdString((home / "tmp").string()));
        fEnvironment.insert("QT_QPA_PLATFORM", "offscreen");
        // These tests look at how the program ends, by its exit code. In the sanitizer build the
        // leak check would turn the objects that live for the whole process (the menus, the
        // start-up's hidden window) into exit code 1; memory errors still abort the program.
        fEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    fs::path SocketPath() const { return fHome.Path() / "runtime" / "mirrorlane" / "instance"; }
    const fs::path& Home() const { return fHome.Path(); }

    // Starts the program and waits until it listens for later launches.
    bool Start(QProcess& process, const QStringList& arguments = {}) const
    {
        process.setProcessEnvironment(fEnvironment);
        process.start(Program(), arguments);
        if (!process.waitForStarted(kStartWaitMs))
            return false;
        for (int waited = 0; waited < kStartWaitMs; waited += kPollMs) {
            if (fs::exists(SocketPath()))
                return true;
            if (process.waitForFinished(kPollMs))
                return false;
        }
        return false;
    }

private:
    testsupport::TempDir fHome;
    QProcessEnvironment fEnvironment;
};

void Terminate(QProcess& process)
{
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(kStartWaitMs);
}

} // namespace

TEST(Launch, TerminationRequestQuitsInOrder)
{
    ProgramUser user;
    QProcess first;
    ASSERT_TRUE(user.Start(first)) << first.readAllStandardError().toStdString();
    Terminate(first);
    ASSERT_EQ(first.state(), QProcess::NotRunning);
    // Ended by its own quit, not by the signal.
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit) << first.readAllStandardError().toStdString();
    EXPECT_EQ(first.exitCode(), 0);
    // The preferences were written on the way out.
    bool havePreferences = false;
    const fs::path folder = user.Home() / ".config" / "mirrorlane";
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            havePreferences = havePreferences || entry.is_regular_file();
    EXPECT_TRUE(havePreferences);
}

TEST(Launch, SecondLaunchHandsItsDocumentsOverAndEnds)
{
    ProgramUser user;
    QProcess first;
    ASSERT_TRUE(user.Start(first)) << first.readAllStandardError().toStdString();

    testsupport::TempDir documents;
    const fs::path set = documents.WriteFile("My Set", "");
    QProcess second;
    QProcessEnvironment environment = first.processEnvironment();
    second.setProcessEnvironment(environment);
    second.start(Program(), {QString::fromStdString(set.string())});
    ASSERT_TRUE(second.waitForFinished(kStartWaitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    Terminate(first);
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
}
