// Conversions between the platform's UTF-8 bytes and Qt's UTF-16 text that lose nothing.
// Bytes that are not well-formed UTF-8 become the lone low surrogates U+DC80..U+DCFF (one per
// byte) and turn back into the same bytes, so any byte string survives a trip through QString.
#pragma once

#include "platform/Types.h"

#include <QByteArray>
#include <QString>

#include <string_view>

namespace platform {

// Decodes UTF-8 bytes; each invalid byte b becomes the code unit 0xDC00 + b.
QString QStringFromUTF8Bytes(const void* bytes, size_t length);
QString QStringFromUTF8Bytes(std::string_view bytes);
// Encodes as UTF-8; a lone surrogate U+DC80..U+DCFF becomes the byte it stands for, any other
// lone surrogate becomes U+FFFD.
QByteArray UTF8BytesFromQString(const QString& text);

// Applies a text transformation (case mapping, normalisation) to the runs of the text between
// lone surrogates and keeps the lone surrogates (escaped bytes) as they are: Qt's own
// transformations would turn them into U+FFFD.
QString TransformKeepingEscapes(const QString& text, QString (*transform)(const QString&));

// The text of a Pascal string, and a Pascal string of a text (cut at a character boundary to
// at most 255 bytes).
QString QStringFromPascal(ConstStr255Param s);
void PascalFromQString(const QString& text, StringPtr dst);

} // namespace platform
