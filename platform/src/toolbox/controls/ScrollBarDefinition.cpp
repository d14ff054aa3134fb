/*
 * Draws, hit-tests and tracks scroll bars through the style. Layout builds the style option with
 * the bar at (0, 0), and Origin gives where that lies in the port. PartOf and SubOf translate
 * between the style's sub-controls and control part codes. Dragging the thumb is handled here with
 * ControlTracker; the other parts are tracked by the base definition. Keys change the value
 * directly.
 */
#include "toolbox/controls/ScrollBarDefinition.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"
#include "toolbox/controls/ControlTracker.h"

#include <QApplication>

#include <algorithm>

namespace toolbox {

namespace {

bool Horizontal(ControlRef control)
{
    // The bar is horizontal only when it is wider than it is tall; a square bar counts as
    // vertical.
    return control->fBounds.right - control->fBounds.left
        > control->fBounds.bottom - control->fBounds.top;
}

// The option the style lays the bar out from; the palette and state do not matter for that.
// Styles lay scroll bars out from (0, 0), as in a widget of their own, so the rectangle is
// the control's size there; Origin gives where that lies in the port.
QStyleOptionSlider Layout(ControlRef control)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), ControlRect(control).size());
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    option.orientation = Horizontal(control) ? Qt::Horizontal : Qt::Vertical;
    if (option.orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = control->fMinimum;
    option.maximum = control->fMaximum;
    option.sliderPosition = control->fValue;
    option.sliderValue = control->fValue;
    option.singleStep = 1;
    const SInt32 range = control->fMaximum - control->fMinimum;
    // Example: with no view size, the range 0 to 250 gives a page of 25, and the range 0 to 5
    // gives 1.
    option.pageStep = control->fViewSize > 0 ? control->fViewSize : std::max(range / 10, 1);
    option.subControls = QStyle::SC_All;
    return option;
}

ControlPartCode PartOf(QStyle::SubControl sub)
{
    switch (sub) {
    case QStyle::SC_ScrollBarSubLine: return kControlUpButtonPart;
    case QStyle::SC_ScrollBarAddLine: return kControlDownButtonPart;
    case QStyle::SC_ScrollBarSubPage: return kControlPageUpPart;
    case QStyle::SC_ScrollBarAddPage: return kControlPageDownPart;
    case QStyle::SC_ScrollBarSlider: return kControlIndicatorPart;
    default: return kControlNoPart;
    }
}

QStyle::SubControl SubOf(ControlPartCode part)
{
    switch (part) {
    case kControlUpButtonPart: return QStyle::SC_ScrollBarSubLine;
    case kControlDownButtonPart: return QStyle::SC_ScrollBarAddLine;
    case kControlPageUpPart: return QStyle::SC_ScrollBarSubPage;
    case kControlPageDownPart: return QStyle::SC_ScrollBarAddPage;
    case kControlIndicatorPart: return QStyle::SC_ScrollBarSlider;
    default: return QStyle::SC_None;
    }
}

QPoint Origin(ControlRef control)
{
    return ControlRect(control).topLeft();
}

} // namespace

void ScrollBarDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionSlider option = Layout(control);
    // The (0, 0) layout is kept so that its orientation and horizontal flag can be put back after
    // Prepare.
    const QStyleOptionSlider layout = option;
    painter.Prepare(option, layout.rect, false);
    option.orientation = layout.orientation;
    option.state |= layout.state & QStyle::State_Horizontal;
    // A bar with an empty range is drawn disabled; HitTest finds no part on it either.
    if (control->fMaximum <= control->fMinimum)
        option.state &= ~QStyle::State_Enabled;
    option.activeSubControls = SubOf(control->fHilite);
    if (option.activeSubControls != QStyle::SC_None)
        option.state |= QStyle::State_Sunken;
    QPainter& p = painter.Painter();
    p.save();
    // The style draws at (0, 0), so the painter is shifted to the control's place in the port.
    p.translate(Origin(control));
    style->drawComplexControl(QStyle::CC_ScrollBar, &option, &p);
    p.restore();
    painter.Touch(ControlRect(control));
}

