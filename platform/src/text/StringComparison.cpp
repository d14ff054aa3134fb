/*
 * Compares UTF-8 byte strings, and Pascal strings through the wrappers at the end. EqualText and
 * RelText map both sides through ComparisonKey and compare code points, which gives a locale-free
 * order honoring the case and diacritic flags. CompareText orders by the current locale's collator
 * and breaks ties on composed code points, so strings the collator equates still get an order.
 * Invalid bytes travel as escape units that no normalization or case step touches. Each comparison
 * returns early when the bytes are identical.
 */
#include "platform/StringComparison.h"

#include "platform/TextUtils.h"
#include "platform/UnicodeText.h"

#include <QCollator>
#include <QLocale>

namespace platform {

namespace {

QString Decomposed(const QString& s)
{
    return s.normalized(QString::NormalizationForm_D);
}

QString Composed(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}

QString WithoutMarks(const QString& s)
{
    QString text = s.normalized(QString::NormalizationForm_D);
    text.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return text;
}

QString CaseKey(const QString& s)
{
    // Folding first maps the case variants of a character to one form, and upper-casing the folded
    // text then gives a single key.
    return s.toCaseFolded().toUpper();
}

QString Upper(const QString& s)
{
    return s.toUpper();
}

// The text mapped so that code-point equality is equality under the given sensitivities:
// canonical decomposition, combining marks dropped when diacritics do not count, case folded
// and upper-cased when case does not count, then canonical composition again. Escaped invalid
// bytes are left alone by every step.
QString ComparisonKey(std::string_view bytes, bool caseSensitive, bool diacSensitive)
{
    QString text = QStringFromUTF8Bytes(bytes);
    text = TransformKeepingEscapes(text, diacSensitive ? Decomposed : WithoutMarks);
    if (!caseSensitive)
        text = TransformKeepingEscapes(text, CaseKey);
    return TransformKeepingEscapes(text, Composed);
}

// Advances i by one unit or by two for a valid pair. A lone surrogate, escape units included,
// comes back as its own unit value.
char32_t CodePointAt(const QString& s, qsizetype& i)
{
    char16_t u = s.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < s.size()) {
        char16_t low = s.at(i + 1).unicode();
        if (QChar::isLowSurrogate(low)) {
            i += 2;
            return QChar::surrogateToUcs4(u, low);
        }
    }
    ++i;
    return u;
}

// Compares code points, not UTF-16 units, so U+FF00 sorts before U+10000 even though the latter's
// first unit, 0xD800, is smaller.
int CompareCodePoints(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = CodePointAt(a, i);
        char32_t cb = CodePointAt(b, j);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    // When one string is a prefix of the other, the shorter sorts first.
    return j < b.size() ? -1 : 0;
}

// One collator, remade when the default locale changes.
QCollator& Collator()
{
    static QCollator collator;
    static QString localeName;
    QLocale locale;
    // localeName starts empty, so the first call always builds the collator.
    if (localeName != locale.bcp47Name() || localeName.isEmpty()) {
        localeName = locale.bcp47Name();
        collator = QCollator(locale);
        collator.setCaseSensitivity(Qt::CaseSensitive);
        collator.setNumericMode(false);
        collator.setIgnorePunctuation(false);
    }
    return collator;
}

} // namespace

bool EqualText(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive)
{
    if (a == b)
        return true;
    return ComparisonKey(a, caseSensitive, diacSensitive)
        == ComparisonKey(b, caseSensitive, diacSensitive);
}

int RelText(std::string_view a, std::string_view b, bool caseSensitive, bool diacSensitive)
{
    if (a == b)
        return 0;
    return CompareCodePoints(ComparisonKey(a, caseSensitive, diacSensitive),
        ComparisonKey(b, caseSensitive, diacSensitive));
}

int CompareText(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    QString ta = QStringFromUTF8Bytes(a);
    QString tb = QStringFromUTF8Bytes(b);
    // The collator may call different strings equal, so a code-point order of the composed texts
    // decides the tie.
    int order = Collator().compare(ta, tb);
    if (order != 0)
        return order < 0 ? -1 : 1;
    return CompareCodePoints(TransformKeepingEscapes(ta, Composed),
        TransformKeepingEscapes(tb, Composed));
}

} // namespace platform

using platform::PascalStringView;

Boolean EqualString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
    Boolean diacSensitive)
{
    return platform::EqualText(PascalStringView(str1), PascalStringView(str2), caseSensitive,
        diacSensitive);
}

SInt16 RelString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
    Boolean diacSensitive)
{
    return SInt16(platform::RelText(PascalStringView(str1), PascalStringView(str2),
        caseSensitive, diacSensitive));
}

SInt16 CompareString(ConstStr255Param aStr, ConstStr255Param bStr, Handle /*itl2Handle*/)
{
    return SInt16(platform::CompareText(PascalStringView(aStr), PascalStringView(bStr)));
}

SInt16 IdenticalString(ConstStr255Param aStr, ConstStr255Param bStr, Handle /*itl2Handle*/)
{
    // Only 0 or 1. Canonically equivalent spellings count as identical because both keys end
    // composed.
    return platform::RelText(PascalStringView(aStr), PascalStringView(bStr), true, true) == 0 ? 0
                                                                                             : 1;
}

void UpperString(StringPtr theString, Boolean diacSensitive)
{
    if (!theString)
        return;
    using namespace platform;
    QString text = QStringFromPascal(theString);
    // Marks are dropped before upper-casing; the result is composed and written back in at most
    // 255 bytes, ending on a character boundary.
    if (!diacSensitive)
        text = TransformKeepingEscapes(text, WithoutMarks);
    text = TransformKeepingEscapes(TransformKeepingEscapes(text, Upper), Composed);
    PascalFromQString(text, theString);
}
