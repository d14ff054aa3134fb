// The recursive-descent parser behind BWPropertyList, over QXmlStreamReader.
#pragma once

#include <QString>
#include <QVariant>
#include <QXmlStreamReader>

class PropertyListParser {
public:
    explicit PropertyListParser(const QByteArray& data);

    // The single value inside the <plist> root; invalid on any error.
    QVariant Parse();
    QString Error() const { return fError; }

private:
    bool NextElement();            // moves to the next start or end element
    QVariant ParseValue(int depth); // the reader is on a value's start element
    QVariant ParseDict(int depth);
    QVariant ParseArray(int depth);
    QVariant ParseScalar(const QString& tag, const QString& text);
    QVariant Fail(const QString& message);

    QXmlStreamReader fReader;
    QString fError;
};
