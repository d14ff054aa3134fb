#include "errors/TErrorTextFile.h"

#include "errors/CheckError.h"
#include "errors/ErrorLog.h"
#include "errors/ErrorText.h"
#include "errors/RunErrorHooks.h"
#include "files/ApplicationResources.h"
#include "files/FileNames.h"
#include "files/SystemFolders.h"
#include "platform/DateStrings.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/TextUtils.h"
#include "text/TTextBuffer.h"

#include <cstring>

void TErrorTextFile::Init()
{
    // The report file's creator, type and folder; only the name differs.
    TReportTextFile::Init();
    if (fileSpec.parID == 0)
        return;

    UInt32 now = 0;
    GetDateTime(&now);
    const unsigned char space[2] = {1, ' '};
    Str255 name;
    Str255 part;
    GetAppIndString(kErrorLogTextsListId, kErrorLogNameItem, name);
    AppendText(name, space);
    DateString(now, shortDate, part);
    AppendText(name, part);
    AppendText(name, space);
    TimeString(now, false, part);
    AppendText(name, part);
    MakeLegalFileName(name);
    std::memcpy(fileSpec.name, name, size_t(name[0]) + 1);
}

Boolean TErrorTextFile::WriteToDisk()
{
    if (!TFile::WriteToDisk())
        return false;
    if (gErrorBuffer)
        WriteHandle(gErrorBuffer->TextHandle());
    return true;
}
