// Push buttons: the default button ('dflt') and the cancel button ('cncl') are flags of the
// same control. Pressed while its part is highlighted.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class ButtonDefinition : public ControlDefinition {
public:
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    OSErr SetData(ControlRef control, ResType tag, const QByteArray& data) override;
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;

private:
    bool fDefault = false;
    bool fCancel = false;
};

} // namespace toolbox
