// One control: its place in the window, its settings, its embedding and the definition that
// draws it, finds its parts and tracks the mouse in it.
#pragma once

#include "platform/Controls.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace toolbox {
class ControlDefinition;
}

struct OpaqueControlRef {
    OpaqueControlRef(WindowRef window, const Rect& bounds, SInt16 procID,
        std::unique_ptr<toolbox::ControlDefinition> definition);
    ~OpaqueControlRef();
    OpaqueControlRef(const OpaqueControlRef&) = delete;
    OpaqueControlRef& operator=(const OpaqueControlRef&) = delete;

    static bool IsLive(const OpaqueControlRef* control);

    toolbox::ControlDefinition& Definition() { return *fDefinition; }
    // Visible, and so is every container it is embedded in.
    bool IsShown() const;
    // Active and enabled, and so is every container.
    bool IsLiveForInput() const;
    bool IsActiveInChain() const;
    bool IsEnabledInChain() const;
    // Keeps the value within the range.
    void ClampValue();
    // Removes the control from its container's list.
    void Unembed();

    WindowRef fWindow;
    Rect fBounds;
    SInt16 fProcID;
    SInt32 fValue = 0;
    SInt32 fMinimum = 0;
    SInt32 fMaximum = 0;
    SInt32 fViewSize = 0;
    bool fVisible = true;
    bool fActive = true;
    bool fEnabled = true;
    ControlPartCode fHilite = kControlNoPart;
    QByteArray fTitle;
    SRefCon fRefCon = nullptr;
    ControlActionUPP fAction = nullptr;
    ControlRef fParent = nullptr;
    std::vector<ControlRef> fChildren;
    ControlFontStyleRec fFontStyle{};
    bool fIsRoot = false;

private:
    std::unique_ptr<toolbox::ControlDefinition> fDefinition;
};

namespace toolbox {
using ControlRecord = OpaqueControlRef;
}
