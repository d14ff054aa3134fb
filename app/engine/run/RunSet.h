// The set being run, reached through the run window.
#pragma once

#include "platform/Types.h"

class TMirrorlaneFile;

// The run window's document; a set with every default when there is no run window, so that the
// engine's tests of settings never meet a null set.
TMirrorlaneFile& RunSet();
// The run window's copy mode (1 to 4) at this moment; 1 without a window.
SInt16 RunCopyMode();
Boolean RunShowReportFirst();
