#include "errors/ErrorLog.h"

#include "errors/BusyCursor.h"
#include "errors/TErrorTextFile.h"
#include "objects/ReportResult.h"
#include "report/ReportWindowWait.h"
#include "text/TTextBuffer.h"

TTextBuffer* gErrorBuffer = nullptr;

namespace {

void FreeErrorBuffer()
{
    if (gErrorBuffer) {
        gErrorBuffer->Free();
        gErrorBuffer = nullptr;
    }
}

} // namespace

void StartErrorLog()
{
    FreeErrorBuffer();
    auto* buffer = new TTextBuffer;
    CheckMemError();
    if (!buffer)
        return;
    buffer->Init();
    gErrorBuffer = buffer;
}

void AppendErrorLine(ConstStr255Param line)
{
    if (!gErrorBuffer)
        return;
    gErrorBuffer->AppendString(line);
    gErrorBuffer->AppendReturn();
}

void FinishErrorLog()
{
    if (!gErrorBuffer || gErrorBuffer->Length() == 0) {
        FreeErrorBuffer();
        return;
    }
    auto* file = new TErrorTextFile;
    CheckMemError();
    if (file) {
        file->Init();
        Boolean written = file->WriteToDisk();
        StopBusyCursor();
        if (written)
            ShowReportAndWait(file->fileSpec, false);
        file->Free();
    }
    FreeErrorBuffer();
}
