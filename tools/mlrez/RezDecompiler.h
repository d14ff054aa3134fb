// Writes the resources of a fork as source that the compiler turns back into the same
// resources: types, ids, names, attributes and data.
#pragma once

#include "platform/ResourceFork.h"

#include <string>

namespace mlrez {

class RezDecompiler {
public:
    static std::string Decompile(const platform::ResourceFork& fork);
    static std::string DecompileResource(const platform::ResourceEntry& resource);

private:
    static std::string Header(const platform::ResourceEntry& resource, bool raw);
    static std::string RawBody(const std::vector<unsigned char>& data);
    static bool CompilesTo(const std::string& text, const platform::ResourceEntry& resource);
};

} // namespace mlrez
