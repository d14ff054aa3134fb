// A region: the set of pixels a RgnHandle designates, kept as a QRegion in the coordinates
// of whoever made it. Regions are made with NewRgn and live until DisposeRgn.
#pragma once

#include "platform/Types.h"

#include <QRegion>

using RgnHandle = struct OpaqueRgnHandle*;

struct OpaqueRgnHandle {
    static constexpr UInt32 kMagic = 0x52474E20;  // 'RGN '
    UInt32 magic = kMagic;
    QRegion region;
};

namespace toolbox {

class RegionData {
public:
    // The region's pixels; an empty region for a null or disposed handle.
    static const QRegion& Of(RgnHandle rgn);
    // The region to change, or null for a null or disposed handle.
    static QRegion* Mutable(RgnHandle rgn);
    static RgnHandle Make(const QRegion& region);
};

} // namespace toolbox
