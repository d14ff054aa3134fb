#include "report/TReportTextBuffer.h"

#include <algorithm>
#include <cstring>

void TReportTextBuffer::Init()
{
    TTextBufferDumpableToTempFile::Init();
    SetSpillThreshold(0);
}

void TReportTextBuffer::AppendString(ConstStr255Param s)
{
    Str255 clean;
    std::memcpy(clean, s, size_t(s[0]) + 1);
    std::replace_if(clean + 1, clean + 1 + clean[0], [](UInt8 c) { return c <= 31; }, UInt8(' '));
    TTextBufferDumpableToTempFile::AppendString(clean);
}
