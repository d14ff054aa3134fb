/*
 * Shows an about box on top of a modal dialog. Init makes and places the OK button, marks the
 * window with kind 300 and shows it; Draw paints picture 300 with the version over it. Return,
 * Enter or a click on OK only set fCloseRequested, and the next Idle frees the button and then the
 * window.
 */
#include "about/TAboutWindow.h"

#include "about/TAboutOKButton.h"
#include "drawing/PenColors.h"
#include "drawing/PictureDrawing.h"
#include "drawing/TextDrawing.h"
#include "drawing/VersionResource.h"
#include "errors/CheckError.h"
#include "objects/ReportResult.h"
#include "platform/Fonts.h"
#include "platform/QuickDrawText.h"
#include "strings/PascalStrings.h"

namespace {

constexpr SInt16 kButtonFromRight = 92;
constexpr SInt16 kButtonFromBottom = 42;
constexpr SInt16 kTextTop = 200;
constexpr SInt16 kTextBottom = 232;
constexpr SInt16 kVersionFromRight = 14;
constexpr SInt16 kVersionBaseline = 54;
constexpr UInt16 kReturnKey = 13;
constexpr UInt16 kEnterKey = 3;

} // namespace

SInt16 TAboutWindow::Width() const
{
    Rect bounds{};
    GetWindowPortBounds(fWindowRef, &bounds);
    return SInt16(bounds.right - bounds.left);
}

SInt16 TAboutWindow::Height() const
{
    Rect bounds{};
    GetWindowPortBounds(fWindowRef, &bounds);
    return SInt16(bounds.bottom - bounds.top);
}

void TAboutWindow::Init(SInt16 resourceId)
{
    TModalManualDialog::Init(resourceId);
    fCloseRequested = false;
    // When the base Init leaves no window, no button is made and nothing is shown.
    if (!fWindowRef)
        return;
    okButton = new TAboutOKButton;
    CheckMemError();
    if (okButton) {
        okButton->Init(kAboutOKButtonId, this);
        // The button is placed from the bottom-right corner: a 400 by 260 window puts it at (308,
        // 218).
        okButton->MoveTo(SInt16(Width() - kButtonFromRight), SInt16(Height() - kButtonFromBottom));
    }
    textRect = Rect{kTextTop, 0, kTextBottom, Width()};
    fWindowKind = kAboutWindowKindValue;
    Show();
}

void TAboutWindow::Free()
{
    // The button goes before the window, and the pointer is cleared so that a second Free skips
    // it.
    if (okButton) {
        okButton->Free();
        okButton = nullptr;
    }
    TModalManualDialog::Free();
}

void TAboutWindow::Draw()
{
    TModalManualDialog::Draw();
    if (PicHandle picture = GetPicture(kAboutPictureId))
        DrawPictureAt(picture, 8, 6, kAnchorTopLeft);
    UseSystemFont();
    TextFace(bold);
    ResetPenWhite();
    Str255 version;
    Str255 text = {1, 'v'};
    ApplicationVersionString(version);
    ConcatStrings(2, text, version);
    // The version is drawn against x = Width() - 14 at baseline 54, which is 386 in a 400-wide
    // window.
    DrawStringAligned(text, SInt16(Width() - kVersionFromRight), kVersionBaseline, -1);
    ResetPen();
    TextFace(normal);
}

void TAboutWindow::HandleKey(const EventRecord& event, UInt16 character)
{
    // Return (13) and Enter (3) press the OK button instead of reaching the base dialog.
    if ((character == kReturnKey || character == kEnterKey) && okButton) {
        okButton->Press();
        return;
    }
    TModalManualDialog::HandleKey(event, character);
}

void TAboutWindow::Idle()
{
    if (fCloseRequested) {
        Free();
        // No member is read after Free.
        return;
    }
    TModalManualDialog::Idle();
}
