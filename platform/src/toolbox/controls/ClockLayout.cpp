/*
 * Turns a clock kind and a date into field texts and the rectangles they occupy. ClockParts sets
 * the field order. Time and month-year clocks have a fixed order, with an AM/PM field added when
 * the locale's short time format uses one. Other clocks follow the locale's short date format.
 * LayOutClock walks the parts from left to right, putting a separator before every field except
 * the first. Each field is sized by its widest possible text, so its width does not change with
 * its value.
 */
#include "toolbox/controls/ClockLayout.h"

#include <QFontMetrics>
#include <QLocale>

#include <algorithm>

namespace toolbox {

namespace {

bool IsTime(SInt16 procID)
{
    return procID == kControlClockTimeProc || procID == kControlClockTimeSecondsProc;
}

// The order of day, month and year in the locale's short date format.
std::vector<ControlPartCode> DateOrder()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Each part is keyed by where its letter first appears. For example, "dd.MM.yyyy" gives day 0,
    // month 3 and year 6, so the order is day, month, year.
    std::vector<std::pair<qsizetype, ControlPartCode>> found{
        {format.indexOf('d'), kControlClockHourDayPart},
        {format.indexOf('M'), kControlClockMinuteMonthPart},
        {format.indexOf('y'), kControlClockSecondYearPart}};
    for (auto& f : found)
        if (f.first < 0)
            f.first = 1000 + f.second;
    std::sort(found.begin(), found.end());
    std::vector<ControlPartCode> order;
    for (const auto& f : found)
        order.push_back(f.second);
    return order;
}

QString DateSeparator()
{
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (QChar c : format)
        if (!c.isLetter())
            return QString(c);
    return QStringLiteral("/");
}

QString FieldText(SInt16 procID, ControlPartCode part, const LongDateRec& d)
{
    // Pads to two digits, for example 7 becomes "07".
    auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (IsTime(procID)) {
        switch (part) {
        case kControlClockHourDayPart: {
            int hour = d.hour;
            if (ClockUsesAmPm())
                hour = hour % 12 == 0 ? 12 : hour % 12;
            return twoDigits(hour);
        }
        case kControlClockMinuteMonthPart: return twoDigits(d.minute);
        case kControlClockSecondYearPart: return twoDigits(d.second);
        default: return d.hour >= 12 ? QLocale().pmText() : QLocale().amText();
        }
    }
    switch (part) {
    case kControlClockHourDayPart: return twoDigits(d.day);
    case kControlClockMinuteMonthPart: return twoDigits(d.month);
    // The year is zero-padded to four digits.
    default: return QStringLiteral("%1").arg(int(d.year), 4, 10, QLatin1Char('0'));
    }
}

QString WidestText(SInt16 procID, ControlPartCode part)
{
    if (IsTime(procID) && part == kControlClockAMPMPart) {
        const QString am = QLocale().amText();
        const QString pm = QLocale().pmText();
        // The longer of the locale's AM and PM texts by character count, with AM on a tie.
        return am.size() >= pm.size() ? am : pm;
    }
    if (!IsTime(procID) && part == kControlClockSecondYearPart)
        return QStringLiteral("0000");
    return QStringLiteral("00");
}

} // namespace

bool ClockUsesAmPm()
{
    // Matches "ap" and "AP" alike, the forms Qt's time format uses for a 12-hour clock.
    return QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1String("ap"),
        Qt::CaseInsensitive);
}

std::vector<ControlPartCode> ClockParts(SInt16 procID)
{
    switch (procID) {
    case kControlClockTimeProc:
    case kControlClockTimeSecondsProc: {
        std::vector<ControlPartCode> parts{kControlClockHourDayPart, kControlClockMinuteMonthPart};
        // Seconds come after minutes, and AM/PM is always last.
        if (procID == kControlClockTimeSecondsProc)
            parts.push_back(kControlClockSecondYearPart);
        if (ClockUsesAmPm())
            parts.push_back(kControlClockAMPMPart);
        return parts;
    }
    case kControlClockMonthYearProc:
        return {kControlClockMinuteMonthPart, kControlClockSecondYearPart};
    default:
        // Every other procID, including full date clocks, gets the locale's day, month and year
        // order.
        return DateOrder();
    }
}

ClockLayout LayOutClock(SInt16 procID, const LongDateRec& date, const QRect& box,
    const QFont& font)
{
    const QFontMetrics metrics(font);
    const int height = metrics.height();
    // Centres one text line in the box. For example, a 20-pixel box with 14-pixel text starts 3
    // pixels down.
    const int top = box.top() + (box.height() - height) / 2;
    const QString separator = IsTime(procID) ? QStringLiteral(":") : DateSeparator();
    ClockLayout layout;
    int x = box.left();
    for (ControlPartCode part : ClockParts(procID)) {
        if (!layout.fFields.empty()) {
            // A space comes before AM/PM, a colon between time fields, and the locale's separator
            // between date fields.
            const QString sep = part == kControlClockAMPMPart ? QStringLiteral(" ") : separator;
            const int w = metrics.horizontalAdvance(sep);
            layout.fSeparators.emplace_back(QRect(x, top, w, height), sep);
            x += w;
        }
        // Two extra pixels give a little room around the widest text.
        const int w = metrics.horizontalAdvance(WidestText(procID, part)) + 2;
        layout.fFields.push_back({part, FieldText(procID, part, date), QRect(x, top, w, height)});
        x += w;
    }
    return layout;
}

} // namespace toolbox
