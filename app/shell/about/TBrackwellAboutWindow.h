// The maker's about box: three centred lines near the bottom, the first of them a link to the
// maker's web page when web addresses can be opened.
#pragma once

#include "about/TAboutWindow.h"

class TBrackwellAboutWindow : public TAboutWindow {
public:
    void Draw() override;
    Boolean HandleClick(Point local, const EventRecord& event) override;
    void AdjustCursor() override;

    Rect linkRect{};
};

enum : SInt16 {
    kMakerStringsId = 3683,
    kLinkTextItem = 1,
    kMakerLine1Item = 2,
    kMakerLine2Item = 3,
    kLinkAddressItem = 4,
    kLinkCursorId = 3685,
    kLinkColourPreset = 12,
};
