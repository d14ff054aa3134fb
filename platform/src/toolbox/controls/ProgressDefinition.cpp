/*
 * Draws progress bars through the style. A determinate bar shows the value scaled into 0 to 1000.
 * An indeterminate bar shows a chunk whose position comes from fPhase. Idle advances fPhase at
 * most once every kTicksPerStep ticks and returns true when it moved, which means the bar needs
 * redrawing. SetData and GetData read and write the indeterminate and animating flags.
 */
#include "toolbox/controls/ProgressDefinition.h"

#include "toolbox/controls/ControlPainter.h"
#include "toolbox/controls/ControlRecord.h"

namespace toolbox {

namespace {

// The phase runs from 0 to kPhases inclusive, so there are 25 positions.
constexpr int kPhases = 24;
constexpr UInt32 kTicksPerStep = 3;

} // namespace

void ProgressDefinition::Draw(ControlRef control)
{
    ControlPainter painter(control);
    QStyle* style = painter.Style();
    if (!style)
        return;
    QStyleOptionProgressBar option;
    painter.Prepare(option, ControlRect(control), false);
    option.state |= QStyle::State_Horizontal;
    option.textVisible = false;
    option.minimum = 0;
    option.maximum = 1000;
    if (!fIndeterminate) {
        const double range = double(control->fMaximum) - double(control->fMinimum);
        // Example: range 0 to 200 with value 50 gives 0.25 and a progress of 250. An empty or
        // reversed range shows as empty.
        const double done = range > 0 ? (control->fValue - control->fMinimum) / range : 0;
        option.progress = int(done * 1000);
        style->drawControl(QStyle::CE_ProgressBar, &option, &painter.Painter());
        painter.Touch(option.rect);
        return;
    }
    // A chunk a quarter of the bar long, sliding from left to right.
    style->drawControl(QStyle::CE_ProgressBarGroove, &option, &painter.Painter());
    const QRect bar = option.rect;
    const int chunk = std::max(bar.width() / 4, 8);
    // At phase 0 the chunk lies just left of the bar, and at phase 24 it starts just past the
    // right end. Example: width 200 gives a chunk of 50; phase 8 gives left + (-50 + 250 * 8 / 24)
    // = left + 33.
    const int left = bar.left() - chunk + (bar.width() + chunk) * fPhase / kPhases;
    QPainter& p = painter.Painter();
    p.save();
    // Clipping 1 pixel inside the groove keeps the chunk within the bar's frame and hides the
    // parts that are off either end.
    p.setClipRect(bar.adjusted(1, 1, -1, -1), Qt::IntersectClip);
    QStyleOptionProgressBar contents = option;
    contents.rect = QRect(left, bar.top(), chunk, bar.height());
    // The chunk is drawn as completely filled contents.
    contents.progress = contents.maximum;
    style->drawControl(QStyle::CE_ProgressBarContents, &contents, &p);
    p.restore();
    painter.Touch(bar);
}

bool ProgressDefinition::Idle(ControlRef)
{
    if (!fIndeterminate || !fAnimating)
        return false;
    const UInt32 now = TickCount();
    // Unsigned subtraction keeps the interval right when TickCount wraps around.
    if (now - fLastStep < kTicksPerStep)
        return false;
    fLastStep = now;
    // After phase 24 the chunk starts again at phase 0.
    fPhase = (fPhase + 1) % (kPhases + 1);
    return true;
}

OSErr ProgressDefinition::SetData(ControlRef, ResType tag, const QByteArray& data)
{
    if (tag == kControlProgressBarIndeterminateTag)
        return ReadFlag(data, &fIndeterminate);
    if (tag == kControlProgressBarAnimatingTag)
        return ReadFlag(data, &fAnimating);
    return errDataNotSupported;
}

OSErr ProgressDefinition::GetData(ControlRef, ResType tag, QByteArray* data)
{
    if (tag == kControlProgressBarIndeterminateTag)
        *data = FlagData(fIndeterminate);
    else if (tag == kControlProgressBarAnimatingTag)
        *data = FlagData(fAnimating);
    else
        return errDataNotSupported;
    return noErr;
}

} // namespace toolbox
