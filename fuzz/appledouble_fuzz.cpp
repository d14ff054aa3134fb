// The AppleDouble and AppleSingle parser on arbitrary bytes: it must refuse or accept without
// reading out of bounds, and whatever it accepts must write out and read back unchanged.
#include "platform/AppleDouble.h"
#include "platform/AppleSingle.h"
#include "platform/Errors.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::AppleDouble::Format format;
    std::vector<platform::AppleDouble::TableEntry> table;
    (void)platform::AppleDouble::ReadTable(data, size, size, format, table);
    (void)platform::AppleDouble::ReadTable(data, size / 2, size, format, table);

    platform::AppleDouble container;
    if (platform::AppleDouble::Parse(data, size, container) != noErr)
        return 0;
    (void)platform::AppleSingle::HoldsOnlyResources(container);
    (void)container.HoldsOtherData();
    std::vector<UInt8> written = container.Serialize();
    platform::AppleDouble again;
    if (platform::AppleDouble::Parse(written.data(), written.size(), again) != noErr)
        __builtin_trap();
    if (again.Entries().size() != container.Entries().size()
        || again.ResourceFork() != container.ResourceFork()
        || again.FinderInfo() != container.FinderInfo())
        __builtin_trap();
    for (const auto& e : container.Entries()) {
        const auto* f = again.FindEntry(e.id);
        // The attribute block may have moved, with its offsets; all other bytes stay.
        if (!f || f->data.size() != e.data.size()
            || (e.id != platform::kAppleFinderInfoEntry && f->data != e.data))
            __builtin_trap();
    }
    return 0;
}
