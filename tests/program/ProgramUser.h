// The mirrorlane program started as a user of its own would start it: home, configuration,
// runtime and temporary folders in a temporary folder, the offscreen platform, and no system
// bus, so that a request to log out, sleep or shut down reaches nothing.
#pragma once

#include "TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <csignal>
#include <filesystem>

namespace programtest {

namespace fs = std::filesystem;

constexpr int kStartWaitMs = 60000;
constexpr int kPollMs = 100;

inline QString Program()
{
    return QString::fromStdString((testsupport::BinaryDir() / "app" / "mirrorlane").string());
}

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
        fEnvironment.insert("DBUS_SYSTEM_BUS_ADDRESS",
            QString::fromStdString("unix:path=" + (home / "no-system-bus").string()));
        // These tests look at how the program ends, by its exit code. In the sanitizer build the
        // leak check would turn the objects that live for the whole process (the menus, the
        // start-up's hidden window) into exit code 1; memory errors still abort the program.
        fEnvironment.insert("ASAN_OPTIONS", "detect_leaks=0");
    }

    fs::path SocketPath() const { return fHome.Path() / "runtime" / "mirrorlane" / "instance"; }
    const fs::path& Home() const { return fHome.Path(); }
    // The user's preferences folder, where the preferences and the activity log live.
    fs::path PreferencesFolder() const { return fHome.Path() / ".config" / "mirrorlane"; }
    const QProcessEnvironment& Environment() const { return fEnvironment; }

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

// Asks the program to quit as the desktop does, and waits for it to end.
inline void Terminate(QProcess& process)
{
    ::kill(pid_t(process.processId()), SIGTERM);
    process.waitForFinished(kStartWaitMs);
}

} // namespace programtest
