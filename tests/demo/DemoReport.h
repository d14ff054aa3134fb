// Where the demonstration's report lines go: standard output, line by line and flushed at once,
// when the program was started with --report; nowhere otherwise. The X tests read these lines
// to learn where things are and what the program received.
#pragma once

#include <string>

namespace demo {

void EnableReport(bool enabled);
void Report(const std::string& line);

} // namespace demo
