// The Scrap Manager calls over ScrapBoard.
#include "platform/Errors.h"
#include "platform/Scrap.h"

#include "scrap/ScrapBoard.h"

#include <algorithm>
#include <cstring>

using scrap::ScrapBoard;

OSStatus GetCurrentScrap(ScrapRef* scrap)
{
    if (!scrap)
        return paramErr;
    *scrap = ScrapBoard::Shared().Current();
    return noErr;
}

OSStatus ClearCurrentScrap()
{
    ScrapBoard::Shared().Clear();
    return noErr;
}

OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags,
    Size flavorSize, const void* flavorData)
{
    // A negative size, or a positive size with no data, is rejected before the scrap is checked.
    if (flavorSize < 0 || (flavorSize > 0 && !flavorData))
        return paramErr;
    // A ref taken before the clipboard was cleared or changed by someone else no longer matches
    // the generation, and the write is refused.
    if (!ScrapBoard::Shared().IsCurrent(scrap))
        return scrapFlavorFlagsMismatchErr;
    const QByteArray data(static_cast<const char*>(flavorData), qsizetype(flavorSize));
    // Put fails only when there is no clipboard.
    return ScrapBoard::Shared().Put(flavorType, data) ? noErr : noScrapErr;
}

OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType,
    ScrapFlavorFlags* flavorFlags)
{
    if (!flavorFlags)
        return paramErr;
    // Only the flavour's presence is checked; the flags reported are always none.
    if (!ScrapBoard::Shared().IsCurrent(scrap) || !ScrapBoard::Shared().Get(flavorType))
        return scrapFlavorNotFoundErr;
    *flavorFlags = kScrapFlavorMaskNone;
    return noErr;
}

OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount)
{
    if (!byteCount)
        return paramErr;
    const auto data = ScrapBoard::Shared().IsCurrent(scrap)
        ? ScrapBoard::Shared().Get(flavorType) : std::nullopt;
    if (!data)
        return scrapFlavorNotFoundErr;
    *byteCount = Size(data->size());
    return noErr;
}

OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
    void* destination)
{
    // *byteCount is the buffer capacity on entry and the number of bytes copied on return. With
    // capacity 4 and a 10-byte flavour, 4 bytes are copied, *byteCount becomes 4 and the result is
    // still noErr. When the flavour is not found it is set to 0.
    if (!byteCount || *byteCount < 0 || (*byteCount > 0 && !destination))
        return paramErr;
    const auto data = ScrapBoard::Shared().IsCurrent(scrap)
        ? ScrapBoard::Shared().Get(flavorType) : std::nullopt;
    if (!data) {
        *byteCount = 0;
        return scrapFlavorNotFoundErr;
    }
    const Size n = std::min<Size>(*byteCount, Size(data->size()));
    if (n > 0)
        std::memcpy(destination, data->constData(), size_t(n));
    *byteCount = n;
    return noErr;
}
