// Turns the bytes of a resource with a structured layout back into the statements of its body.
// A decoder gives false when the bytes do not follow the layout; the decompiler then checks
// every decoded body by compiling it again, and falls back to raw bytes when it differs.
#pragma once

#include "platform/Types.h"

#include <string>
#include <vector>

namespace mlrez {

bool DecodeStructured(ResType type, const std::vector<unsigned char>& data, std::string& body);

} // namespace mlrez
