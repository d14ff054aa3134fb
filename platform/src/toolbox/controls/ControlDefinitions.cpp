// The definition for each control definition id.
#include "toolbox/controls/ButtonDefinition.h"
#include "toolbox/controls/ClockDefinition.h"
#include "toolbox/controls/IconButtonDefinition.h"
#include "toolbox/controls/LittleArrowsDefinition.h"
#include "toolbox/controls/PaneDefinition.h"
#include "toolbox/controls/PopupDefinition.h"
#include "toolbox/controls/ProgressDefinition.h"
#include "toolbox/controls/ScrollBarDefinition.h"
#include "toolbox/controls/ToggleDefinition.h"

namespace toolbox {

std::unique_ptr<ControlDefinition> ControlDefinition::Make(SInt16 procID)
{
    using Icon = IconButtonDefinition::Kind;
    using Pane = PaneDefinition::Kind;
    // For classic ids from 0 to 15, the useWFont variation bit is cleared first, so a push button
    // with it set still gets ButtonDefinition. Any other value in this range that is not one of
    // the three classic kinds gets null.
    if (procID >= 0 && procID < 16) {
        switch (procID & ~useWFont) {
        case pushButProc: return std::make_unique<ButtonDefinition>();
        case checkBoxProc: return std::make_unique<ToggleDefinition>(false, false);
        case radioButProc: return std::make_unique<ToggleDefinition>(true, false);
        default: return nullptr;
        }
    }
    // Each of these families spans 16 ids, its base plus a variation in the low bits.
    if (procID >= scrollBarProc && procID < scrollBarProc + 16)
        return std::make_unique<ScrollBarDefinition>(false);
    if (procID >= popupMenuProc && procID < popupMenuProc + 16)
        return std::make_unique<PopupDefinition>(SInt16(procID - popupMenuProc));
    if (procID >= kControlPopupButtonProc && procID < kControlPopupButtonProc + 16)
        return std::make_unique<PopupDefinition>(SInt16(procID - kControlPopupButtonProc));
    if (procID >= kControlBevelButtonSmallBevelProc && procID < kControlBevelButtonSmallBevelProc + 16)
        return std::make_unique<IconButtonDefinition>(Icon::kBevel);
    // Group boxes are split in two. Ids from the text-title base up to the secondary base draw
    // primary groups. Ids from the secondary base to the text-title base plus 8 draw secondary
    // groups.
    if (procID >= kControlGroupBoxTextTitleProc && procID < kControlGroupBoxSecondaryTextTitleProc)
        return std::make_unique<PaneDefinition>(Pane::kPrimaryGroup);
    if (procID >= kControlGroupBoxSecondaryTextTitleProc && procID < kControlGroupBoxTextTitleProc + 8)
        return std::make_unique<PaneDefinition>(Pane::kSecondaryGroup);
    // All clock kinds, from time through month-and-year, share one definition. The kind is read
    // from fProcID at use.
    if (procID >= kControlClockTimeProc && procID <= kControlClockMonthYearProc)
        return std::make_unique<ClockDefinition>();
    // The remaining kinds are matched by their exact id. Auto-toggle check boxes and radio buttons
    // differ only in the second flag.
    switch (procID) {
    case kControlProgressBarProc: return std::make_unique<ProgressDefinition>();
    case kControlLittleArrowsProc: return std::make_unique<LittleArrowsDefinition>();
    case kControlSeparatorLineProc: return std::make_unique<PaneDefinition>(Pane::kSeparator);
    case kControlUserPaneProc: return std::make_unique<PaneDefinition>(Pane::kUserPane);
    case kControlIconProc:
    case kControlIconSuiteProc: return std::make_unique<IconButtonDefinition>(Icon::kIcon);
    case kControlIconNoTrackProc:
    case kControlIconSuiteNoTrackProc:
        return std::make_unique<IconButtonDefinition>(Icon::kIconNoTrack);
    case kControlPushButtonProc:
    case kControlPushButLeftIconProc:
    case kControlPushButRightIconProc: return std::make_unique<ButtonDefinition>();
    case kControlCheckBoxProc: return std::make_unique<ToggleDefinition>(false, false);
    case kControlCheckBoxAutoToggleProc: return std::make_unique<ToggleDefinition>(false, true);
    case kControlRadioButtonProc: return std::make_unique<ToggleDefinition>(true, false);
    case kControlRadioButtonAutoToggleProc: return std::make_unique<ToggleDefinition>(true, true);
    case kControlScrollBarProc: return std::make_unique<ScrollBarDefinition>(false);
    case kControlScrollBarLiveProc: return std::make_unique<ScrollBarDefinition>(true);
    // An unknown id gives null, which makes control creation fail.
    default: return nullptr;
    }
}

} // namespace toolbox
