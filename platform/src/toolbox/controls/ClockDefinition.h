// Clocks: a time (hours, minutes, optionally seconds) or a date (day, month, year; or month and
// year) shown in an edit frame, one field per part. The keyboard focus rests on one field; the
// up and down arrows step it, digits type it, left and right move between fields. The date is
// the control data 'date' (a LongDateRec); the value holds the flags (display only, live). A
// live clock follows the current time at IdleControls.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

namespace toolbox {

class ClockDefinition : public ControlDefinition {
public:
    void Initialize(ControlRef control) override;
    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef control, Point where) override;
    ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action) override;
    ControlPartCode Key(ControlRef control, SInt16 keyCode, SInt16 charCode,
        EventModifiers modifiers) override;
    OSErr SetData(ControlRef control, ResType tag, const QByteArray& data) override;
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;
    bool TakesFocus() const override { return true; }
    ControlPartCode NextFocusPart(ControlRef control, ControlPartCode current,
        bool forward) override;
    bool Idle(ControlRef control) override;

private:
    bool DisplayOnly(ControlRef control) const;
    ControlPartCode FocusedPart(ControlRef control) const;
    // Adds `delta` to the field, wrapping within its range.
    void Step(ControlRef control, ControlPartCode part, int delta);
    void Type(ControlRef control, ControlPartCode part, int digit);
    void SetField(ControlRef control, ControlPartCode part, int value);
    int FieldValue(ControlRef control, ControlPartCode part) const;
    std::pair<int, int> FieldRange(ControlRef control, ControlPartCode part) const;
    void Normalize();

    LongDateRec fDate{};
    int fTyped = 0;
    ControlPartCode fTypedPart = kControlNoPart;
};

} // namespace toolbox
