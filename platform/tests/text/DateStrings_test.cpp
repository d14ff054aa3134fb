/*
 * Checks that DateString, TimeString and their LongDateTime forms follow Qt's default locale.
 * DateStringsTest switches that locale per test and restores it afterwards. Seconds turns calendar
 * fields into the 1904-based clock value the conversions take. Each result lands in a
 * PascalTestString and is compared as a plain string.
 */
#include "platform/DateStrings.h"

#include "PascalTestString.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Local seconds since 1904 of a calendar moment.
UInt32 Seconds(int year, int month, int day, int hour, int minute, int second)
{
    // Fields in order are year, month, day, hour, minute, second, with the last field zero.
    DateTimeRec d{SInt16(year), SInt16(month), SInt16(day), SInt16(hour), SInt16(minute),
        SInt16(second), 0};
    UInt32 secs = 0;
    DateToSeconds(&d, &secs);
    return secs;
}

class DateStringsTest : public ::testing::Test {
protected:
    // QLocale::setDefault is process-wide, so it is reset after every test, failed ones included,
    // to keep later tests on the system locale.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    void UseLocale(QLocale::Language language, QLocale::Territory territory)
    {
        QLocale::setDefault(QLocale(language, territory));
    }
};

} // namespace

TEST_F(DateStringsTest, DateFormsFollowTheLocale)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* shortText;
        const char* longText;
        const char* abbreviated;
    };
    const Case cases[] = {
        {QLocale::English, QLocale::UnitedStates, "12/31/23", "Sunday, December 31, 2023",
            "Sun, Dec 31, 2023"},
        {QLocale::German, QLocale::Germany, "31.12.23", "Sonntag, 31. Dezember 2023",
            "So., 31. Dez. 2023"},
        {QLocale::English, QLocale::UnitedKingdom, "31/12/2023", "Sunday, 31 December 2023",
            "Sun, 31 Dec 2023"},
    };
    // Sunday 31 December 2023 at 13:35:09. The short form has a two-digit year in the US and
    // German locales but four digits in the British one.
    const UInt32 moment = Seconds(2023, 12, 31, 13, 35, 9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longText);
        UseLocale(c.language, c.territory);
        PascalTestString s;
        DateString(moment, shortDate, s);
        EXPECT_EQ(s.str(), c.shortText);
        DateString(moment, longDate, s);
        EXPECT_EQ(s.str(), c.longText);
        DateString(moment, abbrevDate, s);
        EXPECT_EQ(s.str(), c.abbreviated);
    }
}

TEST_F(DateStringsTest, TimeWithAndWithoutSecondsHasNoTimeZone)
{
    const UInt32 moment = Seconds(2023, 12, 31, 13, 35, 9);
    PascalTestString s;
    UseLocale(QLocale::English, QLocale::UnitedStates);
    TimeString(moment, false, s);
    EXPECT_EQ(s.str(), "1:35 PM");
    TimeString(moment, true, s);
    EXPECT_EQ(s.str(), "1:35:09 PM");
    UseLocale(QLocale::German, QLocale::Germany);
    TimeString(moment, false, s);
    EXPECT_EQ(s.str(), "13:35");
    TimeString(moment, true, s);
    EXPECT_EQ(s.str(), "13:35:09");
}

TEST_F(DateStringsTest, EdgesOfTheClock)
{
    UseLocale(QLocale::German, QLocale::Germany);
    PascalTestString s;
    // 0 is midnight on 1 January 1904. 0xFFFFFFFF is the last second the 32-bit clock holds,
    // 06:28:15 on 6 February 2040.
    DateString(0, longDate, s);
    EXPECT_EQ(s.str(), "Freitag, 1. Januar 1904");
    TimeString(0, true, s);
    EXPECT_EQ(s.str(), "00:00:00");
    DateString(0xFFFFFFFFu, longDate, s);
    EXPECT_EQ(s.str(), "Montag, 6. Februar 2040");
    TimeString(0xFFFFFFFFu, true, s);
    EXPECT_EQ(s.str(), "06:28:15");
    DateString(Seconds(2024, 2, 29, 0, 0, 0), shortDate, s);
    EXPECT_EQ(s.str(), "29.02.24");
    // Form 7 is none of the named forms.
    DateString(Seconds(2024, 2, 29, 0, 0, 0), 7, s);   // an unknown form is the short form
    EXPECT_EQ(s.str(), "29.02.24");
}

TEST_F(DateStringsTest, LongDatesReachPastThe32BitClock)
{
    UseLocale(QLocale::English, QLocale::UnitedStates);
    PascalTestString s;
    // One second past the 32-bit clock's end reads 06:28:16. Since LongDateTime is signed, -86400
    // is one day before 1904.
    const LongDateTime after2040 = LongDateTime(0xFFFFFFFFu) + 1;
    LongDateString(&after2040, shortDate, s);
    EXPECT_EQ(s.str(), "2/6/40");
    LongTimeString(&after2040, true, s);
    EXPECT_EQ(s.str(), "6:28:16 AM");
    const LongDateTime before1904 = -86400;
    LongDateString(&before1904, longDate, s);
    EXPECT_EQ(s.str(), "Thursday, December 31, 1903");
    // A null pointer gives an empty string.
    LongDateString(nullptr, longDate, s);
    EXPECT_EQ(s.str(), "");
}

TEST_F(DateStringsTest, NonLatinTextStaysWholeUTF8)
{
    UseLocale(QLocale::Japanese, QLocale::Japan);
    PascalTestString s;
    DateString(Seconds(2023, 12, 31, 13, 35, 9), longDate, s);
    // Compared byte for byte, so output cut inside a multi-byte UTF-8 sequence would not match.
    EXPECT_EQ(s.str(), "2023\xE5\xB9\xB4" "12\xE6\x9C\x88" "31\xE6\x97\xA5\xE6\x97\xA5\xE6\x9B\x9C\xE6\x97\xA5");
}
