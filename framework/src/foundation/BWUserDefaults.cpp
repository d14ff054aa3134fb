#include "BWClasses/BWUserDefaults.h"

#include <QSettings>

BWUserDefaults* BWUserDefaults::standardUserDefaults()
{
    static BWUserDefaults defaults;
    return &defaults;
}

void BWUserDefaults::registerDefaults(const QVariantMap& defaults)
{
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        fRegistered.insert(it.key(), it.value());
}

// A fresh QSettings each time: it follows the application's current names, and QSettings
// objects of the same domain share their cached state within the process.
QVariant BWUserDefaults::objectForKey(const QString& key) const
{
    QSettings settings;
    QVariant stored = settings.value(key);
    if (stored.isValid())
        return stored;
    return fRegistered.value(key);
}

void BWUserDefaults::setObject(const QVariant& value, const QString& key)
{
    QSettings settings;
    settings.setValue(key, value);
}

void BWUserDefaults::removeObjectForKey(const QString& key)
{
    QSettings settings;
    settings.remove(key);
}

bool BWUserDefaults::synchronize()
{
    QSettings settings;
    settings.sync();
    return settings.status() == QSettings::NoError;
}
