// Strings from the application's 'STR#' string lists, addressed by resource id and 1-based
// index.
#pragma once

#include "platform/Types.h"

// Fetches string index of list listId into destination and returns destination. A missing list
// or index gives the empty string; the Resource Manager's result is reported.
StringPtr GetIndexedString(SInt16 listId, SInt16 index, StringPtr destination);

// The number of strings in list listId: its 16-bit count, or 0 when the list does not exist or
// is too short to hold a count. The Resource Manager's result is reported.
SInt16 CountIndexedStrings(SInt16 listId);
