// Drawing a dialog's items: static text with the parameter texts, editable text in its frame
// with the focus ring, icons, pictures, user items, controls, and an alert's icon.
#include "platform/Appearance.h"
#include "platform/Icons.h"
#include "platform/Memory.h"

#include "toolbox/appearance/ThemePainter.h"
#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/dialogs/ParamTexts.h"
#include "toolbox/quickdraw/FontTable.h"
#include "toolbox/windows/WindowRecord.h"

#include <QApplication>

using namespace toolbox;

namespace {

// Gives the handle's bytes as text. A null handle or an empty master pointer yields an empty
// array.
QByteArray HandleText(Handle h)
{
    if (!h || !*h)
        return QByteArray();
    return QByteArray(*h, qsizetype(GetHandleSize(h)));
}

// QuickDraw keeps top, left, bottom and right, while Qt wants left, top, width and height. For
// example, {10, 20, 30, 60} becomes QRect(20, 10, 40, 20).
QRect ToRect(const Rect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void DrawStaticText(const DialogItem& item)
{
    // Parameter texts are put in first. Carriage returns then become newlines so that Qt breaks
    // lines there.
    const QString text = QString::fromUtf8(WithParamTexts(HandleText(item.fHandle)))
                             .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The item is erased even when no fonts are available, so old text still disappears.
    EraseRect(&item.fRect);
    if (!FontTable::Available())
        return;
    OpaqueGrafPtr& port = CurrentPort();
    ThemePainter painter(port);
    QPainter& p = painter.Painter();
    p.setFont(FontTable::Shared().FontFor(port.fTextFont, port.fTextSize, port.fTextFace));
    // Text in a window that is not hilited takes the palette's inactive colour.
    const bool active = port.fWindow && port.fWindow->fHilited;
    p.setPen(QApplication::palette().color(active ? QPalette::Active : QPalette::Inactive,
        QPalette::WindowText));
    const QRect box = ToRect(item.fRect);
    // The clip is intersected with the port's clip rather than replacing it, so wrapped text never
    // spills out of the item.
    p.setClipRect(box, Qt::IntersectClip);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    painter.Touch(box);
}

// The stop, note and caution icons of alerts come from the desktop's theme.
void DrawAlertIcon(SInt16 kind)
{
    QStyle* style = ThemePainter::Style();
    if (!style || kind < kStopIcon || kind > kCautionIcon)
        return;
    // The array is indexed by kind, which relies on stop, note and caution being 0, 1 and 2 in
    // that order.
    const QStyle::StandardPixmap pixmaps[] = {QStyle::SP_MessageBoxCritical,
        QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning};
    // This is the same square as iconBox in UpdateDialog (top 10, left 20, bottom 42, right 52).
    const QRect box(20, 10, 32, 32);
    ThemePainter painter(CurrentPort());
    painter.Painter().drawPixmap(box, style->standardIcon(pixmaps[kind]).pixmap(32, 32));
    painter.Touch(box);
}

} // namespace

namespace toolbox {

PortScope::PortScope(DialogRecord* dialog)
{
    // The current port is saved so that the destructor can restore it. Nested scopes therefore
    // unwind in reverse order.
    GetPort(&fSaved);
    SetPortWindowPort(dialog->fWindow);
}

PortScope::~PortScope()
{
    SetPort(fSaved);
}

void DrawDialogItem(DialogRecord& dialog, DialogItemIndex index)
{
    // Indices out of range and hidden items draw nothing.
    DialogItem* item = dialog.Item(index);
    if (!item || item->fHidden)
        return;
    switch (item->BaseType()) {
    case statText:
        DrawStaticText(*item);
        break;
    case editText: {
        // The focus ring shows only on the focused field of a hilited window. In an inactive
        // window the frame is drawn in its inactive state.
        const bool focused = dialog.fFocus == index && dialog.fWindow->fHilited;
        const ThemeDrawState state = dialog.fWindow->fHilited ? kThemeStateActive
                                                              : kThemeStateInactive;
        // The field's text is drawn first, then the frame and the focus ring over its edge.
        item->fField->Draw();
        DrawThemeEditTextFrame(&item->fRect, state);
        DrawThemeFocusRect(&item->fRect, focused);
        break;
    }
    case iconItem:
        if (item->fHandle)
            PlotIconSuite(&item->fRect, kAlignAbsoluteCenter,
                dialog.fWindow->fHilited ? kTransformNone : kTransformDisabled, item->fHandle);
        break;
    case picItem:
        if (item->fHandle)
            DrawPicture(reinterpret_cast<PicHandle>(item->fHandle), &item->fRect);
        break;
    case userItem:
        // For a user item, the handle holds the drawing procedure, which SetDialogItem is allowed
        // to replace.
        if (item->fHandle)
            reinterpret_cast<UserItemUPP>(item->fHandle)(&dialog, index);
        break;
    default:
        // Buttons and other control items draw through their control. An item without a control
        // draws nothing.
        if (item->fControl)
            Draw1Control(item->fControl);
        break;
    }
}

} // namespace toolbox

void DrawDialog(DialogRef theDialog)
{
    // A null region means the whole dialog is drawn.
    UpdateDialog(theDialog, nullptr);
}

void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn)
{
    DialogRecord* d = LiveDialog(theDialog);
    if (!d)
        return;
    PortScope scope(d);
    const Rect iconBox{10, 20, 42, 52};
    if (d->fIsAlert && (!updateRgn || RectInRgn(&iconBox, updateRgn)))
        DrawAlertIcon(d->fAlertIcon);
    // Items are drawn in index order from 1, so later items paint over earlier ones. With a
    // region, only items whose rectangle meets it are drawn.
    for (DialogItemIndex i = 1; i <= d->Count(); ++i) {
        const DialogItem* item = d->Item(i);
        if (!updateRgn || RectInRgn(&item->fRect, updateRgn))
            DrawDialogItem(*d, i);
    }
}
