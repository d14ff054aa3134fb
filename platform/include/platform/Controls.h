// The Control Manager: buttons, check boxes, radio buttons, pop-up buttons, scroll bars,
// progress indicators, little arrows, clocks, icon buttons, group boxes and user panes in a
// window. Controls are drawn into the window's port through the desktop's Qt style, so that
// they look like the rest of the desktop. A window may have a root control; once it has one,
// every new control is embedded in it (or in another container with EmbedControl), and hiding
// or deactivating a container hides or deactivates what it holds.
#pragma once

#include "platform/DateTime.h"
#include "platform/Events.h"
#include "platform/QuickDraw.h"
#include "platform/Windows.h"

using ControlRef = struct OpaqueControlRef*;
using ControlHandle = ControlRef;
using ControlPartCode = SInt16;
using ControlVariant = SInt16;
using ControlKeyFilterResult = SInt16;
using MenuRef = struct OpaqueMenuRef*;
using MenuHandle = MenuRef;

// Called while a control is tracked: the part under the mouse (0 when the mouse is outside the
// part first pressed). kControlActionUseDefault in TrackControl asks for the control's own
// action routine (SetControlAction), and for a pop-up button its menu.
using ControlActionProcPtr = void (*)(ControlRef control, ControlPartCode partCode);
using ControlActionUPP = ControlActionProcPtr;
inline ControlActionUPP const kControlActionUseDefault = reinterpret_cast<ControlActionUPP>(-1);
ControlActionUPP NewControlActionUPP(ControlActionProcPtr proc);
void DisposeControlActionUPP(ControlActionUPP upp);

// Control definition ids (NewControl's procID, the 'CNTL' resource's).
enum : SInt16 {
    pushButProc = 0,
    checkBoxProc = 1,
    radioButProc = 2,
    useWFont = 8,              // variation: the title in the window's font
    scrollBarProc = 16,
    popupMenuProc = 1008,
    kControlBevelButtonSmallBevelProc = 32,
    kControlBevelButtonNormalBevelProc = 33,
    kControlBevelButtonLargeBevelProc = 34,
    kControlProgressBarProc = 80,
    kControlLittleArrowsProc = 96,
    kControlSeparatorLineProc = 144,
    kControlGroupBoxTextTitleProc = 160,
    kControlGroupBoxSecondaryTextTitleProc = 164,
    kControlClockTimeProc = 240,
    kControlClockTimeSecondsProc = 241,
    kControlClockDateProc = 242,
    kControlClockMonthYearProc = 243,
    kControlUserPaneProc = 256,
    kControlIconProc = 320,
    kControlIconNoTrackProc = 321,
    kControlIconSuiteProc = 322,
    kControlIconSuiteNoTrackProc = 323,
    kControlPushButtonProc = 368,
    kControlCheckBoxProc = 369,
    kControlRadioButtonProc = 370,
    kControlPushButLeftIconProc = 374,
    kControlPushButRightIconProc = 375,
    kControlCheckBoxAutoToggleProc = 371,
    kControlRadioButtonAutoToggleProc = 372,
    kControlScrollBarProc = 384,
    kControlScrollBarLiveProc = 386,
    kControlPopupButtonProc = 400,
};

// Pop-up button variations (added to the procID).
enum : SInt16 {
    kControlPopupFixedWidthVariant = 1 << 0,
    kControlPopupVariableWidthVariant = 1 << 1,
    kControlPopupUseAddResMenuVariant = 1 << 2,
    kControlPopupUseWFontVariant = 1 << 3,
};

// Clock flags: the initial value of a clock control.
enum : SInt16 {
    kControlClockNoFlags = 0,
    kControlClockIsDisplayOnly = 1,
    kControlClockIsLive = 2,
};

// Bevel button content (the low byte of the maximum of a 'CNTL' bevel button, whose minimum is
// the content's resource id).
enum : SInt16 {
    kControlContentTextOnly = 0,
    kControlContentIconSuiteRes = 1,
    kControlContentCIconRes = 2,
    kControlContentPictRes = 3,
};

// Part codes.
enum : ControlPartCode {
    kControlNoPart = 0,
    kControlLabelPart = 1,
    kControlMenuPart = 2,
    kControlIconPart = 7,
    kControlClockPart = 8,
    kControlClockHourDayPart = 9,
    kControlClockMinuteMonthPart = 10,
    kControlClockSecondYearPart = 11,
    kControlClockAMPMPart = 12,
    kControlButtonPart = 10,
    kControlCheckBoxPart = 11,
    kControlRadioButtonPart = 11,
    kControlUpButtonPart = 20,
    kControlDownButtonPart = 21,
    kControlPageUpPart = 22,
    kControlPageDownPart = 23,
    kControlIndicatorPart = 129,
    kControlDisabledPart = 254,
    kControlInactivePart = 255,
    inButton = 10,
    inCheckBox = 11,
    inUpButton = 20,
    inDownButton = 21,
    inPageUp = 22,
    inPageDown = 23,
    inThumb = 129,
    // Keyboard focus parts.
    kControlFocusNoPart = 0,
    kControlFocusNextPart = -1,
    kControlFocusPrevPart = -2,
};

