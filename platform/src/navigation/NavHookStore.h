// Where the Navigation Services calls find the test hook (platform/NavigationTesting.h).
#pragma once

#include "platform/NavigationTesting.h"

namespace navigation {

const toolbox::testing::NavDialogHook& InstalledHook();

} // namespace navigation
