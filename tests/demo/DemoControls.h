// The demonstration's controls window: one control of every kind, with their titles, drawn by
// the Control Manager. Clicks are tracked; a hit is reported through the callback.
#pragma once

#include "platform/Controls.h"

#include <functional>
#include <string>

class DemoControls {
public:
    using Report = std::function<void(const std::string&)>;

    DemoControls(const Rect& bounds, Report report);
    ~DemoControls();
    DemoControls(const DemoControls&) = delete;
    DemoControls& operator=(const DemoControls&) = delete;

    WindowRef Window() const { return fWindow; }
    // Draws the window's background and controls.
    void Draw();
    // A click in the window's content (global point).
    void Click(Point global);
    void Idle();
    // The centre of the Start button (global).
    Point StartButtonCenter() const;

private:
    ControlRef Add(SInt16 procID, Rect bounds, const char* title, SInt16 value, SInt16 min,
        SInt16 max);
    void Hit(ControlRef control, ControlPartCode part);

    WindowRef fWindow = nullptr;
    ControlRef fStart = nullptr;
    ControlRef fProgress = nullptr;
    ControlRef fBusy = nullptr;
    ControlRef fArrows = nullptr;
    Report fReport;
};