// Check box and radio button values.
enum : SInt16 { kControlCheckBoxUncheckedValue = 0, kControlCheckBoxCheckedValue = 1,
    kControlCheckBoxMixedValue = 2, kControlRadioButtonUncheckedValue = 0,
    kControlRadioButtonCheckedValue = 1, kControlRadioButtonMixedValue = 2 };

// Control data tags (SetControlData, GetControlData).
enum : FourCharCode {
    kControlPushButtonDefaultTag = FOUR_CHAR("dflt"),        // Boolean
    kControlPushButtonCancelTag = FOUR_CHAR("cncl"),         // Boolean
    kControlProgressBarIndeterminateTag = FOUR_CHAR("inde"), // Boolean
    kControlProgressBarAnimatingTag = FOUR_CHAR("anim"),     // Boolean
    kControlClockLongDateTag = FOUR_CHAR("date"),            // LongDateRec
    kControlPopupButtonMenuHandleTag = FOUR_CHAR("mhan"),    // MenuRef, owned by the control
    kControlPopupButtonMenuRefTag = FOUR_CHAR("mhan"),
    kControlPopupButtonMenuIDTag = FOUR_CHAR("mnid"),        // SInt16
    kControlPopupButtonOwnedMenuRefTag = FOUR_CHAR("omrf"),  // MenuRef, owned by the control
    kControlIconResourceIDTag = FOUR_CHAR("ires"),           // SInt16
    kControlIconTransformTag = FOUR_CHAR("trfm"),            // IconTransformType
    kControlFontStyleTag = FOUR_CHAR("font"),                // ControlFontStyleRec
    kControlGroupBoxTitleRectTag = FOUR_CHAR("trec"),        // Rect
};

enum : ControlPartCode { kControlEntireControl = 0 };

// Font styles of controls.
struct ControlFontStyleRec {
    SInt16 flags;
    SInt16 font;
    SInt16 size;
    SInt16 style;
    SInt16 mode;
    SInt16 just;
    RGBColor foreColor;
    RGBColor backColor;
};
using ControlFontStyleRecPtr = ControlFontStyleRec*;
enum : SInt16 {
    kControlUseFontMask = 0x0001,
    kControlUseFaceMask = 0x0002,
    kControlUseSizeMask = 0x0004,
    kControlUseForeColorMask = 0x0008,
    kControlUseBackColorMask = 0x0010,
    kControlUseModeMask = 0x0020,
    kControlUseJustMask = 0x0040,
    kControlUseAllMask = 0x00FF,
    kControlAddFontSizeMask = 0x0100,
};
// The theme fonts a control can use through its font style's font field.
enum : SInt16 {
    kControlFontBigSystemFont = -1,
    kControlFontSmallSystemFont = -2,
    kControlFontSmallBoldSystemFont = -3,
    kControlFontViewSystemFont = -4,
};

// The Control Manager's result codes.
enum : OSErr {
    errMessageNotSupported = -30580,
    errDataNotSupported = -30581,
    errControlDoesntSupportFocus = -30582,
    errUnknownControl = -30584,
    errCouldntSetFocus = -30585,
    errNoRootControl = -30586,
    errRootAlreadyExists = -30587,
    errInvalidPartCode = -30588,
    errControlsAlreadyExist = -30589,
    errControlIsNotEmbedder = -30590,
    errDataSizeMismatch = -30591,
    errControlHiddenOrDisabled = -30592,
    errCantEmbedIntoSelf = -30594,
    errCantEmbedRoot = -30595,
    errItemNotControl = -30596,
    controlHandleInvalidErr = -30599,
};

// Making and disposing. A control is made in the window and, when the window has a root
// control, embedded in it. Null when the window is not a valid window or the resource is
// missing or damaged.
ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param title,
    Boolean visible, SInt16 initialValue, SInt16 minimumValue, SInt16 maximumValue,
    SInt16 procID, SRefCon refCon);
ControlRef GetNewControl(SInt16 resourceID, WindowRef owningWindow);
// Disposes of the control and everything embedded in it; the area it covered is erased and
// invalidated when it was visible.
void DisposeControl(ControlRef control);
void KillControls(WindowRef window);
Boolean IsValidControlHandle(ControlRef control);

// Drawing.
void ShowControl(ControlRef control);
void HideControl(ControlRef control);
OSErr SetControlVisibility(ControlRef control, Boolean visible, Boolean draw);
// Visible and every container it is embedded in visible.
Boolean IsControlVisible(ControlRef control);
void Draw1Control(ControlRef control);
void DrawControls(WindowRef window);
// Draws the controls that intersect the region (local coordinates; every control when null).
void UpdateControls(WindowRef window, RgnHandle updateRegion);
void DrawControlInCurrentPort(ControlRef control);
// Animates what moves by itself: indeterminate progress indicators and live clocks.
void IdleControls(WindowRef window);

