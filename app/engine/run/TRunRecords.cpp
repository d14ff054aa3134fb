/*
 * Holds the installed run records; null resets them to the static TLogsRunRecords, so RunRecords
 * always has a target.
 */
#include "run/TRunRecords.h"

#include "run/TLogsRunRecords.h"

namespace {

TLogsRunRecords gLogsRecords;
TRunRecords* gRecords = &gLogsRecords;

} // namespace

TRunRecords& RunRecords()
{
    return *gRecords;
}

void SetRunRecords(TRunRecords* records)
{
    gRecords = records ? records : &gLogsRecords;
}
