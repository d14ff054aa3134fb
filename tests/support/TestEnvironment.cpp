/*
 * Provides the shared pieces the tests build on. TempDir makes a uniquely named folder under
 * TMPDIR (or /tmp) and deletes it, with its contents, when destroyed. The source and build roots
 * come from environment variables, falling back to the folders compiled in. ScreenshotPath and
 * TestData derive their paths from those roots, and ReadFile returns a whole file as bytes.
 */
#include "TestEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X's in place, so the pattern string itself becomes the folder's
    // path. An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/mltest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    fPath = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // Tests may leave read-only folders behind; make them writable so they can be removed.
    for (auto it = fs::recursive_directory_iterator(fPath, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Symlinked folders are skipped, so permissions change only inside the temporary tree and
        // never on what a link points at.
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // The loop visits only entries below the root, so the root is made writable here. Every error
    // lands in ec, so the destructor never throws.
    fs::permissions(fPath, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(fPath, ec);
}

fs::path TempDir::WriteFile(const std::string& relative, const std::string& contents) const
{
    fs::path path = fPath / relative;
    // Intermediate folders are created first, so a relative path such as "a/b/c.txt" works in an
    // empty TempDir.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << contents;
    return path;
}

// The folders the test programs were built for; the environment may point elsewhere (an
// installed tree, a copy of the sources).
static fs::path FromEnvironment(const char* name, const char* builtIn)
{
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path(builtIn);
}

fs::path SourceDir()
{
    return FromEnvironment("MIRRORLANE_SOURCE_DIR", MIRRORLANE_SOURCE_DIR);
}

fs::path BinaryDir()
{
    return FromEnvironment("MIRRORLANE_BINARY_DIR", MIRRORLANE_BINARY_DIR);
}

fs::path ScreenshotPath(const std::string& name)
{
    const char* write = std::getenv("MIRRORLANE_WRITE_SCREENSHOTS");
    // Only the exact value "1" writes into the source tree's docs/images. Any other value, or
    // none, uses the build tree.
    const fs::path folder = write && std::string(write) == "1" ? SourceDir() / "docs" / "images"
                                                               : BinaryDir() / "screenshots";
    std::error_code error;
    fs::create_directories(folder, error);
    return folder / name;
}

fs::path TestData(const std::string& relative)
{
    // The shared folder sits beside the source folder: with a source dir of /x/app, data comes
    // from /x/shared/testdata.
    return SourceDir().parent_path() / "shared" / "testdata" / relative;
}

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace testsupport
