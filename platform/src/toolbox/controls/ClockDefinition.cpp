/*
 * Keeps a clock's date in fDate and edits it one field at a time. Draw and HitTest each lay the
 * fields out afresh with LayOutClock. Key steps or types into the focused field, or into the first
 * field when none has focus. SetField writes the value and Normalize rebuilds the record from it.
 * fTyped and fTypedPart gather the digits typed into one field, and a step resets them. Idle
 * replaces fDate with the current time only while the live flag is set and the time of day has
 * changed.
 */
#include "toolbox/controls/ClockDefinition.h"

#include "toolbox/controls/ClockLayout.h"
#include "toolbox/controls/ControlList.h"
#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"
#include "toolbox/controls/ControlTracker.h"
#include "toolbox/windows/WindowRecord.h"

#include <QDate>

#include <algorithm>
#include <cstring>

namespace toolbox {

namespace {

bool IsTime(SInt16 procID)
{
    return procID == kControlClockTimeProc || procID == kControlClockTimeSecondsProc;
}

LongDateRec Now()
{
    UInt32 secs = 0;
    GetDateTime(&secs);
    // LongSecondsToDate takes a LongDateTime, so the UInt32 count from GetDateTime is widened
    // first.
    const LongDateTime now = secs;
    LongDateRec d{};
    LongSecondsToDate(&now, &d);
    return d;
}

// The days of the month; 31 for a date outside the calendar's range.
int DaysIn(int year, int month)
{
    // An invalid QDate, such as one in month 13, reports 0 days, so 31 is used instead.
    const int days = QDate(year, month, 1).daysInMonth();
    return days > 0 ? days : 31;
}

QRect TextBox(ControlRef control)
{
    // Keeps the field text 4 pixels in from each side of the frame.
    return ControlRect(control).adjusted(4, 0, -4, 0);
}

} // namespace

void ClockDefinition::Initialize(ControlRef control)
{
    fDate = Now();
    // The initial value holds the flags; the range does not limit them.
    control->fMinimum = 0;
    // The value is a flag set, so the maximum is raised to it and the flags are never clamped by
    // the range. For example, a value holding the live and display-only bits becomes its own
    // maximum. A negative value gives a maximum of 0.
    control->fMaximum = std::max<SInt32>(control->fValue, 0);
}

bool ClockDefinition::DisplayOnly(ControlRef control) const
{
    return control->fValue & kControlClockIsDisplayOnly;
}

ControlPartCode ClockDefinition::FocusedPart(ControlRef control) const
{
    // A window with no control list, or a focus on another control, means no field has focus.
    const ControlList* list = ControlList::Of(control->fWindow, false);
    if (!list || list->fFocus != control)
        return kControlNoPart;
    return list->fFocusPart;
}

void ClockDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionFrame frame;
    painter.Prepare(frame, ControlRect(control), false);
    frame.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    QPainter& p = painter.Painter();
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p);
    const ClockLayout layout = LayOutClock(control->fProcID, fDate, TextBox(control),
        painter.Font());
    // Field and separator text uses the disabled text colour when the control is not enabled.
    const bool enabled = frame.state & QStyle::State_Enabled;
    const QColor ink = frame.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
        QPalette::Text);
    // The focused field is highlighted only while the window is highlighted. Otherwise part 0
    // matches no field.
    const ControlPartCode focused = control->fWindow->fHilited ? FocusedPart(control) : 0;
    for (const auto& [rect, text] : layout.fSeparators) {
        p.setPen(ink);
        p.drawText(rect, Qt::AlignCenter, text);
    }
    for (const ClockField& field : layout.fFields) {
        if (field.fPart == focused) {
            p.fillRect(field.fRect, frame.palette.color(QPalette::Highlight));
            p.setPen(frame.palette.color(QPalette::HighlightedText));
        } else {
            p.setPen(ink);
        }
        p.drawText(field.fRect, Qt::AlignCenter, field.fText);
    }
    painter.Touch(frame.rect);
}

