// Font numbers and the Qt fonts they stand for: 0 and 1 the desktop's interface font, 4 (and
// 22) its fixed-width font, 20 a serif font, and numbers from 1024 on for the other installed
// families that GetFNum was asked about. Sizes are pixels; size 0 is the desktop font's size.
#pragma once

#include "platform/Fonts.h"

#include <QFont>
#include <QString>

#include <map>

namespace toolbox {

class FontTable {
public:
    static FontTable& Shared();

    QFont FontFor(SInt16 font, SInt16 size, Style face);
    SInt16 NumberOf(const QString& family);
    QString FamilyOf(SInt16 font);
    SInt16 DefaultSize();
    // Whether fonts can be measured (a Qt GUI application exists).
    static bool Available();

private:
    QFont BaseFont(SInt16 font);

    std::map<SInt16, QString> fFamilies;
    SInt16 fNextNumber = 1024;
};

} // namespace toolbox
