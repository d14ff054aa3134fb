// Compiles resource source text (the format is described in docs/resources.md) into the
// resources of a resource fork.
#pragma once

#include "platform/ResourceFork.h"

#include <string>
#include <vector>

namespace mlrez {

class RezCompiler {
public:
    // Compiles one source and adds its resources to `fork`. `sourceName` begins every error
    // ("NAME:LINE: reason"); files the source names are read from `baseDir`, and only when
    // `allowFiles`. A type and id already in the fork is an error.
    static bool Compile(const std::string& source, const std::string& sourceName,
        const std::string& baseDir, bool allowFiles, platform::ResourceFork& fork,
        std::string& error);
    // Compiles source files in order into one fork.
    static bool CompileFiles(const std::vector<std::string>& paths, platform::ResourceFork& fork,
        std::string& error);
};

} // namespace mlrez
