/*
 * Both entry points do nothing when BWVersion::bwVersion() gives no checker; otherwise the
 * framework does the checking.
 */
#include "MLVersion.h"

#include "BWClasses/BWVersion.h"

#include <QDateTime>

void CheckVersionNow()
{
    if (BWVersion* checker = BWVersion::bwVersion())
        checker->checkVersion(true);
}

void CheckVersionPeriodically()
{
    if (BWVersion* checker = BWVersion::bwVersion())
        checker->checkVersionIfDue(QDateTime::currentDateTime());
}