// Highlighting and activation. Highlight 0 is normal, 1 to 253 a pressed part, 254 disabled
// and 255 inactive.
void HiliteControl(ControlRef control, ControlPartCode hiliteState);
ControlPartCode GetControlHilite(ControlRef control);
OSErr ActivateControl(ControlRef control);
OSErr DeactivateControl(ControlRef control);
// Active and every container it is embedded in active.
Boolean IsControlActive(ControlRef control);
OSErr EnableControl(ControlRef control);
OSErr DisableControl(ControlRef control);
Boolean IsControlEnabled(ControlRef control);
Boolean IsControlHilited(ControlRef control);

// Mouse tracking. FindControl gives the part of the frontmost visible, active control under
// the point (local coordinates) and the control; 0 and null when there is none. TrackControl
// follows the mouse while the button is down, highlighting the part while the mouse is in it
// and calling the action routine, and gives the part where the button was released (0 when
// outside the part first pressed).
ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl);
ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart);
ControlPartCode TestControl(ControlRef control, Point testPoint);
ControlPartCode TrackControl(ControlRef control, Point startPoint, ControlActionUPP actionProc);
ControlPartCode HandleControlClick(ControlRef control, Point where, EventModifiers modifiers,
    ControlActionUPP actionProc);
// A key for the control (clock fields, little arrows, scroll bars); the part it acted on.
ControlPartCode HandleControlKey(ControlRef control, SInt16 keyCode, SInt16 charCode,
    EventModifiers modifiers);

// Place and size.
void MoveControl(ControlRef control, SInt16 h, SInt16 v);
void SizeControl(ControlRef control, SInt16 w, SInt16 h);
Rect* GetControlBounds(ControlRef control, Rect* bounds);
void SetControlBounds(ControlRef control, const Rect* bounds);

// Values and ranges. The value always stays within the minimum and maximum.
SInt16 GetControlValue(ControlRef control);
void SetControlValue(ControlRef control, SInt16 newValue);
SInt16 GetControlMinimum(ControlRef control);
void SetControlMinimum(ControlRef control, SInt16 newMinimum);
SInt16 GetControlMaximum(ControlRef control);
void SetControlMaximum(ControlRef control, SInt16 newMaximum);
SInt32 GetControl32BitValue(ControlRef control);
void SetControl32BitValue(ControlRef control, SInt32 newValue);
SInt32 GetControl32BitMinimum(ControlRef control);
void SetControl32BitMinimum(ControlRef control, SInt32 newMinimum);
SInt32 GetControl32BitMaximum(ControlRef control);
void SetControl32BitMaximum(ControlRef control, SInt32 newMaximum);
// The proportion of the range that a scroll bar's view shows (the thumb's size); 0 = none.
SInt32 GetControlViewSize(ControlRef control);
void SetControlViewSize(ControlRef control, SInt32 newViewSize);

// Titles (UTF-8 bytes), reference constants, owners and action routines.
void SetControlTitle(ControlRef control, ConstStr255Param title);
void GetControlTitle(ControlRef control, Str255 title);
void SetControlReference(ControlRef control, SRefCon data);
SRefCon GetControlReference(ControlRef control);
WindowRef GetControlOwner(ControlRef control);
void SetControlAction(ControlRef control, ControlActionUPP actionProc);
ControlActionUPP GetControlAction(ControlRef control);
SInt16 GetControlVariant(ControlRef control);

// Control data by tag: errDataNotSupported for a tag the control does not know,
// errDataSizeMismatch for a wrong size.
OSErr SetControlData(ControlRef control, ControlPartCode part, ResType tagName, Size size,
    const void* data);
OSErr GetControlData(ControlRef control, ControlPartCode part, ResType tagName,
    Size bufferSize, void* buffer, Size* actualSize);
OSErr GetControlDataSize(ControlRef control, ControlPartCode part, ResType tagName,
    Size* maxSize);

// The font the control draws its text in; a null style (or flags 0) returns to the system
// font.
OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* inStyle);

// Pop-up buttons: the menu the control shows and owns.
MenuRef GetControlPopupMenuHandle(ControlRef control);
void SetControlPopupMenuHandle(ControlRef control, MenuRef popupMenu);

// The root control and embedding.
OSErr CreateRootControl(WindowRef inWindow, ControlRef* outControl);
OSErr GetRootControl(WindowRef inWindow, ControlRef* outControl);
OSErr EmbedControl(ControlRef inControl, ControlRef inContainer);
// Embeds the control in the deepest container of the window that encloses its bounds.
OSErr AutoEmbedControl(ControlRef inControl, WindowRef inWindow);
OSErr GetSuperControl(ControlRef inControl, ControlRef* outParent);
OSErr CountSubControls(ControlRef inControl, UInt16* outNumChildren);
// Sub-controls are numbered from 1.
OSErr GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl);

// Keyboard focus: the control of the window that HandleControlKey is meant for. Controls that
// take the focus: clocks, little arrows and scroll bars.
OSErr SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlPartCode inPart);
OSErr GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl);
OSErr ClearKeyboardFocus(WindowRef inWindow);
OSErr AdvanceKeyboardFocus(WindowRef inWindow);
OSErr ReverseKeyboardFocus(WindowRef inWindow);
