/*
 * Parses an XML property list by recursive descent over a QXmlStreamReader. Parse checks the plist
 * root and its single value, and ParseValue dispatches on the element name to ParseDict,
 * ParseArray or ParseScalar. NextElement steps over white space and comments between elements. Any
 * failure passes an invalid QVariant back up the chain, and only the first message given to Fail
 * is kept.
 */
#include "PropertyListParser.h"

#include "BWClasses/BWPropertyList.h"

#include <QDateTime>
#include <QTimeZone>

#include <cmath>
#include <limits>

PropertyListParser::PropertyListParser(const QByteArray& data) : fReader(data)
{
}

QVariant PropertyListParser::Fail(const QString& message)
{
    // Keeping the first message stops an outer caller's more general text from hiding the inner
    // cause.
    if (fError.isEmpty())
        fError = message;
    return {};
}

bool PropertyListParser::NextElement()
{
    while (!fReader.atEnd()) {
        QXmlStreamReader::TokenType token = fReader.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)
            return true;
        // Text other than white space between elements is an error, while tokens such as comments
        // are skipped.
        if (token == QXmlStreamReader::Characters && !fReader.isWhitespace()) {
            Fail(QStringLiteral("text outside a value at line %1").arg(fReader.lineNumber()));
            return false;
        }
        if (token == QXmlStreamReader::Invalid)
            break;
    }
    if (fReader.hasError())
        Fail(QStringLiteral("malformed XML: %1").arg(fReader.errorString()));
    else
        Fail(QStringLiteral("unexpected end of the property list"));
    return false;
}

QVariant PropertyListParser::Parse()
{
    if (!NextElement())
        return {};
    if (!fReader.isStartElement() || fReader.name() != u"plist")
        return Fail(QStringLiteral("the document is not a property list"));
    if (!NextElement() || !fReader.isStartElement())
        return Fail(QStringLiteral("the property list holds no value"));
    QVariant value = ParseValue(1);
    if (!value.isValid())
        return {};
    // After the root value the next element must be the closing plist, and a further start element
    // means a second value.
    if (!NextElement() || !fReader.isEndElement())
        return Fail(QStringLiteral("the property list holds more than one value"));
    // Nothing but comments and white space may follow the root.
    while (!fReader.atEnd()) {
        QXmlStreamReader::TokenType token = fReader.readNext();
        if (token == QXmlStreamReader::StartElement
            || (token == QXmlStreamReader::Characters && !fReader.isWhitespace()))
            return Fail(QStringLiteral("content after the property list"));
    }
    if (fReader.hasError() && fReader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        return Fail(QStringLiteral("malformed XML: %1").arg(fReader.errorString()));
    return value;
}

QVariant PropertyListParser::ParseValue(int depth)
{
    // The root value has depth 1 and each dict or array level adds one, so kMaxDepth bounds
    // recursion on nested input.
    if (depth > BWPropertyList::kMaxDepth)
        return Fail(QStringLiteral("the property list is nested too deeply"));
    const QString tag = fReader.name().toString();
    if (tag == u"dict")
        return ParseDict(depth);
    if (tag == u"array")
        return ParseArray(depth);
    if (tag == u"true" || tag == u"false") {
        // true and false must close at once, and any child or text inside them fails.
        if (!NextElement() || !fReader.isEndElement())
            return Fail(QStringLiteral("<%1/> must be empty").arg(tag));
        return QVariant(tag == u"true");
    }
    // ErrorOnUnexpectedElement rejects a child element inside a scalar, and readElementText leaves
    // the reader on the scalar's end element.
    const QString text = fReader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (fReader.hasError())
        return Fail(QStringLiteral("malformed <%1>: %2").arg(tag, fReader.errorString()));
    return ParseScalar(tag, text);
}

QVariant PropertyListParser::ParseDict(int depth)
{
    QVariantMap map;
    while (NextElement()) {
        if (fReader.isEndElement())
            return map;
        // Every dictionary entry must start with a key element.
        if (fReader.name() != u"key")
            return Fail(QStringLiteral("a dictionary entry without a key at line %1")
                    .arg(fReader.lineNumber()));
        const QString key = fReader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (fReader.hasError())
            return Fail(QStringLiteral("malformed key: %1").arg(fReader.errorString()));
        // The value after a key must be a start element, so a closing dict right after a key means
        // the key has no value.
        if (!NextElement() || !fReader.isStartElement())
            return Fail(QStringLiteral("the key \"%1\" has no value").arg(key));
        QVariant value = ParseValue(depth + 1);
        if (!value.isValid())
            return {};
        // A repeated key replaces the earlier value, because QVariantMap::insert overwrites.
        map.insert(key, value);
    }
    // Reached when the input ends inside the dictionary, after NextElement has already recorded
    // why.
    return {};
}

QVariant PropertyListParser::ParseArray(int depth)
{
    QVariantList list;
    while (NextElement()) {
        if (fReader.isEndElement())
            return list;
        QVariant value = ParseValue(depth + 1);
        if (!value.isValid())
            return {};
        list.append(value);
    }
    return {};
}

static QVariant ParseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // Base 0 accepts prefixes, so 0x10 gives 16. Values beyond qint64 but within quint64 are kept
    // as unsigned.
    qlonglong value = trimmed.toLongLong(&ok, 0);
    if (ok)
        return QVariant(qint64(value));
    qulonglong big = trimmed.toULongLong(&ok, 0);
    if (ok)
        return QVariant(quint64(big));
    return {};
}

static QVariant ParseReal(const QString& text)
{
    // Lowercasing first lets NaN and Inf match the spellings below.
    const QString trimmed = text.trimmed().toLower();
    if (trimmed == u"nan")
        return QVariant(std::numeric_limits<double>::quiet_NaN());
    if (trimmed == u"inf" || trimmed == u"+inf" || trimmed == u"infinity")
        return QVariant(std::numeric_limits<double>::infinity());
    if (trimmed == u"-inf" || trimmed == u"-infinity")
        return QVariant(-std::numeric_limits<double>::infinity());
    bool ok = false;
    double value = trimmed.toDouble(&ok);
    return ok ? QVariant(value) : QVariant();
}

static QVariant ParseDate(const QString& text)
{
    QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!date.isValid())
        return {};
    // A valid date is converted to UTC whatever offset the text carried.
    return QVariant(date.toUTC());
}

static QVariant ParseData(const QString& text)
{
    QByteArray compact;
    for (QChar c : text) {
        if (!c.isSpace())
            compact.append(char(c.unicode() < 128 ? c.unicode() : '!'));
    }
    auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return {};
    return QVariant(*result);
}

QVariant PropertyListParser::ParseScalar(const QString& tag, const QString& text)
{
    QVariant value;
    if (tag == u"string")
        value = QVariant(text);
    else if (tag == u"integer")
        value = ParseInteger(text);
    else if (tag == u"real")
        value = ParseReal(text);
    else if (tag == u"date")
        value = ParseDate(text);
    else if (tag == u"data")
        value = ParseData(text);
    else
        return Fail(QStringLiteral("unknown value type <%1>").arg(tag));
    // Each helper returns an invalid QVariant for text it cannot read, which becomes one uniform
    // message here.
    if (!value.isValid())
        return Fail(QStringLiteral("<%1> does not hold a valid value: \"%2\"").arg(tag, text.left(40)));
    return value;
}
