// A 400 x 300 window (content at global (100, 100)) with its port current, the input state
// reset before and after, and helpers to click and hold the mouse at local points.
#pragma once

#include "platform/Controls.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <string>

namespace toolboxtest {

// A Pascal string built from text.
class PStr {
public:
    PStr(const std::string& text)
    {
        fBytes[0] = UInt8(std::min<size_t>(text.size(), 255));
        std::memcpy(fBytes + 1, text.data(), fBytes[0]);
    }
    operator const unsigned char*() const { return fBytes; }
    operator unsigned char*() { return fBytes; }

private:
    Str255 fBytes{};
};

inline std::string Text(ConstStr255Param s)
{
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbox::testing::ResetInput();
        Rect bounds{100, 100, 400, 500};
        fWindow = NewCWindow(nullptr, &bounds, PStr("Controls"), false, documentProc,
            kFirstWindowOfClass, true, nullptr);
        SetPortWindowPort(fWindow);
    }
    void TearDown() override
    {
        DisposeWindow(fWindow);
        toolbox::testing::ResetInput();
    }

    ControlRef Make(SInt16 procID, Rect bounds, const std::string& title = "Title",
        SInt16 value = 0, SInt16 min = 0, SInt16 max = 1)
    {
        return NewControl(fWindow, &bounds, PStr(title), true, value, min, max, procID, nullptr);
    }

    static Point Global(Point local) { return Point{SInt16(local.v + 100), SInt16(local.h + 100)}; }

    // A click whose button went down and came up at these local points.
    void PostClick(Point down, Point up)
    {
        EventRecord e{};
        e.what = mouseDown;
        e.where = Global(down);
        e.when = TickCount();
        PostEventRecord(e);
        e.what = mouseUp;
        e.where = Global(up);
        PostEventRecord(e);
        EventRecord taken{};
        GetNextEvent(mDownMask, &taken);
    }
    // The mouse-up that ends a press at this local point.
    void PostRelease(Point up)
    {
        EventRecord e{};
        e.what = mouseUp;
        e.where = Global(up);
        e.when = TickCount();
        PostEventRecord(e);
    }

    QImage Image() const { return toolbox::testing::WindowImage(fWindow); }
    QImage Area(const Rect& r) const
    {
        return Image().copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    WindowRef fWindow = nullptr;
};

} // namespace toolboxtest
