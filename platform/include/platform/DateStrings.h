// Dates and times as text in the user's language: the formats of the default QLocale, which is
// the system locale (LC_TIME, LC_ALL, LANG) unless the program set another with
// QLocale::setDefault. The seconds are local seconds since 1904 (DateTime.h); no time zone is
// applied. Results are UTF-8, cut at a character boundary to 255 bytes.
#pragma once

#include "platform/DateTime.h"

#include <QString>

// The form of a date: one of the constants below (any other value gives the short form).
using DateForm = SInt8;
enum : DateForm {
    shortDate = 0,     // the locale's short form, e.g. "1/2/24" or "02.01.24"
    longDate = 1,      // the long form with weekday and month names, e.g. "Tuesday, January 2, 2024"
    abbrevDate = 2,    // the long form with abbreviated names, e.g. "Tue, Jan 2, 2024"
};

// The international resource handle is accepted for the toolbox's signature and ignored.
void DateString(UInt32 dateTime, DateForm longFlag, StringPtr result, Handle intlHandle = nullptr);
void TimeString(UInt32 dateTime, Boolean wantSeconds, StringPtr result, Handle intlHandle = nullptr);
void LongDateString(const LongDateTime* dateTime, DateForm longFlag, StringPtr result,
    Handle intlHandle = nullptr);
void LongTimeString(const LongDateTime* dateTime, Boolean wantSeconds, StringPtr result,
    Handle intlHandle = nullptr);

namespace platform {

// The same texts as QStrings.
QString DateText(LongDateTime dateTime, DateForm form);
QString TimeText(LongDateTime dateTime, bool wantSeconds);

} // namespace platform