ControlPartCode ClockDefinition::HitTest(ControlRef control, Point where)
{
    if (!PtInRect(where, &control->fBounds))
        return kControlNoPart;
    const ClockLayout layout = LayOutClock(control->fProcID, fDate, TextBox(control),
        ControlFont(control));
    // Only the horizontal position is tested, and both ends of the field are included. A point in
    // a separator or past the last field falls through to the whole-clock part.
    for (const ClockField& field : layout.fFields)
        if (where.h >= field.fRect.left() && where.h <= field.fRect.right())
            return field.fPart;
    return kControlClockPart;
}

ControlPartCode ClockDefinition::Track(ControlRef control, Point, ControlPartCode part,
    ControlActionUPP)
{
    if (DisplayOnly(control))
        return kControlNoPart;
    ControlTracker tracker(control);
    // The no-op callback just waits out the drag. The control may be gone afterwards, which is why
    // liveness is checked next.
    tracker.Follow([](Point) {});
    if (!ControlRecord::IsLive(control))
        return kControlNoPart;
    // A click on the frame outside every field focuses the first field.
    if (part == kControlClockPart)
        part = ClockParts(control->fProcID).front();
    SetKeyboardFocus(control->fWindow, control, part);
    return part;
}

ControlPartCode ClockDefinition::NextFocusPart(ControlRef control, ControlPartCode current,
    bool forward)
{
    if (DisplayOnly(control))
        return kControlFocusNoPart;
    std::vector<ControlPartCode> parts = ClockParts(control->fProcID);
    // Reversing the list makes the same search serve both directions.
    if (!forward)
        std::reverse(parts.begin(), parts.end());
    if (current == kControlFocusNoPart)
        return parts.front();
    auto at = std::find(parts.begin(), parts.end(), current);
    // A part not in the list, or the last one in this direction, moves focus out of the control.
    // For example, in a clock with seconds, forward from seconds gives no part.
    if (at == parts.end() || ++at == parts.end())
        return kControlFocusNoPart;
    return *at;
}

ControlPartCode ClockDefinition::Key(ControlRef control, SInt16 keyCode, SInt16 charCode,
    EventModifiers)
{
    if (DisplayOnly(control))
        return kControlNoPart;
    // Keys reach the first field when none has focus.
    ControlPartCode part = FocusedPart(control);
    if (part == kControlNoPart)
        part = ClockParts(control->fProcID).front();
    if (keyCode == kVK_UpArrow || keyCode == kVK_DownArrow) {
        Step(control, part, keyCode == kVK_UpArrow ? 1 : -1);
    } else if (keyCode == kVK_LeftArrow || keyCode == kVK_RightArrow) {
        const ControlPartCode next = NextFocusPart(control, part, keyCode == kVK_RightArrow);
        // Moving past the end keeps the current focus and reports no part.
        if (next == kControlFocusNoPart)
            return kControlNoPart;
        SetKeyboardFocus(control->fWindow, control, next);
        return next;
    } else if (charCode >= '0' && charCode <= '9') {
        Type(control, part, charCode - '0');
    } else {
        return kControlNoPart;
    }
    // Only steps and typed digits reach this point. Focus moves return earlier, because
    // SetKeyboardFocus handles their drawing.
    Draw1Control(control);
    return part;
}

std::pair<int, int> ClockDefinition::FieldRange(ControlRef control, ControlPartCode part) const
{
    if (IsTime(control->fProcID)) {
        switch (part) {
        // In a time clock, the hour runs over 24 hours and AM/PM is 0 or 1. The default case
        // covers both minutes and seconds.
        case kControlClockHourDayPart: return {0, 23};
        case kControlClockAMPMPart: return {0, 1};
        default: return {0, 59};
        }
    }
    switch (part) {
    case kControlClockHourDayPart:
        // The day's upper bound follows the month currently in fDate, for example 29 for February
        // 2024.
        return {1, DaysIn(fDate.year, fDate.month)};
    case kControlClockMinuteMonthPart: return {1, 12};
    default: return {1904, 9999};
    }
}

int ClockDefinition::FieldValue(ControlRef control, ControlPartCode part) const
{
    const bool time = IsTime(control->fProcID);
    switch (part) {
    case kControlClockHourDayPart: return time ? fDate.hour : fDate.day;
    case kControlClockMinuteMonthPart: return time ? fDate.minute : fDate.month;
    case kControlClockSecondYearPart: return time ? fDate.second : fDate.year;
    // The AM/PM part reads 1 for any hour from 12 on.
    default: return fDate.hour >= 12 ? 1 : 0;
    }
}

