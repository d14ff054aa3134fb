/*
 * Turns XML property list bytes into QVariant values through PropertyListParser. When the result
 * is invalid, the parser's first error message is reported. dictionaryFromData also requires the
 * root to be a dictionary and fills the map only on success.
 */
#include "BWClasses/BWPropertyList.h"

#include "PropertyListParser.h"

QVariant BWPropertyList::propertyListFromData(const QByteArray& data, QString* error)
{
    PropertyListParser parser(data);
    QVariant value = parser.Parse();
    if (error)
        *error = value.isValid() ? QString() : parser.Error();
    return value;
}

bool BWPropertyList::dictionaryFromData(const QByteArray& data, QVariantMap* dictionary,
    QString* error)
{
    QVariant value = propertyListFromData(data, error);
    if (!value.isValid())
        return false;
    if (value.typeId() != QMetaType::QVariantMap) {
        if (error)
            *error = QStringLiteral("the property list is not a dictionary");
        return false;
    }
    if (dictionary)
        *dictionary = value.toMap();
    return true;
}
