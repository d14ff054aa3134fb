// What a kind of control does: draw itself, say which part lies under a point, follow the
// mouse from a part, take keys, keep data by tag, animate. One subclass per kind; Make picks
// the subclass for a control definition id.
#pragma once

#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QByteArray>
#include <QRect>

#include <memory>

namespace toolbox {

class ControlDefinition {
public:
    virtual ~ControlDefinition() = default;

    // The definition for a procID; null for an id no definition knows.
    static std::unique_ptr<ControlDefinition> Make(SInt16 procID);

    // Runs once the control has its bounds, settings and title.
    virtual void Initialize(ControlRef) {}
    // Draws into the window's port, which is current. A ControlPainter must be gone before
    // any QuickDraw call that draws.
    virtual void Draw(ControlRef control) = 0;
    // The part under the point (local coordinates), 0 for none.
    virtual ControlPartCode HitTest(ControlRef control, Point where) = 0;
    // Follows the mouse from `part`; the part released in, or 0. The default highlights the
    // part while the mouse is in it and calls the action routine meanwhile.
    virtual ControlPartCode Track(ControlRef control, Point start, ControlPartCode part,
        ControlActionUPP action);
    virtual ControlPartCode Key(ControlRef, SInt16 /*keyCode*/, SInt16 /*charCode*/,
        EventModifiers)
    {
        return kControlNoPart;
    }
    virtual OSErr SetData(ControlRef, ResType, const QByteArray&) { return errDataNotSupported; }
    virtual OSErr GetData(ControlRef, ResType, QByteArray*) { return errDataNotSupported; }
    virtual bool IsContainer() const { return false; }
    virtual bool TakesFocus() const { return false; }
    // The part the keyboard focus moves to from `current` (0: from outside the control), or 0
    // when it leaves the control. The default has one part.
    virtual ControlPartCode NextFocusPart(ControlRef, ControlPartCode current, bool /*forward*/)
    {
        return TakesFocus() && current == kControlFocusNoPart ? kControlLabelPart
                                                              : kControlFocusNoPart;
    }
    // Steps an animation; true when the control needs drawing again.
    virtual bool Idle(ControlRef) { return false; }
    // Drawing a container also draws what it holds; erasing first keeps antialiased edges
    // from piling up.
    virtual bool ErasesBackground() const { return true; }
};

// Reads a Boolean (one byte) from control data; false and errDataSizeMismatch when the size
// is wrong.
OSErr ReadFlag(const QByteArray& data, bool* flag);
QByteArray FlagData(bool flag);

} // namespace toolbox
