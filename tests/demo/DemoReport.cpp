/*
 * Writes report lines to standard output only after EnableReport(true); the flag starts off, so
 * reporting does nothing until then.
 */
#include "DemoReport.h"

#include <cstdio>

namespace demo {
namespace {

bool gReportEnabled = false;

} // namespace

void EnableReport(bool enabled)
{
    gReportEnabled = enabled;
}

void Report(const std::string& line)
{
    if (!gReportEnabled)
        return;
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // Flushed after each line so that a reader of the pipe sees every line at once.
    std::fflush(stdout);
}

} // namespace demo
