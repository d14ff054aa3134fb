/*
 * Keeps one process-wide dialog hook in a function-local static. Tests replace it with
 * SetNavDialogHook, and the navigation code reads it through InstalledHook.
 */
#include "NavHookStore.h"

namespace {

toolbox::testing::NavDialogHook& HookSlot()
{
    static toolbox::testing::NavDialogHook hook;
    return hook;
}

} // namespace

namespace toolbox::testing {

void SetNavDialogHook(NavDialogHook hook)
{
    HookSlot() = std::move(hook);
}

} // namespace toolbox::testing

namespace navigation {

const toolbox::testing::NavDialogHook& InstalledHook()
{
    return HookSlot();
}

} // namespace navigation
