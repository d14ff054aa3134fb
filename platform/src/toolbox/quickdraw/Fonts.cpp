// Font numbers and names.
#include "platform/Errors.h"
#include "platform/Fonts.h"

#include "toolbox/quickdraw/FontTable.h"

#include <algorithm>

using namespace toolbox;

// The name is a Pascal string, a length byte followed by that many bytes, read here as UTF-8; a
// null name gives 0.
void GetFNum(ConstStr255Param name, SInt16* familyID)
{
    if (!familyID)
        return;
    *familyID = name ? FontTable::Shared().NumberOf(QString::fromUtf8(
                           reinterpret_cast<const char*>(name + 1), name[0]))
                     : 0;
}

// Writes a Pascal string; the UTF-8 name is cut to 255 bytes so its length fits the leading byte,
// and an unknown number gives an empty string.
void GetFontName(SInt16 familyID, Str255 name)
{
    if (!name)
        return;
    const QByteArray bytes = FontTable::Shared().FamilyOf(familyID).toUtf8().left(255);
    name[0] = UInt8(bytes.size());
    std::copy(bytes.begin(), bytes.end(), name + 1);
}

OSErr GetThemeFont(ThemeFontID fontID, ScriptCode, Str255 fontName, SInt16* fontSize,
    Style* fontStyle)
{
    // Every theme font reports the interface font's name; only size and style vary.
    if (fontName)
        GetFontName(systemFont, fontName);
    // Small, small emphasized and label fonts are two pixels smaller but not below 9, so a default
    // of 13 gives 11 and one of 10 gives 9.
    SInt16 size = FontTable::Shared().DefaultSize();
    if (fontID == kThemeSmallSystemFont || fontID == kThemeSmallEmphasizedSystemFont
        || fontID == kThemeLabelFont)
        size = SInt16(std::max(9, size - 2));
    if (fontSize)
        *fontSize = size;
    if (fontStyle)
        *fontStyle = (fontID == kThemeEmphasizedSystemFont
                         || fontID == kThemeSmallEmphasizedSystemFont) ? bold : normal;
    return noErr;
}

SInt16 GetDefFontSize()
{
    return FontTable::Shared().DefaultSize();
}

SInt16 GetSysFont()
{
    return systemFont;
}

SInt16 GetAppFont()
{
    return applFont;
}
