// The files that make Mirrorlane part of the desktop: the launcher entry must pass the desktop's
// own validator, and a backup-set document that Mirrorlane writes must be recognised by the
// shared MIME database as the type the launcher entry opens.
#include "TestEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The desktop entry, icons and MIME package XML are read from the source tree, not the build.
fs::path DesktopFolder()
{
    return testsupport::SourceDir() / "resources/desktop";
}

// exitCode stays -1 when the process timed out or did not exit normally.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Standard output and errors are merged, so the output holds both. After 60 seconds without
// finishing, the default result of -1 with empty output is returned.
ProcessResult RunTool(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAll().toStdString()};
}

QString Tool(const char* name)
{
    // Each built tool is expected at BinaryDir/tools/<name>/<name>.
    return QString::fromStdString((testsupport::BinaryDir() / "tools" / name / name).string());
}

// Writes a file whose resource fork holds one resource and whose Finder information gives the
// type and creator, through the same tools (and so the same platform layer) the program uses.
void WriteResourceFile(const fs::path& path, const std::string& type, const fs::path& work)
{
    fs::path source = work / "one.r";
    std::ofstream(source) << "resource 'Bool' 128 { hex \"0100\" }\n";
    // The target file is created empty before compiling into its fork.
    std::ofstream(path).flush();
    ProcessResult compiled = RunTool(Tool("mlrez"),
        {"compile", "--fork", QString::fromStdString(source.string()), "-o",
            QString::fromStdString(path.string())});
    // An ASSERT in this void helper returns only from the helper. The calling test carries on, but
    // it still counts as failed.
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    ProcessResult typed = RunTool(Tool("mlfileinfo"),
        {"--set", QString::fromStdString("type=" + type), "creator=MrLk",
            QString::fromStdString(path.string())});
    ASSERT_EQ(typed.exitCode, 0) << typed.output;
}

} // namespace

TEST(DesktopEntry, PassesTheDesktopValidator)
{
    ProcessResult result = RunTool("desktop-file-validate",
        {QString::fromStdString((DesktopFolder() / "org.mirrorlane.Mirrorlane.desktop").string())});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The validator must print nothing at all, so even its warnings fail the test.
    EXPECT_EQ(result.output, "");
}

TEST(DesktopEntry, OpensTheBackupSetTypeAndNamesTheInstalledIcon)
{
    std::string entry = testsupport::ReadFile(DesktopFolder() / "org.mirrorlane.Mirrorlane.desktop");
    EXPECT_NE(entry.find("MimeType=application/x-mirrorlane-backup-set;"), std::string::npos);
    EXPECT_NE(entry.find("Exec=mirrorlane %F"), std::string::npos);
    EXPECT_NE(entry.find("Icon=org.mirrorlane.Mirrorlane\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(DesktopFolder() / "org.mirrorlane.Mirrorlane.svg"));
    EXPECT_TRUE(fs::exists(DesktopFolder() / "application-x-mirrorlane-backup-set.svg"));
}

// A private MIME database is built under a temporary folder from the package XML alone.
// XDG_DATA_HOME then points gio at it.
TEST(MimeType, BackupSetDocumentsAreRecognisedByContent)
{
    testsupport::TempDir temp;
    fs::path data = temp.Path() / "data";
    fs::create_directories(data / "mime/packages");
    fs::copy_file(DesktopFolder() / "org.mirrorlane.Mirrorlane.xml",
        data / "mime/packages/org.mirrorlane.Mirrorlane.xml");
    ProcessResult update = RunTool("update-mime-database",
        {QString::fromStdString((data / "mime").string())});
    ASSERT_EQ(update.exitCode, 0) << update.output;

    fs::path work = temp.Path() / "work";
    fs::create_directories(work);
    WriteResourceFile(work / "Home Folder Backup", "MrLf", work);
    WriteResourceFile(work / "Mirrorlane Preferences", "MrLp", work);
    // This file holds the type and creator codes only as text. Expecting false shows that
    // recognition depends on the file's actual resource data and Finder information, not on those
    // bytes appearing anywhere.
    std::ofstream(work / "notes") << "MrLfMrLk is only text here\n";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_DATA_HOME", QString::fromStdString(data.string()));
    environment.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    environment.insert("GIO_USE_VFS", "local");
    struct Case {
        const char* name;
        bool isBackupSet;
    };
    // Only type MrLf is the backup set. The preferences file has the same creator and the same
    // resource, but type MrLp.
    for (const Case& c : {Case{"Home Folder Backup", true}, Case{"Mirrorlane Preferences", false},
             Case{"notes", false}}) {
        ProcessResult info = RunTool("gio",
            {"info", "-a", "standard::content-type",
                QString::fromStdString((work / c.name).string())},
            environment);
        ASSERT_EQ(info.exitCode, 0) << info.output;
        bool found = info.output.find("application/x-mirrorlane-backup-set") != std::string::npos;
        EXPECT_EQ(found, c.isBackupSet) << c.name << ": " << info.output;
    }
}