void ClockDefinition::SetField(ControlRef control, ControlPartCode part, int value)
{
    const bool time = IsTime(control->fProcID);
    switch (part) {
    case kControlClockHourDayPart: (time ? fDate.hour : fDate.day) = SInt16(value); break;
    case kControlClockMinuteMonthPart: (time ? fDate.minute : fDate.month) = SInt16(value); break;
    case kControlClockSecondYearPart: (time ? fDate.second : fDate.year) = SInt16(value); break;
    // The hour within the half-day is kept and only the half changes. For example, hour 15 with
    // value 0 gives 3, and with value 1 gives 15.
    default: fDate.hour = SInt16(fDate.hour % 12 + (value ? 12 : 0)); break;
    }
    Normalize();
}

void ClockDefinition::Step(ControlRef control, ControlPartCode part, int delta)
{
    // Clears typing, so a digit after a step starts a new number.
    fTypedPart = kControlNoPart;
    const auto [low, high] = FieldRange(control, part);
    int value = FieldValue(control, part) + delta;
    // Wraps at either end. For example, minute 59 plus 1 gives 0, and day 1 minus 1 gives the
    // month's last day.
    if (value > high)
        value = low;
    if (value < low)
        value = high;
    SetField(control, part, value);
}

void ClockDefinition::Type(ControlRef control, ControlPartCode part, int digit)
{
    if (part == kControlClockAMPMPart)
        return;
    const auto [low, high] = FieldRange(control, part);
    // Digits typed into the same field build one number. For example, typing 1 then 2 into the
    // month gives 12, and a further 3 makes 123, which is over 12 and so restarts at 3.
    int typed = fTypedPart == part ? fTyped * 10 + digit : digit;
    if (typed > high)
        typed = digit;
    fTyped = typed;
    fTypedPart = part;
    // With a 12-hour locale, the typed hour stays in the current half of the day. For example,
    // typing 4 at hour 15 gives 16, and typing 12 in the morning gives 0.
    if (IsTime(control->fProcID) && part == kControlClockHourDayPart && ClockUsesAmPm())
        typed = typed % 12 + (fDate.hour >= 12 ? 12 : 0);
    // A number below the range, such as a leading 0 in the month, is kept in fTyped but not
    // applied. Typing 0 then 9 therefore sets 9.
    if (typed >= low)
        SetField(control, part, typed);
}

void ClockDefinition::Normalize()
{
    // The month is clamped first so the day's bound uses a valid month. For example, day 31 in
    // February 2023 becomes 28.
    fDate.month = SInt16(std::clamp<int>(fDate.month, 1, 12));
    fDate.day = SInt16(std::clamp(int(fDate.day), 1, DaysIn(fDate.year, fDate.month)));
    LongDateTime secs = 0;
    // Converting to seconds and back rebuilds the whole record from its date and time fields.
    LongDateToSeconds(&fDate, &secs);
    LongSecondsToDate(&secs, &fDate);
}

bool ClockDefinition::Idle(ControlRef control)
{
    // Only a clock whose value has the live flag follows the time.
    if (!(control->fValue & kControlClockIsLive))
        return false;
    const LongDateRec now = Now();
    // Only the time of day is compared, so the clock is redrawn once per second at most.
    if (now.second == fDate.second && now.minute == fDate.minute && now.hour == fDate.hour)
        return false;
    fDate = now;
    return true;
}

OSErr ClockDefinition::SetData(ControlRef, ResType tag, const QByteArray& data)
{
    if (tag != kControlClockLongDateTag)
        return errDataNotSupported;
    // Only a whole LongDateRec is accepted.
    if (data.size() != sizeof(LongDateRec))
        return errDataSizeMismatch;
    std::memcpy(&fDate, data.constData(), sizeof(fDate));
    // Incoming dates are clamped and rebuilt like edited ones.
    Normalize();
    return noErr;
}

OSErr ClockDefinition::GetData(ControlRef, ResType tag, QByteArray* data)
{
    if (tag != kControlClockLongDateTag)
        return errDataNotSupported;
    *data = QByteArray(reinterpret_cast<const char*>(&fDate), sizeof(fDate));
    return noErr;
}

} // namespace toolbox
