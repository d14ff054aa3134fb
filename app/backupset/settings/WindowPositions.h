// Where a document keeps its window: one 92-byte "wPos" record per screen configuration, so
// that a set opened on the same screens comes back where it was, and a set opened on other
// screens keeps the place it has there.
//
// Record layout (big-endian): window rectangle (top, left, bottom, right) relative to the
// top-left corner of the screen that holds the window; the 1-based index of that screen; the
// number n of screens; 8 reserved bytes; then the bounds of screens 1..n (at most 9). With a
// single screen device the rectangle is kept in plain global coordinates.
#pragma once

#include "platform/Types.h"

#include <vector>

enum : Size { kWindowPositionSize = 92 };
enum : SInt16 { kMaxRecordedScreens = 9 };

struct ScreenConfiguration {
    // Bounds of the active screens, in the device list's order.
    std::vector<Rect> screens;
    // The device list holds a single device.
    Boolean singleDevice = false;
    Rect mainBounds{};

    // The screens as the platform's device list has them now.
    static ScreenConfiguration Current();
};

// Stores the window's rectangle (global coordinates) in the current resource file: every record
// of this configuration is replaced; with none, one is added under the next id. Nothing is
// stored with more than nine screens or no screen.
void StoreWindowPosition(const Rect& windowBounds, const ScreenConfiguration& screens);

// The rectangle (global coordinates) of the first record of the current resource file that
// matches this configuration. Damaged records are passed over.
Boolean FindWindowPosition(const ScreenConfiguration& screens, Rect* windowBounds);
