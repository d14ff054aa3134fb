// mlrez: compiles resource source into resource files and shows what resource files hold.
//
//   mlrez compile SOURCE... -o OUT     compile sources into the resource file OUT
//   mlrez list FILE                    one line per resource
//   mlrez dump FILE TYPE ID            one resource's bytes on standard output
//   mlrez derez FILE                   source that compiles back into the same resources
//
// With --fork, FILE (or OUT) is an item whose resource fork lives in its AppleDouble
// companion or AppleSingle file instead of a plain resource file.
#include "RezCompiler.h"
#include "RezDecompiler.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"
#include "platform/ResourceFork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Options {
    bool fork = false;
    std::string output;
    std::vector<std::string> arguments;
};

// Exit status 2 marks a usage error, kept apart from status 1 for an operation that failed.
int Usage()
{
    std::fprintf(stderr,
        "usage: mlrez compile [--fork] SOURCE... -o OUT\n"
        "       mlrez list [--fork] FILE\n"
        "       mlrez dump [--fork] FILE TYPE ID\n"
        "       mlrez derez [--fork] FILE\n");
    return 2;
}

// Each failure prints a single line that names the file and the reason.
int Fail(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "mlrez: %s: %s\n", what.c_str(), reason.c_str());
    return 1;
}

// The fork flag changes two messages: with --fork, eofErr means the item has no resource fork and
// ioErr means its AppleDouble or AppleSingle data is damaged. Any other code prints its number.
std::string Reason(OSErr err, bool fork)
{
    switch (err) {
    case fnfErr: return "no such file";
    case eofErr: return fork ? "the item has no resource fork" : "empty file, not a resource file";
    case mapReadErr: return "damaged resource file";
    case ioErr: return fork ? "damaged AppleDouble or AppleSingle file" : "cannot be read";
    case notAFileErr: return "not a regular file";
    case memFullErr: return "too large";
    case permErr: return "permission denied";
    case addResFailed: return "too much data for a resource file";
    default: return "error " + std::to_string(err);
    }
}

// With --fork, the bytes are the item's resource fork as the fork store reads it. Otherwise the
// whole file is read, up to the fork store's read limit. Either way the bytes are then parsed into
// out.
OSErr ReadResources(const std::string& path, bool fork, platform::ResourceFork& out)
{
    std::vector<UInt8> bytes;
    OSErr err;
    if (fork) {
        platform::ItemForks forks;
        err = platform::ForkStore::Read(path, forks);
        bytes = std::move(forks.resourceFork);
    } else {
        err = platform::AtomicFile::ReadAll(path, bytes, platform::ForkStore::kReadLimit);
    }
    if (err != noErr)
        return err;
    return platform::ResourceFork::Parse(bytes.data(), bytes.size(), out);
}

// Accepts either four characters, with the first one in the highest byte, or exactly eight hex
// digits. Anything else, such as "utf", is refused, and the caller then prints the usage message.
bool ParseType(const std::string& text, ResType& type)
{
    if (text.size() == 4) {
        type = 0;
        for (char c : text)
            type = (type << 8) | static_cast<unsigned char>(c);
        return true;
    }
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    type = ResType(std::stoul(text, nullptr, 16));
    return true;
}

// The whole text must be a decimal number from -32768 to 32767. "12x" and "" are refused, and id
// is left untouched.
bool ParseID(const std::string& text, SInt16& id)
{
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || value < -32768 || value > 32767)
        return false;
    id = SInt16(value);
    return true;
}

// All sources are compiled into one fork before anything is written, so a compile error leaves no
// output file. The serialized map goes into the item's resource fork with --fork, and otherwise
// replaces the file named by -o.
int Compile(const Options& o)
{
    if (o.arguments.empty() || o.output.empty())
        return Usage();
    platform::ResourceFork fork;
    std::string error;
    if (!mlrez::RezCompiler::CompileFiles(o.arguments, fork, error)) {
        std::fprintf(stderr, "mlrez: %s\n", error.c_str());
        return 1;
    }
    std::vector<UInt8> bytes;
    OSErr err = fork.Serialize(bytes);
    if (err == noErr && o.fork)
        err = platform::ForkStore::WriteResourceFork(o.output, bytes);
    else if (err == noErr)
        err = platform::AtomicFile::Replace(o.output, bytes.data(), bytes.size());
    return err == noErr ? 0 : Fail(o.output, Reason(err, o.fork));
}

int List(const Options& o)
{
    if (o.arguments.size() != 1)
        return Usage();
    platform::ResourceFork fork;
    if (OSErr err = ReadResources(o.arguments[0], o.fork, fork); err != noErr)
        return Fail(o.arguments[0], Reason(err, o.fork));
    std::vector<platform::ResourceEntry> entries = fork.Entries();
    // Sorts by type, then by id. stable_sort keeps entries with the same type and id in map order.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.type != b.type ? a.type < b.type : a.id < b.id;
    });
    // Each line holds the type as eight hex digits, the decimal id, the data size, the attributes
    // as two hex digits, and the name as lowercase hex pairs, which is empty for an empty name.
    for (const platform::ResourceEntry& e : entries) {
        std::string name;
        for (unsigned char c : e.name) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", c);
            name += hex;
        }
        std::printf("%08x\t%d\t%zu\t%02x\t%s\n", unsigned(e.type), int(e.id), e.data.size(),
            unsigned(e.attributes), name.c_str());
    }
    return 0;
}

int Dump(const Options& o)
{
    ResType type;
    SInt16 id;
    if (o.arguments.size() != 3 || !ParseType(o.arguments[1], type) || !ParseID(o.arguments[2], id))
        return Usage();
    platform::ResourceFork fork;
    if (OSErr err = ReadResources(o.arguments[0], o.fork, fork); err != noErr)
        return Fail(o.arguments[0], Reason(err, o.fork));
    // Find answers a negative index when no resource has this type and id.
    long index = fork.Find(type, id);
    if (index < 0)
        return Fail(o.arguments[0], "no resource " + o.arguments[1] + " " + o.arguments[2]);
    const std::vector<UInt8>& data = fork.Entries()[size_t(index)].data;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), stdout) != data.size())
        return Fail("standard output", "cannot be written");
    return 0;
}

int Derez(const Options& o)
{
    if (o.arguments.size() != 1)
        return Usage();
    platform::ResourceFork fork;
    if (OSErr err = ReadResources(o.arguments[0], o.fork, fork); err != noErr)
        return Fail(o.arguments[0], Reason(err, o.fork));
    std::string text = mlrez::RezDecompiler::Decompile(fork);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

} // namespace

// Options may follow the command in any order. --fork can appear anywhere, -o takes the next
// argument, and everything else is kept as a positional argument. A final -o with nothing after it
// is kept as a positional argument too.
int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    std::string command = argv[1];
    Options o;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fork") {
            o.fork = true;
        } else if (a == "-o" && i + 1 < argc) {
            o.output = argv[++i];
        } else {
            o.arguments.push_back(a);
        }
    }
    if (command == "compile")
        return Compile(o);
    if (command == "list")
        return List(o);
    if (command == "dump")
        return Dump(o);
    if (command == "derez")
        return Derez(o);
    return Usage();
}
