// Lossless UTF-8 decoding in the manner of "surrogate escapes": the decoder walks characters
// with the same rules as the boundary helpers, so that a character for the helpers is exactly
// one code point (or one escaped byte) for Qt.
#include "platform/UnicodeText.h"

#include "platform/TextUtils.h"

namespace platform {

namespace {

// An invalid byte b (0x80–0xFF) is stored as unit 0xDC00 + b, a lone low surrogate that no valid
// decoding yields. Example: 0xFF becomes U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

// Expects n to be a well-formed length from UTF8CharacterLength. Example: 0xC3 0xA9 gives (3 << 6)
// | 0x29 = 0xE9.
char32_t DecodeSequence(const UInt8* p, size_t n)
{
    switch (n) {
    case 1:
        return p[0];
    case 2:
        return (char32_t(p[0] & 0x1F) << 6) | (p[1] & 0x3F);
    case 3:
        return (char32_t(p[0] & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | (p[2] & 0x3F);
    default:
        return (char32_t(p[0] & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12)
            | (char32_t(p[2] & 0x3F) << 6) | (p[3] & 0x3F);
    }
}

// Writes the shortest encoding; callers never pass a surrogate value.
void AppendUTF8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

QString QStringFromUTF8Bytes(const void* bytes, size_t length)
{
    QString result;
    const auto* p = static_cast<const UInt8*>(bytes);
    if (!p)
        return result;
    // Decoding never yields more UTF-16 units than bytes: four bytes give two units, and every
    // other sequence gives one.
    result.reserve(qsizetype(length));
    for (size_t i = 0; i < length;) {
        size_t n = UTF8CharacterLength(p, length, i);
        // A length of 1 on a byte of 0x80 or more marks an invalid byte; since i < length, n is at
        // least 1, so the loop always advances.
        if (n == 1 && p[i] >= 0x80)
            result.append(QChar(char16_t(kEscapeBase + p[i])));
        else
            result.append(QStringView(QChar::fromUcs4(DecodeSequence(p + i, n))));
        i += n;
    }
    return result;
}

QString QStringFromUTF8Bytes(std::string_view bytes)
{
    return QStringFromUTF8Bytes(bytes.data(), bytes.size());
}

QByteArray UTF8BytesFromQString(const QString& text)
{
    QByteArray out;
    // Each unit needs at most 3 bytes; a pair needs 4 for its two units.
    out.reserve(text.size() * 3);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            AppendUTF8(out, QChar::surrogateToUcs4(u, text.at(i + 1).unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            out.append(char(u - kEscapeBase));
        } else if (QChar::isSurrogate(u)) {
            AppendUTF8(out, 0xFFFD);
        } else {
            AppendUTF8(out, u);
        }
    }
    return out;
}

// Splits the text at each lone surrogate, transforms the runs between them and copies each
// surrogate unchanged; valid pairs stay inside runs. Example: "a", escape, "b" gives
// transform("a"), the escape, then transform("b"). Empty runs are passed to transform too.
QString TransformKeepingEscapes(const QString& text, QString (*transform)(const QString&))
{
    QString result;
    const qsizetype n = text.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (!QChar::isSurrogate(u))
            continue;
        result += transform(text.mid(runStart, i - runStart));
        result += text.at(i);
        runStart = i + 1;
    }
    result += transform(text.mid(runStart));
    return result;
}

QString QStringFromPascal(ConstStr255Param s)
{
    if (!s)
        return {};
    return QStringFromUTF8Bytes(s + 1, s[0]);
}

void PascalFromQString(const QString& text, StringPtr dst)
{
    QByteArray bytes = UTF8BytesFromQString(text);
    SetPascalString(dst, std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace platform
