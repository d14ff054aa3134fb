// Every test program starts here: it points HOME and the XDG folders at a private temporary
// folder, so that no test reads or writes the real user's files, and starts a Qt application on
// the offscreen platform unless a display was asked for.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string MakePrivateHome()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/mlhome-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern;
}

void PointAt(const char* variable, const std::string& path)
{
    std::filesystem::create_directories(path);
    setenv(variable, path.c_str(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    std::string home = MakePrivateHome();
    if (!home.empty()) {
        PointAt("HOME", home);
        PointAt("XDG_CONFIG_HOME", home + "/.config");
        PointAt("XDG_CACHE_HOME", home + "/.cache");
        PointAt("XDG_DATA_HOME", home + "/.local/share");
        PointAt("XDG_STATE_HOME", home + "/.local/state");
        PointAt("XDG_RUNTIME_DIR", home + "/runtime");
        std::filesystem::permissions(home + "/runtime", std::filesystem::perms::owner_all,
            std::filesystem::perm_options::replace);
        setenv("TMPDIR", (home + "/tmp").c_str(), 1);
        std::filesystem::create_directories(home + "/tmp");
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();

    std::error_code ec;
    if (!home.empty() && !std::getenv("MIRRORLANE_KEEP_TEST_HOME"))
        std::filesystem::remove_all(home, ec);
    return result;
}
