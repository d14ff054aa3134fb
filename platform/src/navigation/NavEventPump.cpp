#include "NavEventPump.h"

#include "platform/Events.h"

#include <algorithm>
#include <vector>

namespace navigation {

namespace {

constexpr int kPumpIntervalMs = 50;

} // namespace

NavEventPump::NavEventPump(NavEventUPP routine, void* callBackUD)
    : fRoutine(routine)
    , fCallBackUD(callBackUD)
{
    if (!fRoutine)
        return;
    PassUpdates();
    fTimer.setInterval(kPumpIntervalMs);
    QObject::connect(&fTimer, &QTimer::timeout, [this] { PassUpdates(); });
    fTimer.start();
}

void NavEventPump::PassUpdates()
{
    // A window stays in need of an update until its routine redraws it; each window is passed
    // once a round, so that a routine that leaves one alone does not keep the pump here.
    std::vector<unsigned long> passed;
    EventRecord event{};
    while (fRoutine && GetNextEvent(updateMask, &event)) {
        if (std::find(passed.begin(), passed.end(), event.message) != passed.end())
            break;
        passed.push_back(event.message);
        NavCBRec params{};
        params.eventData.eventDataParms.event = &event;
        fRoutine(kNavCBEvent, &params, fCallBackUD);
    }
}

} // namespace navigation
