// The application's 'vers' resource 1: its short version string, release stage and region.
#pragma once

#include "platform/Types.h"

// The length-prefixed string that follows the resource's 6-byte header; "?.?" when the
// resource is missing.
void ApplicationVersionString(StringPtr version);
// The stage byte is 0x80 (final); true when the resource is missing.
Boolean IsFinalRelease();
// The region code is 15 / 14; true when the resource is missing.
Boolean IsVersionRegion15();
Boolean IsVersionRegion14();
