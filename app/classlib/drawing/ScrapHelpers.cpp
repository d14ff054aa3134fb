#include "drawing/ScrapHelpers.h"

#include "errors/CheckError.h"
#include "platform/Errors.h"
#include "platform/Scrap.h"

namespace {

// The Scrap Manager's answer for a flavour the scrap does not hold (noTypeErr): an answer, not
// an error to report.
constexpr OSStatus kFlavorNotInScrap = -102;

} // namespace

void ClearScrap()
{
    CheckResult(OSErr(ClearCurrentScrap()));
}

Boolean ScrapHasFlavor(OSType flavor)
{
    ScrapRef scrap = nullptr;
    if (CheckResult(OSErr(GetCurrentScrap(&scrap))) != noErr)
        return false;
    ScrapFlavorFlags flags = 0;
    OSStatus result = GetScrapFlavorFlags(scrap, flavor, &flags);
    if (result == kFlavorNotInScrap)
        return false;
    return CheckResult(OSErr(result)) == noErr;
}
