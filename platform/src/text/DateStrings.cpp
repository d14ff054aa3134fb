// The date forms come from the locale's own formats: short and long as the locale gives them,
// the abbreviated form is the long format with abbreviated weekday and month names. The time
// with seconds is the locale's long time format without its time-zone field (the seconds are
// local time already, and a zone name would be a guess).
#include "platform/DateStrings.h"

#include "platform/UnicodeText.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

// Replaces runs of `letter` outside quoted text: a run of length `from` becomes `to` letters.
QString ShortenField(const QString& format, QChar letter, int from, int to)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == letter && run == from)
            out += QString(to, letter);
        else
            out += format.mid(i, run);
        i += run;
    }
    return out;
}

// The format without its time-zone fields ("t" runs outside quotes), and without the blanks
// and brackets that only framed them.
QString WithoutTimeZone(const QString& format)
{
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    out.remove(QStringLiteral("()"));
    return out.simplified();
}

QDateTime DateTimeOf(LongDateTime dateTime)
{
    LongDateRec r{};
    LongSecondsToDate(&dateTime, &r);
    const int year = r.era < 0 ? -int(r.year) : int(r.year);   // QDate counts 1 BC as -1
    return QDateTime(QDate(year, r.month, r.day), QTime(r.hour, r.minute, r.second),
        Qt::UTC);
}

} // namespace

namespace platform {

QString DateText(LongDateTime dateTime, DateForm form)
{
    const QLocale locale;
    const QDate date = DateTimeOf(dateTime).date();
    switch (form) {
    case longDate:
        return locale.toString(date, QLocale::LongFormat);
    case abbrevDate: {
        QString format = locale.dateFormat(QLocale::LongFormat);
        format = ShortenField(ShortenField(format, u'd', 4, 3), u'M', 4, 3);
        return locale.toString(date, format);
    }
    default:
        return locale.toString(date, QLocale::ShortFormat);
    }
}

QString TimeText(LongDateTime dateTime, bool wantSeconds)
{
    const QLocale locale;
    const QTime time = DateTimeOf(dateTime).time();
    if (!wantSeconds)
        return locale.toString(time, QLocale::ShortFormat);
    return locale.toString(time, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

} // namespace platform

void DateString(UInt32 dateTime, DateForm longFlag, StringPtr result, Handle /*intlHandle*/)
{
    platform::PascalFromQString(platform::DateText(LongDateTime(dateTime), longFlag), result);
}

void TimeString(UInt32 dateTime, Boolean wantSeconds, StringPtr result, Handle /*intlHandle*/)
{
    platform::PascalFromQString(platform::TimeText(LongDateTime(dateTime), wantSeconds), result);
}

void LongDateString(const LongDateTime* dateTime, DateForm longFlag, StringPtr result,
    Handle /*intlHandle*/)
{
    if (dateTime)
        platform::PascalFromQString(platform::DateText(*dateTime, longFlag), result);
    else if (result)
        result[0] = 0;
}

void LongTimeString(const LongDateTime* dateTime, Boolean wantSeconds, StringPtr result,
    Handle /*intlHandle*/)
{
    if (dateTime)
        platform::PascalFromQString(platform::TimeText(*dateTime, wantSeconds), result);
    else if (result)
        result[0] = 0;
}
