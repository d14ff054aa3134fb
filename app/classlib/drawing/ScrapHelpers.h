// The scrap (the desktop's clipboard): emptying it and asking whether it holds a flavour.
// Built on the platform's Scrap Manager (platform/Scrap.h).
#pragma once

#include "platform/Types.h"

void ClearScrap();
// Whether the current scrap has the flavour (its flags are read; errors go to CheckError).
Boolean ScrapHasFlavor(OSType flavor);
