// The user defaults of the running application: values kept with QSettings in the application's
// own domain (its organisation and application names), in front of a registration domain of
// fallback values that lives only in memory.
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

class BW_EXPORT BWUserDefaults {
public:
    static BWUserDefaults* standardUserDefaults();

    // Fallback values for keys that have no stored value; they are never written.
    void registerDefaults(const QVariantMap& defaults);
    // The stored value, else the registered one, else an invalid QVariant.
    QVariant objectForKey(const QString& key) const;
    void setObject(const QVariant& value, const QString& key);
    void removeObjectForKey(const QString& key);
    // Writes pending changes to disk; false when the settings file cannot be written.
    bool synchronize();

private:
    QVariantMap fRegistered;
};
