// The mirrorlane program as a user gets it: linked to BWClasses at load time, and finding the
// library and its resource file where they are installed.
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Outcome of one child process. exitCode stays -1 when the process did not finish in time or
// crashed. Both streams stay empty when it timed out.
struct ProcessResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end, waiting up to 120 seconds, and captures both output streams decoded
// as UTF-8.
ProcessResult RunProgram(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult run;
    if (!process.waitForFinished(120000))
        return run;
    // A crash is folded into -1, so callers need only compare the exit code.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString BuiltProgram()
{
    return QString::fromStdString((testsupport::BinaryDir() / "app" / "mirrorlane").string());
}

} // namespace

TEST(Program, LinksBWClassesAtLoadTime)
{
    // readelf -d lists the dynamic section, where each load-time dependency appears as a (NEEDED)
    // entry naming the library in brackets.
    ProcessResult run = RunProgram("readelf", {"-d", BuiltProgram()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("(NEEDED)") && run.out.contains("[libBWClasses.so.1]"))
        << run.out.toStdString();
}

TEST(Program, InstalledProgramFindsItsLibraryAndResources)
{
    // Installing into a fresh prefix checks that the installed program finds its library and
    // resource file with nothing from the build tree.
    testsupport::TempDir prefix;
    ProcessResult install = RunProgram("cmake", {"--install", QString::fromStdString(testsupport::BinaryDir().string()),
        "--prefix", QString::fromStdString(prefix.Path().string())});
    ASSERT_EQ(install.exitCode, 0) << install.err.toStdString();

    fs::path program = prefix.Path() / "bin" / "mirrorlane";
    ASSERT_TRUE(fs::exists(program));
    EXPECT_TRUE(fs::exists(prefix.Path() / "bin" / "mirrorlane.rsrc"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With LD_LIBRARY_PATH removed, ldd has to resolve the library through the program's own run
    // path.
    environment.remove("LD_LIBRARY_PATH");
    ProcessResult ldd = RunProgram("ldd", {QString::fromStdString(program.string())}, environment);
    ASSERT_EQ(ldd.exitCode, 0) << ldd.err.toStdString();
    // ldd names the library as the program's run path found it: "bin/../lib/...".
    QString found;
    for (const QString& line : ldd.out.split('\n')) {
        // Trimmed, a matching line reads "libBWClasses.so.1 => PATH (ADDRESS)", so the
        // space-separated field at index 2 is the path.
        if (line.trimmed().startsWith("libBWClasses.so.1 => "))
            found = line.trimmed().section(' ', 2, 2);
    }
    ASSERT_FALSE(found.isEmpty()) << ldd.out.toStdString();
    // Both sides are made canonical, so the bin/../lib spelling compares equal to the prefix's lib
    // folder.
    EXPECT_EQ(fs::weakly_canonical(found.toStdString()),
        fs::weakly_canonical(prefix.Path() / "lib" / "libBWClasses.so.1"));
}

TEST(Program, WithoutItsResourceFileItSaysSoAndStops)
{
    testsupport::TempDir folder;
    fs::path copy = folder.Path() / "mirrorlane";
    // The copy sits in a folder with no mirrorlane.rsrc beside it, unlike the built program.
    fs::copy_file(BuiltProgram().toStdString(), copy);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The library folder is given explicitly so the copy loads the built library and gets as far
    // as looking for its resource file.
    environment.insert("LD_LIBRARY_PATH",
        QString::fromStdString((testsupport::BinaryDir() / "framework").string()));
    ProcessResult run = RunProgram(QString::fromStdString(copy.string()), {}, environment);
    // The missing resource file has to end the run with exit code 1 and a message naming it; a
    // crash would read as -1.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("resource file")) << run.err.toStdString();
}
