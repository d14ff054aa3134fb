#include "run/TRunRecords.h"

namespace {

TRunRecords gNoRecords;
TRunRecords* gRecords = &gNoRecords;

} // namespace

TRunRecords& RunRecords()
{
    return *gRecords;
}

void SetRunRecords(TRunRecords* records)
{
    gRecords = records ? records : &gNoRecords;
}
