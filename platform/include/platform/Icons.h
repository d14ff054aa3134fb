// Icons: an icon family is a PNG image in an 'icns' resource (or, failing that, in an 'ICN#',
// 'ics#' or 'cicn' resource of the same id) drawn scaled to the rectangle it is plotted in.
#pragma once

#include "platform/QuickDraw.h"

using IconSuiteRef = Handle;
using IconAlignmentType = SInt16;
using IconTransformType = SInt16;
using IconSelectorValue = UInt32;

enum : IconAlignmentType {
    kAlignNone = 0x00,
    kAlignVerticalCenter = 0x01,
    kAlignTop = 0x02,
    kAlignBottom = 0x03,
    kAlignHorizontalCenter = 0x04,
    kAlignAbsoluteCenter = 0x05,
    kAlignLeft = 0x08,
    kAlignRight = 0x0C,
};

enum : IconTransformType {
    kTransformNone = 0x00,
    kTransformDisabled = 0x01,
    kTransformOffline = 0x02,
    kTransformOpen = 0x03,
    kTransformSelected = 0x4000,
};

enum : IconSelectorValue {
    kSelectorAllAvailableData = 0xFFFFFFFF,
    kSelectorAllLargeData = 0x000000FF,
    kSelectorAllSmallData = 0x0000FF00,
};

enum : OSErr { noMaskFoundErr = -1000, invalidIconRefErr = -2580 };

OSErr PlotIconID(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
    SInt16 theResID);
// A new suite (the icon's PNG data, owned by the caller) for the icon family `theResID`.
OSErr GetIconSuite(IconSuiteRef* theIconSuite, SInt16 theResID, IconSelectorValue selector);
OSErr PlotIconSuite(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
    IconSuiteRef theIconSuite);
OSErr DisposeIconSuite(IconSuiteRef theIconSuite, Boolean disposeData);
