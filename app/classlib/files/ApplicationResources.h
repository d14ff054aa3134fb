// Reading the application's own resources: its string lists, explanations and version
// resources are looked up in the application's resource file only, never in the documents'
// resource files that may be open above it in the chain.
#pragma once

#include "platform/Types.h"

// A copy of the application's resource of that type and id, owned by the caller; null when the
// application has no such resource (or no resource file). The resource file that was current
// stays current.
Handle CopyAppResource(ResType type, SInt16 id);

// Item index (from 1) of the application's string list listId; the empty string when the list
// or the item does not exist. Returns destination.
StringPtr GetAppIndString(SInt16 listId, SInt16 index, StringPtr destination);

// Copies a length-prefixed string out of a block of size bytes, never reading past its end: a
// length byte that claims more than the block holds gives only the bytes that are there. An
// empty block gives the empty string.
void CopyStringFromBlock(const void* block, Size size, StringPtr destination);
