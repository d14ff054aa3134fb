/*
 * Checks that the framework is loaded as a shared library at run time. readelf must show the probe
 * program needing libBWClasses.so.1, dladdr must place this test's use of sharedBWVersion in the
 * built file, and dlopen must find its symbols. nm must show the library exporting only framework
 * class symbols and sharedBWVersion. Finally, an install into a temporary prefix must leave an
 * installed probe that loads the installed library without LD_LIBRARY_PATH.
 */
#include "BWClasses/BWVersion.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <dlfcn.h>

using testsupport::TempDir;

namespace {

// Runs a program and returns its standard output; fails the test when it does not succeed.
QString RunProgram(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Failures are recorded with EXPECT, not ASSERT, so the function still returns whatever output
    // there is.
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Canonical(const QString& path)
{
    // Resolving symlinks lets a soname link and the real file compare equal.
    return QFileInfo(path).canonicalFilePath();
}

// Each of these must have its typeinfo or at least one member exported.
const char* const kClasses[] = {"BWVersion", "BWDocument", "BWFile", "BWInterpolatedView",
    "BWGraphics", "BWGraphView", "BWPrimitiveGraphView"};

} // namespace

TEST(Linkage, ProgramsNeedTheSharedLibraryAtLoadTime)
{
    const QString dynamic = RunProgram("readelf", {"-d", BWCLASSES_PROBE_FILE});
    EXPECT_TRUE(dynamic.contains(QRegularExpression(R"(\(NEEDED\)\s+Shared library: \[libBWClasses\.so\.1\])")))
        << dynamic.toStdString();
    // This test program too: the checker it uses lives in the library file that was built.
    Dl_info info {};
    // dladdr reports the file that the given address was loaded from.
    ASSERT_TRUE(dladdr(static_cast<void*>(&sharedBWVersion), &info));
    EXPECT_EQ(Canonical(info.dli_fname), Canonical(BWCLASSES_FILE));
}

TEST(Linkage, TheLibraryOpensAndNamesTheSharedChecker)
{
    // RTLD_NOW resolves every symbol at open time, so an unresolved dependency fails here and not
    // later.
    void* library = dlopen(BWCLASSES_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(dlsym(library, "sharedBWVersion"), nullptr);
    EXPECT_NE(dlsym(library, "_ZN9BWVersion9bwVersionEv"), nullptr);  // BWVersion::bwVersion()
    dlclose(library);
}

TEST(Linkage, ExportsExactlyTheFrameworksClassesAndTheSharedChecker)
{
    // -C demangles, so the pattern below can match readable names; --defined-only leaves out
    // imported symbols.
    const QString table = RunProgram("nm", {"-D", "--defined-only", "-C", BWCLASSES_FILE});
    QStringList foreign;
    QStringList exported;
    const QRegularExpression ours(
        R"(^((typeinfo name for |typeinfo for |vtable for |non-virtual thunk to |virtual thunk to )?BW\w+::?|(typeinfo name for |typeinfo for |vtable for )BW\w+$|sharedBWVersion$))");
    for (const QString& line : table.split('\n', Qt::SkipEmptyParts)) {
        // An nm line is address, kind, name; section from field 2 onward keeps the spaces of
        // demangled names.
        const QString symbol = line.section(' ', 2);
        const QString kind = line.section(' ', 1, 1);
        // Absolute symbols (kind A) are skipped along with the listed linker markers.
        if (kind == "A" || symbol == "_edata" || symbol == "_end" || symbol == "__bss_start"
            || symbol == "_init" || symbol == "_fini")
            continue;  // markers the linker puts in every library
        exported.append(symbol);
        if (!ours.match(symbol).hasMatch())
            foreign.append(symbol);
    }
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join('\n').toStdString();
    EXPECT_TRUE(exported.contains("sharedBWVersion"));
    for (const char* name : kClasses) {
        EXPECT_TRUE(exported.contains(QString("typeinfo for %1").arg(name))
            || !exported.filter(QString("%1::").arg(name)).isEmpty())
            << name;
    }
    EXPECT_TRUE(exported.contains("vtable for BWGraphView"));
    EXPECT_TRUE(exported.contains("BWVersion::bwVersion()"));
}

TEST(Linkage, AnInstalledProgramFindsTheInstalledLibrary)
{
    TempDir prefix;
    const QString root = QString::fromStdString(prefix.Path().string());
    const QString build = MIRRORLANE_BUILD_DIR;
    for (const char* component : {"BWClasses", "BWClassesProbe"})
        RunProgram(CMAKE_COMMAND, {"--install", build, "--prefix", root, "--component", component});
    EXPECT_TRUE(QFileInfo::exists(root + "/include/BWClasses/BWVersion.h"));
    EXPECT_TRUE(QFileInfo::exists(root + "/include/BWClasses/BWExport.h"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the search path means the installed probe cannot pick up the library through
    // LD_LIBRARY_PATH.
    environment.remove("LD_LIBRARY_PATH");
    const QString loaded = RunProgram(root + "/bin/bwclasses_probe", {}, environment).trimmed();
    // The probe's output is taken as the path of the library it loaded, which must lie under the
    // prefix's lib directory.
    EXPECT_TRUE(Canonical(loaded).startsWith(Canonical(root) + "/lib")) << loaded.toStdString();
}
