// Progress indicators: the value within the range as a filled bar, or, while the
// indeterminate flag ('inde') is set, a chunk that IdleControls moves along the bar as long
// as the animating flag ('anim', set by default) is set.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class ProgressDefinition : public ControlDefinition {
public:
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef, Point) override { return kControlNoPart; }
    OSErr SetData(ControlRef control, ResType tag, const QByteArray& data) override;
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;
    bool Idle(ControlRef control) override;

private:
    bool fIndeterminate = false;
    bool fAnimating = true;
    int fPhase = 8;   // the chunk already on the bar when first drawn
    UInt32 fLastStep = 0;
};

} // namespace toolbox
