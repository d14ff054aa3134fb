/*
 * Shared base of the prefix and suffix fields. It links a field to its dialog and selects all of
 * the field's text on each activation change. It also draws the field, its focus ring and its bold
 * caption for the two subclasses.
 */
#include "exclusion/TFileExTextEdit.h"

#include "drawing/TextDrawing.h"
#include "drawing/ThemeFrames.h"
#include "exclusion/TFileExclusionDialog.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"

void TFileExTextEdit::InitInDialog(const Rect& rect, TFileExclusionDialog* dialog)
{
    fDialog = dialog;
    Init(rect, dialog, true);
}

void TFileExTextEdit::Activate()
{
    TTextEdit::Activate();
    SelectAll();
    Draw();
}

void TFileExTextEdit::Deactivate()
{
    TTextEdit::Deactivate();
    SelectAll();
    Draw();
}

void TFileExTextEdit::DrawFramed(SInt16 focus, SInt16 captionItem, SInt16 h, SInt16 v)
{
    if (!fTE || !fWindow)
        return;
    TTextEdit::Draw();
    SetPortWindowPort(fWindow->fWindowRef);
    Rect ring{};
    GetViewRect(&ring);
    InsetRect(&ring, -5, -5);
    const Boolean focused = fDialog && fDialog->fFocus == focus && fWindow->fActive
        && ApplicationInFront();
    DrawFocusRing(&ring, focused);
    Str255 caption;
    GetIndString(caption, kFileExStringsId, captionItem);
    // The face goes back to normal afterwards, so later text in the port is not drawn bold.
    TextFace(bold);
    DrawStringAligned(caption, h, v, kDrawAlignLeft);
    TextFace(normal);
}
