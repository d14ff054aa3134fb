/*
 * Draws with the Qt style on a port's painter with antialiasing on. The style exists only under a
 * widgets application, and Prepare turns a theme draw state into a style option's rectangle,
 * palette group and state flags.
 */
#include "toolbox/appearance/ThemePainter.h"

#include <QApplication>

namespace toolbox {

ThemePainter::ThemePainter(OpaqueGrafPtr& port) : fPainter(port)
{
    fPainter.Painter().setRenderHint(QPainter::Antialiasing, true);
}

QStyle* ThemePainter::Style()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QApplication::style();
}

void ThemePainter::Prepare(QStyleOption& option, const Rect& r, ThemeDrawState state) const
{
    option.rect = ToQRect(r);
    option.palette = QApplication::palette();
    option.state = QStyle::State_None;
    // Both unavailable states use the Disabled group without State_Enabled. Inactive is enabled in
    // the Inactive group. Every other state is enabled and active, and pressed adds Sunken and
    // rollover adds MouseOver.
    switch (state) {
    case kThemeStateUnavailable:
    case kThemeStateUnavailableInactive:
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        break;
    case kThemeStateInactive:
        option.state |= QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Inactive);
        break;
    default:
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        option.palette.setCurrentColorGroup(QPalette::Active);
        break;
    }
    if (state == kThemeStatePressed)
        option.state |= QStyle::State_Sunken;
    if (state == kThemeStateRollover)
        option.state |= QStyle::State_MouseOver;
}

} // namespace toolbox
