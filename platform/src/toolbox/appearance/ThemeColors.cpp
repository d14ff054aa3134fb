/*
 * Maps theme brush and text colour codes to colours from the application palette; black and white
 * are fixed. Each call reads the palette afresh, and brushes without a case of their own fall back
 * to the window colour.
 */
#include "toolbox/appearance/ThemeColors.h"

#include "platform/Appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace toolbox {
namespace {

QPalette Palette()
{
    // Without a GUI application instance, a palette built from a fixed light grey is used.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::palette();
    return QPalette(QColor(0xEF, 0xEF, 0xEF));
}

} // namespace

QColor ThemeColors::BrushColor(SInt16 brush, bool active)
{
    const QPalette pal = Palette();
    const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
    switch (brush) {
    case kThemeBrushBlack:
        return Qt::black;
    case kThemeBrushWhite:
        return Qt::white;
    case kThemeBrushPrimaryHighlightColor:
    case kThemeBrushDragHilite:
    case kThemeBrushFocusHighlight:
        return pal.color(group, QPalette::Highlight);
    case kThemeBrushSecondaryHighlightColor:
        // Always the Inactive group's highlight, whatever active says; the inactive backgrounds
        // below also ignore active.
        return pal.color(QPalette::Inactive, QPalette::Highlight);
    case kThemeBrushDialogBackgroundInactive:
    case kThemeBrushAlertBackgroundInactive:
    case kThemeBrushModelessDialogBackgroundInactive:
    case kThemeBrushUtilityWindowBackgroundInactive:
        return pal.color(QPalette::Inactive, QPalette::Window);
    case kThemeBrushListViewSortColumnBackground:
        return pal.color(group, QPalette::AlternateBase);
    case kThemeBrushListViewBackground:
    case kThemeBrushIconLabelBackground:
    case kThemeBrushDocumentWindowBackground:
    case kThemeBrushFinderWindowBackground:
        return pal.color(group, QPalette::Base);
    case kThemeBrushListViewSeparator:
        return pal.color(group, QPalette::Midlight);
    case kThemeBrushChasingArrows:
        return pal.color(group, QPalette::WindowText);
    default:
        return pal.color(group, QPalette::Window);
    }
}

QColor ThemeColors::TextColor(SInt16 textColor, bool active)
{
    const QPalette pal = Palette();
    if (textColor == kThemeTextColorBlack)
        return Qt::black;
    if (textColor == kThemeTextColorWhite)
        return Qt::white;
    // Odd colours are the active ones, even colours their inactive counterparts.
    const bool inactive = !active || (textColor > 0 && textColor % 2 == 0);
    return pal.color(inactive ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
}

} // namespace toolbox
