// mlfileinfo: the Mac metadata of files on Linux, as Mirrorlane sees it.
//
//   mlfileinfo PATH...                 one block of key=value lines per item, blank line between
//   mlfileinfo --set KEY=VALUE... PATH  changes type, creator, flags, label, locked or comment
//   mlfileinfo --spec VREFNUM DIRID NAME the block of the item a stored specification names
//
// Both go through the same platform calls as the application.
#include "FileInfoPrinter.h"
#include "FileInfoSetter.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

using namespace mlfileinfo;

namespace {

int Usage()
{
    std::cerr << "usage: mlfileinfo PATH...\n"
                 "       mlfileinfo --set [type=T] [creator=C] [flags=HHHH] [label=N] [locked=0|1] [comment=TEXT] PATH...\n"
                 "       mlfileinfo --spec VREFNUM DIRID NAME\n";
    return 2;
}

int Show(const std::vector<std::string>& paths)
{
    int status = 0;
    bool first = true;
    for (const std::string& path : paths) {
        FileFacts facts;
        OSErr err = FileInfoPrinter::Read(path, &facts);
        if (err != 0) {
            std::cerr << "mlfileinfo: " << path << ": error " << err << '\n';
            status = 1;
            continue;
        }
        if (!first)
            std::cout << '\n';
        first = false;
        FileInfoPrinter::Print(facts, std::cout);
    }
    return status;
}

int Set(const std::vector<std::string>& arguments)
{
    Settings settings;
    std::vector<std::string> paths;
    for (const std::string& argument : arguments) {
        bool isSetting = paths.empty() && argument.find('=') != std::string::npos && argument[0] != '/'
            && argument.compare(0, 2, "./") != 0;
        if (!isSetting) {
            paths.push_back(argument);
            continue;
        }
        std::string message;
        if (!FileInfoSetter::Parse(argument, &settings, &message)) {
            std::cerr << "mlfileinfo: " << message << '\n';
            return 2;
        }
    }
    if (paths.empty())
        return Usage();
    int status = 0;
    for (const std::string& path : paths) {
        OSErr err = FileInfoSetter::Apply(path, settings);
        if (err != 0) {
            std::cerr << "mlfileinfo: " << path << ": error " << err << '\n';
            status = 1;
        }
    }
    return status;
}

// The item of a specification (volume reference, folder id, name) as records store it.
int ShowSpec(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3)
        return Usage();
    char* end = nullptr;
    long vRefNum = std::strtol(arguments[0].c_str(), &end, 10);
    bool ok = *end == 0 && vRefNum >= -32768 && vRefNum <= 32767;
    long dirID = std::strtol(arguments[1].c_str(), &end, 10);
    ok = ok && *end == 0 && arguments[2].size() <= 255;
    if (!ok)
        return Usage();
    Str255 name;
    name[0] = UInt8(arguments[2].size());
    std::memcpy(name + 1, arguments[2].data(), arguments[2].size());
    FSSpec spec {};
    FSRef ref;
    UInt8 path[4096];
    OSErr err = FSMakeFSSpec(SInt16(vRefNum), SInt32(dirID), name, &spec);
    if (err == 0)
        err = FSpMakeFSRef(&spec, &ref);
    if (err == 0)
        err = FSRefMakePath(&ref, path, sizeof path);
    if (err != 0) {
        std::cerr << "mlfileinfo: " << vRefNum << " " << dirID << " " << arguments[2] << ": error " << err << '\n';
        return 1;
    }
    return Show({reinterpret_cast<const char*>(path)});
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h")
        return Usage();
    if (arguments[0] == "--set")
        return Set(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (arguments[0] == "--spec")
        return ShowSpec(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    if (arguments[0] == "--")
        arguments.erase(arguments.begin());
    return Show(arguments);
}
