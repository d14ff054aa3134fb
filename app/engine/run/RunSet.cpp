/*
 * Gives the engine the set to run, its copy mode and its report setting, each read from the run
 * window at the moment of the call, with fixed answers when there is no run window.
 */
#include "run/RunSet.h"

#include "run/RunWindow.h"
#include "run/TRunWindow.h"
#include "settings/TMirrorlaneFile.h"

namespace {

TMirrorlaneFile& DefaultSet()
{
    // Made once on first use and never freed, so the reference RunSet returns stays valid for the
    // whole process.
    static TMirrorlaneFile* set = [] {
        auto* made = new TMirrorlaneFile;
        made->Init();
        return made;
    }();
    return *set;
}

} // namespace

TMirrorlaneFile& RunSet()
{
    TRunWindow* window = GetRunWindow();
    TMirrorlaneFile* document = window ? window->Document() : nullptr;
    return document ? *document : DefaultSet();
}

SInt16 RunCopyMode()
{
    TRunWindow* window = GetRunWindow();
    return window ? window->CopyMode() : 1;
}

Boolean RunShowReportFirst()
{
    TRunWindow* window = GetRunWindow();
    return window ? window->ShowReportFirst() : false;
}
