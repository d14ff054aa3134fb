/*
 * Maps font numbers to Qt fonts and back. Fixed numbers for the interface, fixed-width and serif
 * fonts are resolved by switch. Any other installed family gets a number from 1024 up the first
 * time NumberOf sees it, kept in a map that BaseFont and FamilyOf consult. FontFor then applies
 * the pixel size and style bits on top of the base font.
 */
#include "toolbox/quickdraw/FontTable.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace toolbox {

FontTable& FontTable::Shared()
{
    static FontTable table;
    return table;
}

bool FontTable::Available()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QFont FontTable::BaseFont(SInt16 font)
{
    switch (font) {
    case kFontIDMonaco:
    case kFontIDCourier:
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Asks for the generic serif family with a serif style hint, keeping the application font's
    // other settings.
    case kFontIDTimes: {
        QFont serif = QGuiApplication::font();
        serif.setStyleHint(QFont::Serif);
        serif.setFamilies({QStringLiteral("serif")});
        return serif;
    }
    default:
        break;
    }
    // Numbers not in the switch or the map, the interface font numbers among them, use the
    // application font.
    auto it = fFamilies.find(font);
    if (it != fFamilies.end())
        return QFont(it->second);
    return QGuiApplication::font();
}

SInt16 FontTable::DefaultSize()
{
    // Without a GUI application there is no font to measure, so 12 is used; a pixel size that is
    // not positive gives 13.
    if (!Available())
        return 12;
    const int px = QFontInfo(QGuiApplication::font()).pixelSize();
    return SInt16(px > 0 ? px : 13);
}

QFont FontTable::FontFor(SInt16 font, SInt16 size, Style face)
{
    QFont f = BaseFont(font);
    // A size of 0 or below takes the default size.
    f.setPixelSize(size > 0 ? size : DefaultSize());
    f.setBold(face & bold);
    f.setItalic(face & italic);
    f.setUnderline(face & underline);
    // Condense wins when both condense and extend are set.
    if (face & condense)
        f.setStretch(QFont::SemiCondensed);
    else if (face & extend)
        f.setStretch(QFont::SemiExpanded);
    f.setKerning(true);
    return f;
}

SInt16 FontTable::NumberOf(const QString& family)
{
    const QString lower = family.toLower();
    // Classic family names map to fixed numbers before the table is searched, matched without
    // regard to case.
    if (lower == QLatin1String("monaco") || lower == QLatin1String("courier"))
        return lower == QLatin1String("monaco") ? kFontIDMonaco : kFontIDCourier;
    if (lower == QLatin1String("chicago") || lower == QLatin1String("charcoal")
        || lower == QLatin1String("lucida grande") || lower == QLatin1String("system font"))
        return systemFont;
    if (lower == QLatin1String("geneva"))
        return kFontIDGeneva;
    // A family already numbered keeps its number, so asking twice gives the same value.
    for (const auto& [number, name] : fFamilies)
        if (name.compare(family, Qt::CaseInsensitive) == 0)
            return number;
    // Only installed families get numbers; others, or any family when no GUI application runs,
    // give 0, which FamilyOf treats as the interface font.
    if (!Available() || !QFontDatabase::hasFamily(family))
        return 0;
    // Numbers are handed out in order: the first new family gets 1024 and the next 1025.
    fFamilies[fNextNumber] = family;
    return fNextNumber++;
}

QString FontTable::FamilyOf(SInt16 font)
{
    switch (font) {
    case systemFont:
    case applFont:
    case kFontIDGeneva:
        // These numbers all name the application font's family, which is empty when no GUI
        // application runs.
        return Available() ? QGuiApplication::font().family() : QString();
    case kFontIDMonaco:
        // The classic names are returned for these numbers, though BaseFont draws both with the
        // system fixed-width font.
        return QStringLiteral("Monaco");
    case kFontIDCourier:
        return QStringLiteral("Courier");
    default:
        break;
    }
    auto it = fFamilies.find(font);
    return it != fFamilies.end() ? it->second : QString();
}

} // namespace toolbox
