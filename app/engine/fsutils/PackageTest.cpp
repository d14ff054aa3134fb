/*
 * Decides whether an item is a package from the extension of its POSIX path and, for most
 * extensions, from whether it is a folder. The path and the node flags come from FSRef calls.
 * Extension takes the text after the last dot of the path's last component.
 */
#include "fsutils/PackageTest.h"

#include "errors/LastError.h"
#include "platform/Errors.h"
#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <string>
#include <string_view>

namespace {

// Folder extensions the desktop treats as a single item: programs, plug-ins, installers and
// document packages.
constexpr std::array<std::string_view, 30> kPackageExtensions = {"app", "appex", "bundle",
    "component", "docset", "framework", "kext", "key", "logicx", "mdimporter", "mpkg", "numbers",
    "pages", "photoslibrary", "pkg", "playground", "plugin", "prefpane", "qlgenerator", "rtfd",
    "saver", "scptd", "sparsebundle", "systemextension", "wdgt", "xcarchive", "xcodeproj",
    "xcworkspace", "xpc", "band"};
constexpr std::array<std::string_view, 3> kAlwaysPackages = {"bundle", "framework", "pkg"};

std::string Extension(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    // No dot, a dot only in a folder part, or a trailing dot means no extension: both "/A.b/file"
    // and "/A/file." give "".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 1 == path.size())
        return {};
    // A dot at the start of the last component marks a hidden name, so "/A/.app" gives "" rather
    // than "app".
    if (dot == (slash == std::string::npos ? 0 : slash + 1))
        return {};  // a hidden name, not an extension
    return path.substr(dot + 1);
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

bool IsPackage(const FSSpec& item)
{
    FSRef ref;
    gLastError = FSpMakeFSRef(&item, &ref);
    if (gLastError != noErr)
        return false;
    UInt8 buffer[PATH_MAX];
    Boolean folder = false;
    FSCatalogInfo info {};
    // FSRefMakePath returns an OSStatus, which is narrowed to OSErr for gLastError. The catalog
    // read runs only once the path has succeeded.
    gLastError = OSErr(FSRefMakePath(&ref, buffer, sizeof buffer));
    if (gLastError == noErr)
        gLastError = FSGetCatalogInfo(&ref, kFSCatInfoNodeFlags, &info, nullptr, nullptr, nullptr);
    if (gLastError != noErr)
        return false;
    folder = info.nodeFlags & kFSNodeIsDirectoryMask;
    std::string extension = Extension(reinterpret_cast<const char*>(buffer));
    // This list is compared before lowering, so case matters here: "Bundle" passes only through
    // the second list, and only for a folder.
    if (std::find(kAlwaysPackages.begin(), kAlwaysPackages.end(), extension) != kAlwaysPackages.end())
        return true;
    std::string lowered = Lowered(extension);
    return folder && std::find(kPackageExtensions.begin(), kPackageExtensions.end(), lowered) != kPackageExtensions.end();
}