ControlPartCode ScrollBarDefinition::HitTest(ControlRef control, Point where)
{
    QStyle* style = ThemePainter::Style();
    if (!style || !PtInRect(where, &control->fBounds) || control->fMaximum <= control->fMinimum)
        return kControlNoPart;
    const QStyleOptionSlider option = Layout(control);
    // The point is moved into the same (0, 0) frame the layout uses.
    return PartOf(style->hitTestComplexControl(QStyle::CC_ScrollBar, &option,
        QPoint(where.h, where.v) - Origin(control)));
}

ControlPartCode ScrollBarDefinition::Track(ControlRef control, Point start, ControlPartCode part,
    ControlActionUPP action)
{
    if (part == kControlIndicatorPart)
        return TrackThumb(control, start, action);
    return ControlDefinition::Track(control, start, part, action);
}

ControlPartCode ScrollBarDefinition::TrackThumb(ControlRef control, Point start,
    ControlActionUPP action)
{
    QStyle* style = ThemePainter::Style();
    if (!style)
        return kControlNoPart;
    const QStyleOptionSlider option = Layout(control);
    const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, &option,
        QStyle::SC_ScrollBarGroove);
    const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &option,
        QStyle::SC_ScrollBarSlider);
    const bool horizontal = option.orientation == Qt::Horizontal;
    // The span is how far the thumb can travel, and grab is where inside the thumb the click
    // landed, so the thumb does not jump under the mouse. Example: a 200-pixel groove and a
    // 40-pixel thumb give a span of 160; a click at 30 with the thumb top at 20 gives a grab of
    // 10.
    const int span = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
    const QPoint at = QPoint(start.h, start.v) - Origin(control);
    const int grab = horizontal ? at.x() - thumb.left() : at.y() - thumb.top();
    const QPoint offset = Origin(control);
    const int origin = horizontal ? groove.left() + offset.x() : groove.top() + offset.y();
    auto valueAt = [&](Point where) {
        // Example: range 0 to 100 and a span of 160; a pos of 80 gives value 50. Positions beyond
        // either end are clamped to 0 or the span.
        const int pos = (horizontal ? where.h : where.v) - origin - grab;
        return SInt32(QStyle::sliderValueFromPosition(option.minimum, option.maximum,
            std::clamp(pos, 0, std::max(span, 0)), std::max(span, 0)));
    };
    // The tracker makes the control's window port current for as long as the drag lasts.
    ControlTracker tracker(control);
    HiliteControl(control, kControlIndicatorPart);
    const Point released = tracker.Follow([&](Point where) {
        const SInt32 value = valueAt(where);
        // Moves that leave the value unchanged neither set it nor call the action routine.
        if (value == control->fValue)
            return;
        SetControl32BitValue(control, value);
        // The action routine is called during the drag only when fLive is set.
        if (fLive && action)
            action(control, kControlIndicatorPart);
    });
    // The control may have been disposed of during the drag, for example by the action routine.
    if (!ControlRecord::IsLive(control))
        return kControlNoPart;
    // The final value is taken from the point where the button was released.
    SetControl32BitValue(control, valueAt(released));
    HiliteControl(control, kControlNoPart);
    return kControlIndicatorPart;
}

ControlPartCode ScrollBarDefinition::Key(ControlRef control, SInt16 keyCode, SInt16,
    EventModifiers)
{
    // Page keys move by the view size, or by 10 when there is none.
    const SInt32 page = control->fViewSize > 0 ? control->fViewSize : 10;
    SInt32 value = control->fValue;
    ControlPartCode part = kControlNoPart;
    switch (keyCode) {
    case kVK_UpArrow: case kVK_LeftArrow: value -= 1; part = kControlUpButtonPart; break;
    case kVK_DownArrow: case kVK_RightArrow: value += 1; part = kControlDownButtonPart; break;
    case kVK_PageUp: value -= page; part = kControlPageUpPart; break;
    case kVK_PageDown: value += page; part = kControlPageDownPart; break;
    // Home and End jump to the ends of the range and report the indicator part.
    case kVK_Home: value = control->fMinimum; part = kControlIndicatorPart; break;
    case kVK_End: value = control->fMaximum; part = kControlIndicatorPart; break;
    default: return kControlNoPart;
    }
    // No action routine is called here; the returned part tells the caller which key moved the
    // value.
    SetControl32BitValue(control, value);
    return part;
}

} // namespace toolbox
