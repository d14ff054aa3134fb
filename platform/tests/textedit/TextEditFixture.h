// A document window whose port is current, with a TextEdit record in it.
#pragma once

#include "platform/Errors.h"
#include "platform/Events.h"
#include "platform/Memory.h"
#include "platform/QuickDrawText.h"
#include "platform/TextEdit.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <string>

namespace tetest {

inline std::string TextOf(TEHandle te)
{
    Handle h = TEGetText(te);
    // Only teLength bytes are copied, not the handle's size, so the text is what the record
    // believes it holds.
    return std::string(*h, size_t((**te).teLength));
}

class TextEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting input both before and after keeps a queued event or button state from one test
        // away from the next.
        toolbox::testing::ResetInput();
        Rect bounds{100, 100, 340, 420};
        // The title is a Pascal string whose first byte is its length, 4.
        fWindow = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x04Text"),
            true, documentProc, kFirstWindowOfClass, true, nullptr);
        // The port is made current first so that TextFont and TextSize act on this window.
        SetPortWindowPort(fWindow);
        TextFont(kFontIDMonaco);
        TextSize(12);
    }
    void TearDown() override
    {
        // fTE stays null unless Make ran.
        if (fTE)
            TEDispose(fTE);
        DisposeWindow(fWindow);
        toolbox::testing::ResetInput();
    }

    TEHandle Make(Rect dest, Rect view, bool styled = false)
    {
        // The record is kept in fTE, which SetText, Type, PointOf and TearDown all use.
        fTE = styled ? TEStyleNew(&dest, &view) : TENew(&dest, &view);
        return fTE;
    }
    TEHandle Make(int width = 200, bool styled = false)
    {
        // With the fields in top, left, bottom, right order, the rectangle is 100 pixels tall and
        // width wide, and it is used as both destination and view.
        Rect r{10, 10, 110, SInt16(10 + width)};
        return Make(r, r, styled);
    }
    void SetText(const std::string& text) { TESetText(text.data(), SInt32(text.size()), fTE); }
    void Type(const std::string& bytes)
    {
        // Each byte goes in as its own key, so a multibyte character arrives one byte at a time.
        for (char c : bytes)
            TEKey(CharParameter(UInt8(c)), fTE);
    }
    // The local point in the middle of the line that holds the offset, at the offset's x.
    Point PointOf(SInt16 offset)
    {
        Point p = TEGetPoint(offset, fTE);
        p.v = SInt16(p.v - 3);
        return p;
    }
    Point Global(Point local)
    {
        Rect content;
        GetWindowBounds(fWindow, kWindowContentRgn, &content);
        // Point is {v, h}; adding the content rectangle's top-left turns a local point into the
        // global one a mouse event carries.
        return Point{SInt16(local.v + content.top), SInt16(local.h + content.left)};
    }

    WindowRef fWindow = nullptr;
    TEHandle fTE = nullptr;
};

} // namespace tetest
