/*
 * Checks that BWVersion takes the system version from the Gestalt function that the host program
 * defines, and that it reports the path, name and file dates of the running program.
 */
#include "BWClasses/BWVersion.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

// The toolbox's Gestalt, as the program that loads the framework offers it.
short Gestalt(unsigned int selector, int* response)
{
    // The selector packs the four characters into one 32-bit value, first character in the top
    // byte. Every other selector fails.
    if (selector != (('s' << 24) | ('y' << 16) | ('s' << 8) | 'v'))
        return -5551;  // gestaltUndefSelectorErr
    *response = 0x1049;
    return 0;
}

TEST(VersionApplication, SystemVersionComesFromTheProgramsGestalt)
{
    EXPECT_EQ(BWVersion::bwVersion()->osXVersion(), 0x1049);
}

TEST(VersionApplication, PathNameAndDatesAreThoseOfTheProgram)
{
    QCoreApplication::setApplicationName("Mirrorlane");
    BWVersion* checker = BWVersion::bwVersion();
    EXPECT_EQ(checker->applicationPath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(checker->applicationName(), "Mirrorlane");

    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(checker->applicationPath()).constData(), &info), 0);
    // Only whole seconds are compared, because toSecsSinceEpoch drops the fraction that stat's
    // nanosecond field may carry.
    EXPECT_EQ(checker->applicationModificationDate().toSecsSinceEpoch(), qint64(info.st_mtim.tv_sec));
    QDateTime created = checker->applicationCreationDate();
    if (created.isValid()) {  // not every file system records it
        // One second of slack lets a creation date that was rounded up still pass against the
        // modification date.
        EXPECT_LE(created, checker->applicationModificationDate().addSecs(1));
    }
}
