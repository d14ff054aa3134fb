// The running program: a termination request quits it in order, and a second launch hands its
// documents to the running one and ends.
#include "ProgramUser.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

namespace fs = std::filesystem;
using namespace programtest;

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
