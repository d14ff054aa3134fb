// The Scrap Manager on the desktop's clipboard. The current scrap is the clipboard: 'TEXT'
// (UTF-8 text, as the layer's strings are) and 'utxt' (UTF-16 in host order) are its plain
// text; every other flavour travels as a private MIME type that only Mirrorlane reads.
#pragma once

#include "platform/Types.h"

using ScrapRef = struct OpaqueScrapRef*;
using ScrapFlavorType = FourCharCode;
using ScrapFlavorFlags = UInt32;

enum : ScrapFlavorType {
    kScrapFlavorTypeText = 0x54455854,         // 'TEXT'
    kScrapFlavorTypeUnicode = 0x75747874,      // 'utxt'
    kScrapFlavorTypeTextStyle = 0x7374796C,    // 'styl'
};

enum : ScrapFlavorFlags {
    kScrapFlavorMaskNone = 0,
    kScrapFlavorMaskSenderOnly = 1u << 0,
    kScrapFlavorMaskTranslated = 1u << 1,
};

// The current scrap; the reference stays good until the clipboard changes or is cleared.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// Empties the clipboard and makes a new current scrap.
OSStatus ClearCurrentScrap();
// Adds a flavour to the scrap; scrapFlavorFlagsMismatchErr when it is no longer current (the
// clipboard changed since).
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flags,
    Size flavorSize, const void* flavorData);
// scrapFlavorNotFoundErr when the scrap has no such flavour.
OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType,
    ScrapFlavorFlags* flavorFlags);
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// Copies at most *byteCount bytes and sets *byteCount to the number copied.
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount,
    void* destination);
