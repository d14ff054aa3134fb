// Backup-set windows over real folders in a temporary directory, with the application's
// resources, its event loop and the engine wired as the application wires it. Report windows
// are answered by the test (fReportAnswer) instead of being shown.
#pragma once

#include "platform/Errors.h"
#include "settings/TMirrorlaneFile.h"
#include "TestEnvironment.h"
#include "mainwindow/TMirrorlaneWindow.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mainwindowtest {

namespace fs = std::filesystem;

std::string Text(ConstStr255Param text);
void ToPascal(const std::string& text, StringPtr out);
FSSpec SpecOf(const fs::path& path);
// The centre of a control, in global coordinates.
Point GlobalCentreOf(TMirrorlaneWindow* window, ControlRef control);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new, shown backup-set window (freed in TearDown if still open).
    TMirrorlaneWindow* NewWindow();
    // The window with fSource and fDestination chosen.
    TMirrorlaneWindow* NewSetWindow();
    fs::path Write(const fs::path& path, const std::string& contents, time_t mtime);

    testsupport::TempDir fDir;
    fs::path fSource;
    fs::path fDestination;
    SInt16 fResources = -1;
    std::vector<TMirrorlaneWindow*> fWindows;
};

// What the report window answers, and how often it was asked.
extern int gReportsShown;
extern int gReportAnswer;  // a ReportAnswer

} // namespace mainwindowtest
