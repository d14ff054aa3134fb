/*
 * Draws the decorative panes. User panes draw nothing, separators draw a theme separator, and
 * group boxes draw a theme group frame with the title set into its top edge. TitleRect computes
 * the title's box from a font; Draw and GetData both use it, so the rectangle reported under the
 * title-rect tag is where the title is drawn.
 */
#include "toolbox/controls/PaneDefinition.h"

#include "platform/Appearance.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

#include <QFontMetrics>

namespace toolbox {

QRect PaneDefinition::TitleRect(ControlRef control, const QFont& font) const
{
    // An empty title gives a null rectangle, which Draw takes to mean there is no title. Otherwise
    // the title box starts 8 pixels in from the left, is the text width plus 6 wide and one font
    // line tall. Example: left 20 and text 50 wide give x 28 and width 56.
    if (control->fTitle.isEmpty())
        return QRect();
    const QFontMetrics metrics(font);
    const QString title = QString::fromUtf8(control->fTitle);
    const QRect r = ControlRect(control);
    return QRect(r.left() + 8, r.top(), metrics.horizontalAdvance(title) + 6, metrics.height());
}

void PaneDefinition::Draw(ControlRef control)
{
    const Rect& b = control->fBounds;
    if (fKind == Kind::kUserPane)
        return;
    ThemeDrawState state = kThemeStateActive;
    QRect title;
    {
        // This painter only reads the draw state and font. It ends before the theme calls draw the
        // frame.
        ControlPainter painter(control);
        state = painter.DrawState();
        title = TitleRect(control, painter.Font());
    }
    if (fKind == Kind::kSeparator) {
        DrawThemeSeparator(&b, state);
        return;
    }
    // The frame starts halfway down the title, so that the title sits on its top edge.
    Rect frame = b;
    // Example: a title at top 10 and 16 tall has its inclusive bottom at 25, so its centre is 17
    // and the frame starts at 17.
    if (!title.isNull())
        frame.top = SInt16(title.center().y());
    if (fKind == Kind::kPrimaryGroup)
        DrawThemePrimaryGroup(&frame, state);
    else
        DrawThemeSecondaryGroup(&frame, state);
    if (title.isNull())
        return;
    // QRect's bottom and right are inclusive, hence the +1 to get the Rect's outer edges. Erasing
    // this gap removes the frame line from under the title.
    const Rect gap{SInt16(title.top()), SInt16(title.left()), SInt16(title.bottom() + 1),
        SInt16(title.right() + 1)};
    EraseRect(&gap);
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOption option;
    painter.Prepare(option, title, false);
    style->drawItemText(&painter.Painter(), title, Qt::AlignCenter, option.palette,
        option.state & QStyle::State_Enabled, QString::fromUtf8(control->fTitle),
        QPalette::WindowText);
    painter.Touch(title);
}

OSErr PaneDefinition::GetData(ControlRef control, ResType tag, QByteArray* data)
{
    // Only group boxes answer the title-rect tag. With no title, the null QRect converts to an
    // all-zero Rect.
    if (tag != kControlGroupBoxTitleRectTag || fKind == Kind::kUserPane
        || fKind == Kind::kSeparator)
        return errDataNotSupported;
    const QRect t = TitleRect(control, ControlFont(control));
    const Rect r{SInt16(t.top()), SInt16(t.left()), SInt16(t.bottom() + 1),
        SInt16(t.right() + 1)};
    *data = QByteArray(reinterpret_cast<const char*>(&r), sizeof(r));
    return noErr;
}

} // namespace toolbox
