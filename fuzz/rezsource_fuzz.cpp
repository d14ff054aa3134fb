// The mlrez source compiler on arbitrary text: it must compile or give an error without
// crashing, and whatever it compiles must decompile to source that compiles to the same
// resources.
#include "RezCompiler.h"
#include "RezDecompiler.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string source(reinterpret_cast<const char*>(data), size);
    platform::ResourceFork fork;
    std::string error;
    // Files are never read: the text is untrusted.
    if (!mlrez::RezCompiler::Compile(source, "fuzz", ".", false, fork, error))
        return 0;
    std::string text = mlrez::RezDecompiler::Decompile(fork);
    platform::ResourceFork again;
    if (!mlrez::RezCompiler::Compile(text, "derez", ".", false, again, error))
        __builtin_trap();
    if (again.Entries().size() != fork.Entries().size())
        __builtin_trap();
    for (size_t i = 0; i < fork.Entries().size(); ++i) {
        const auto& a = fork.Entries()[i];
        const auto& b = again.Entries()[i];
        if (a.type != b.type || a.id != b.id || a.data != b.data || a.name != b.name
            || a.hasName != b.hasName || a.attributes != b.attributes)
            __builtin_trap();
    }
    return 0;
}
