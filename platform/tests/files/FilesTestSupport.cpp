/*
 * Runs the mlfileinfo tool as a child process and collects its standard output and exit status,
 * reads single values out of that output, and mounts or detaches tmpfs folders for tests.
 * RunMlfileinfo builds an argument list and an environment made of this process's variables plus
 * the caller's extra entries. It spawns the tool with stdout redirected into a pipe, reads the
 * pipe until end of file, then reaps the child. Value searches only the first block of the text
 * that RunMlfileinfo returns, which ends at the first blank line.
 */
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared so the loop below can copy this process's entire environment into the child's.
extern char** environ;

namespace filestest {

ToolResult RunMlfileinfo(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    ToolResult result;
    std::string tool = (testsupport::BinaryDir() / "tools" / "mlfileinfo" / "mlfileinfo").string();
    std::vector<char*> argv {tool.data()};
    // posix_spawn takes non-const char pointers, so the arguments are copied into writable
    // strings; copies, variables and tool must stay alive until posix_spawn returns.
    std::vector<std::string> copies = arguments;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e)
        variables.emplace_back(*e);
    for (const auto& e : environment)
        variables.push_back(e);
    std::vector<char*> envp;
    for (auto& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    int pipes[2];
    // If the pipe cannot be made, the result keeps status -1 and empty output, the same as a
    // failed spawn.
    if (pipe(pipes) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], 1);
    // The child closes the read end it inherits; only the duplicated write end remains as its
    // stdout.
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading, or read() below would never see end
    // of file while the child runs.
    close(pipes[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t got;
        // All output is drained before waitpid, so a child writing more than the pipe holds cannot
        // block forever waiting for a reader.
        while ((got = read(pipes[0], buffer, sizeof buffer)) > 0)
            result.output.append(buffer, size_t(got));
        int status = 0;
        waitpid(child, &status, 0);
        // A child stopped by a signal rather than a normal exit also reports -1.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(pipes[0]);
    return result;
}

std::string Value(const std::string& output, const std::string& key)
{
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos)
            end = output.size();
        std::string line = output.substr(start, end - start);
        // Blocks are separated by an empty line, so keys of later items are never matched.
        if (line.empty())
            break;  // the end of the first block
        // Matches "key=" at the start of the line, so key "type" never matches a line such as
        // "typeX=1"; for "path=/tmp/a" it returns "/tmp/a".
        if (line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
        start = end + 1;
    }
    // The sentinel differs from an empty value such as "comment=", so a missing key and an empty
    // value can be told apart.
    return "<missing>";
}

bool MountTmpfs(const std::filesystem::path& path, const std::string& options)
{
    std::filesystem::create_directories(path);
    // Returns false when mount is refused, for instance when this process lacks the privilege to
    // mount; options go to tmpfs as its data string.
    return mount("mltest", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

void Unmount(const std::filesystem::path& path)
{
    // MNT_DETACH detaches the mount even while files on it are still in use.
    umount2(path.c_str(), MNT_DETACH);
}

} // namespace filestest
