// The fields of a clock control (hours, minutes, seconds, AM/PM; or day, month and year in the
// order of the desktop's locale), their texts for a date, and where each lies in the control.
#pragma once

#include "platform/Controls.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <vector>

namespace toolbox {

struct ClockField {
    ControlPartCode fPart;
    QString fText;
    QRect fRect;
};

struct ClockLayout {
    std::vector<ClockField> fFields;
    std::vector<std::pair<QRect, QString>> fSeparators;
};

// The field parts of a clock kind, in order.
std::vector<ControlPartCode> ClockParts(SInt16 procID);
bool ClockUsesAmPm();
// The fields of `date` laid out from the left edge of `box`, vertically centred.
ClockLayout LayOutClock(SInt16 procID, const LongDateRec& date, const QRect& box,
    const QFont& font);

} // namespace toolbox
