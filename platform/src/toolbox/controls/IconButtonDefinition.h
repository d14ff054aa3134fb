// Icon buttons. An icon control (its value is the icon family's resource id) draws the icon,
// selected while pressed and dimmed while inactive; the no-track kinds answer a click at once.
// A bevel button draws the theme's bevel with its content: an icon family or a picture (the
// resource id is its initial minimum, the kind of content the low byte of its initial
// maximum) or its title.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class IconButtonDefinition : public ControlDefinition {
public:
    enum class Kind { kIcon, kIconNoTrack, kBevel };
    explicit IconButtonDefinition(Kind kind) : fKind(kind) {}

    void Initialize(ControlRef control) override;
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action) override;
    OSErr SetData(ControlRef control, ResType tag, const QByteArray& data) override;
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;

private:
    void DrawContent(ControlRef control, const Rect& box, bool pressed);

    Kind fKind;
    SInt16 fResourceID = 0;
    SInt16 fContent = kControlContentIconSuiteRes;
    SInt16 fTransform = 0;
};

} // namespace toolbox
