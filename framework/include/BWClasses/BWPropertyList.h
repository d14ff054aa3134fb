// A reader of XML property lists. The input is untrusted (it comes from a web server): every
// malformed document is refused with a message, nesting is bounded, and nothing is read beyond
// the data given.
//
// Values become QVariants: dict -> QVariantMap, array -> QVariantList, string -> QString,
// integer -> qint64 (or quint64 above its range), real -> double, true/false -> bool,
// date -> QDateTime (UTC), data -> QByteArray.
#pragma once

#include "BWClasses/BWExport.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class BW_EXPORT BWPropertyList {
public:
    // The deepest nesting of dictionaries and arrays that is accepted.
    static constexpr int kMaxDepth = 64;

    // Parses a whole property list. On failure returns an invalid QVariant and, when `error` is
    // given, a description of what is wrong.
    static QVariant propertyListFromData(const QByteArray& data, QString* error = nullptr);
    // As above, but the top-level value must be a dictionary; false otherwise.
    static bool dictionaryFromData(const QByteArray& data, QVariantMap* dictionary,
        QString* error = nullptr);
};
