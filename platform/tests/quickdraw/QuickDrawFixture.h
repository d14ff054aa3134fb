// A 200 x 100 window port, white, made current; pixels are read from its backing image.
#pragma once

#include "platform/QuickDraw.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

class QuickDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rect fields are top, left, bottom and right. That makes the window 100 pixels tall (100
        // to 200) and 200 wide (100 to 300).
        Rect bounds{100, 100, 200, 300};
        // The window is created invisible. Drawing still reaches the backing image that the tests
        // read.
        fWindow = NewCWindow(nullptr, &bounds, (const unsigned char*)"\x02QD", false,
            documentProc, kFirstWindowOfClass, false, nullptr);
        // Making the port current sends every drawing call in a test to this window.
        SetPortWindowPort(fWindow);
    }
    void TearDown() override { DisposeWindow(fWindow); }

    // The window image is read again on each call, so it includes everything drawn so far.
    QImage Image() const { return toolbox::testing::WindowImage(fWindow); }
    QColor Pixel(int h, int v) const { return Image().pixelColor(h, v); }
    bool IsBlack(int h, int v) const { return Pixel(h, v) == QColor(Qt::black); }
    bool IsWhite(int h, int v) const { return Pixel(h, v) == QColor(Qt::white); }
    // Number of pixels in the rectangle that are not white.
    int Inked(const QRect& r) const
    {
        QImage image = Image();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.rect().contains(x, y) && image.pixelColor(x, y) != QColor(Qt::white))
                    ++n;
        return n;
    }

    WindowRef fWindow = nullptr;
};
