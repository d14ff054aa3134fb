// The resource-file parser on arbitrary bytes: it must refuse or accept without reading out of
// bounds, and whatever it accepts must write out and read back as the same resources.
#include "platform/Errors.h"
#include "platform/ResourceFork.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::ResourceFork fork;
    if (platform::ResourceFork::Parse(data, size, fork) != noErr)
        return 0;
    std::vector<UInt8> written;
    if (fork.Serialize(written) != noErr)
        return 0;
    platform::ResourceFork again;
    if (platform::ResourceFork::Parse(written.data(), written.size(), again) != noErr)
        __builtin_trap();
    if (again.Entries().size() != fork.Entries().size())
        __builtin_trap();
    for (size_t i = 0; i < fork.Entries().size(); ++i) {
        // Written grouped by type: find each resource by its place among its type's resources.
        const platform::ResourceEntry& a = fork.Entries()[i];
        bool found = false;
        for (const platform::ResourceEntry& b : again.Entries()) {
            if (b.type == a.type && b.id == a.id && b.data == a.data && b.name == a.name
                && b.hasName == a.hasName && b.attributes == a.attributes)
                found = true;
        }
        if (!found)
            __builtin_trap();
    }
    return 0;
}
