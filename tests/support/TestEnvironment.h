// Test fixtures that work on real files: a temporary folder removed at the end of the test,
// and the locations of the project's sources and of the shared test data.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A fresh folder under the test's private temporary area, removed with everything in it when
// the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return fPath; }
    // Writes `contents` to `relative` below the folder, creating parent folders.
    std::filesystem::path WriteFile(const std::string& relative, const std::string& contents) const;

private:
    std::filesystem::path fPath;
};

// The project's source folder.
std::filesystem::path SourceDir();
// The build folder (where the compiled resource file and tools are).
std::filesystem::path BinaryDir();
// Where a test saves a picture of a window: docs/images of the source folder when
// MIRRORLANE_WRITE_SCREENSHOTS is 1 (to refresh the user guide's pictures), otherwise a
// screenshots folder of the build, so that a test run never changes the repository.
std::filesystem::path ScreenshotPath(const std::string& name);
// A file of the shared test data written by other programs, e.g. TestData("rsrc/empty.rsrc").
std::filesystem::path TestData(const std::string& relative);
// Reads a whole file; an empty string when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

} // namespace testsupport
