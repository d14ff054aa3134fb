/*
 * Tracks the mouse in one part of a control while the button is held. The tracker switches to the
 * control's window port for its lifetime. TrackPart highlights the part, calls the action on each
 * poll with the part under the mouse, and returns the part only if the release point still hits
 * it. ReadFlag and FlagData convert a bool to and from one byte of data.
 */
#include "toolbox/controls/ControlTracker.h"

#include "toolbox/controls/ControlDefinition.h"
#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

namespace {

Point ReleasePoint()
{
    // The mouse-up that ended this press comes before any later mouse-down.
    EventRecord up{};
    // Consumes the queued mouse-up only when it is the next mouse event, and converts its global
    // point to local. Otherwise the current mouse position is used.
    if (EventAvail(mUpMask | mDownMask, &up) && up.what == mouseUp
        && GetNextEvent(mUpMask, &up)) {
        Point where = up.where;
        GlobalToLocal(&where);
        return where;
    }
    Point where{};
    GetMouse(&where);
    return where;
}

} // namespace

ControlTracker::ControlTracker(ControlRef control) : fControl(control)
{
    GetPort(&fSavedPort);
    SetPortWindowPort(control->fWindow);
}

ControlTracker::~ControlTracker()
{
    SetPort(fSavedPort);
}

Point ControlTracker::Follow(const std::function<void(Point)>& step)
{
    while (StillDown()) {
        Point where{};
        GetMouse(&where);
        step(where);
        // Stops polling if a step disposed of the control.
        if (!ControlRecord::IsLive(fControl))
            break;
    }
    return ReleasePoint();
}

ControlPartCode ControlTracker::TrackPart(ControlPartCode part, ControlActionUPP action)
{
    ControlRef control = fControl;
    // Remembers the highlighted part so HiliteControl is called only when the part under the mouse
    // changes.
    ControlPartCode shown = part;
    HiliteControl(control, part);
    if (action)
        action(control, part);
    const Point released = Follow([&](Point where) {
        const ControlPartCode now = control->Definition().HitTest(control, where) == part
            ? part : ControlPartCode(kControlNoPart);
        if (now != shown) {
            HiliteControl(control, now);
            shown = now;
        }
        if (action)
            action(control, now);
    });
    // A control disposed during tracking reports no part and is not unhighlighted.
    if (!ControlRecord::IsLive(control))
        return kControlNoPart;
    const ControlPartCode result = control->Definition().HitTest(control, released) == part
        ? part : ControlPartCode(kControlNoPart);
    // The highlight is cleared whether or not the release hit the part.
    HiliteControl(control, kControlNoPart);
    return result;
}

ControlPartCode ControlDefinition::Track(ControlRef control, Point, ControlPartCode part,
    ControlActionUPP action)
{
    ControlTracker tracker(control);
    return tracker.TrackPart(part, action);
}

OSErr ReadFlag(const QByteArray& data, bool* flag)
{
    // Only exactly one byte is accepted; on a size mismatch the flag is left unchanged.
    if (data.size() != 1)
        return errDataSizeMismatch;
    *flag = data[0] != 0;
    return noErr;
}

QByteArray FlagData(bool flag)
{
    return QByteArray(1, flag ? 1 : 0);
}

} // namespace toolbox
