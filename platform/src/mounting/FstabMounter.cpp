/*
 * Mounts and unmounts volumes by matching a request against the entries of an fstab file and
 * running the system mount and umount programs. The file path is shared state, /etc/fstab unless
 * SetFstabPath changes it. Each Mount rereads the file, picks the first entry that users may
 * mount, has an absolute mount point other than the root and matches the request, then runs mount
 * on that point. Unmount and Mount both report success only when the program exits normally with
 * status 0 within the timeout.
 */
#include "mounting/FstabMounter.h"

#include "platform/Errors.h"

#include <QProcess>
#include <QStringList>

#include <fstream>
#include <sstream>

namespace mounting {

namespace {

// In milliseconds: two minutes before a mount or umount run is killed.
constexpr int kRunTimeout = 120000;

std::string& ConfiguredPath()
{
    static std::string path = "/etc/fstab";
    return path;
}

// fstab writes spaces and other special bytes in a field as \ooo (octal).
std::string Unescape(const std::string& field)
{
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            // Three octal digits form one byte; the first must be 0 to 3 so the value fits in 255,
            // so \040 becomes a space. A backslash not followed by such digits is kept as is.
            out += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string> SplitOptions(const std::string& text)
{
    std::vector<std::string> options;
    std::stringstream in(text);
    std::string option;
    while (std::getline(in, option, ','))
        options.push_back(option);
    return options;
}

bool Matches(const FstabEntry& entry, const MountRequest& request)
{
    // Checked in this order: mount point, UUID, label, then the raw source; any one match is
    // enough.
    if (!request.mountPoint.empty() && entry.file == request.mountPoint)
        return true;
    if (!request.Uuid().empty() && entry.spec == "UUID=" + request.Uuid())
        return true;
    if (!request.name.empty() && entry.spec == "LABEL=" + request.name)
        return true;
    return !request.source.empty() && entry.spec == request.source;
}

} // namespace

bool FstabEntry::UsersMayMount() const
{
    for (const std::string& option : options) {
        if (option == "user" || option == "users")
            return true;
    }
    return false;
}

void FstabMounter::SetFstabPath(const std::string& path)
{
    ConfiguredPath() = path.empty() ? std::string("/etc/fstab") : path;
}

std::string FstabMounter::FstabPath()
{
    return ConfiguredPath();
}

std::vector<FstabEntry> FstabMounter::ReadEntries(const std::string& path)
{
    std::vector<FstabEntry> entries;
    // A missing or unreadable file yields no entries.
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string spec, file, type, options;
        // Lines with fewer than three fields, which includes blank lines, and lines starting with
        // # are skipped; the options field may be missing, giving an empty option list.
        if (!(fields >> spec >> file >> type) || spec[0] == '#')
            continue;
        fields >> options;
        entries.push_back({Unescape(spec), Unescape(file), type, SplitOptions(options)});
    }
    return entries;
}

bool FstabMounter::FindEntry(const MountRequest& request, FstabEntry* entry)
{
    for (const FstabEntry& candidate : ReadEntries(FstabPath())) {
        // Only entries marked user or users, whose mount point is absolute and not the root
        // itself, can be chosen.
        if (candidate.UsersMayMount() && candidate.file.size() > 1 && candidate.file[0] == '/'
            && Matches(candidate, request)) {
            *entry = candidate;
            return true;
        }
    }
    return false;
}

OSErr FstabMounter::Mount(const MountRequest& request, std::string* mountPoint)
{
    FstabEntry entry;
    if (!FindEntry(request, &entry))
        return nsvErr;
    std::vector<std::string> arguments;
    // The fstab is passed to mount explicitly only when it is not the default one.
    if (FstabPath() != "/etc/fstab")
        arguments = {"--fstab", FstabPath()};
    arguments.push_back(entry.file);
    if (!Run("mount", arguments))
        return nsvErr;
    *mountPoint = entry.file;
    return noErr;
}

OSErr FstabMounter::Unmount(const std::string& mountPoint)
{
    // The -- ends option parsing, so a mount point starting with - is read as a path; any failure
    // is reported as fBsyErr.
    return Run("umount", {"--", mountPoint}) ? OSErr(noErr) : OSErr(fBsyErr);
}

bool FstabMounter::Run(const std::string& program, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcess process;
    // The child's error output goes to this process's error stream and its standard output is
    // discarded.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromStdString(program), list);
    // A failed start or a timeout kills the child and waits for it before reporting failure.
    if (!process.waitForStarted() || !process.waitForFinished(kRunTimeout)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace mounting
