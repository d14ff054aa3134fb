// The texts of text items, the selection of the focused field, and cutting, copying, pasting
// and deleting through the desktop's clipboard.
#include "platform/Errors.h"
#include "platform/Memory.h"

#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/menus/MenuRecord.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>

using namespace toolbox;

namespace {

// The clipboard exists only when the application object is a GUI application. Otherwise it is
// null, and the cut, copy and paste lambdas leave both the field and the clipboard as they are.
QClipboard* Clipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::clipboard() : nullptr;
}

// Runs an edit on the focused field, then stores and redraws it.
template <typename Edit>
void EditFocus(DialogRef theDialog, Edit edit)
{
    // With no live dialog or no focused field, nothing is edited, stored or drawn.
    DialogRecord* d = LiveDialog(theDialog);
    DialogTextField* field = d ? d->FocusField() : nullptr;
    if (!field)
        return;
    PortScope scope(d);
    edit(*field);
    // The edited text is stored for the focused item before it is redrawn, even when the edit
    // changed nothing, as a copy with an empty selection does.
    d->StoreFieldText(d->fFocus);
    DrawDialogItem(*d, d->fFocus);
}

} // namespace

void GetDialogItemText(Handle item, Str255 text)
{
    if (!text)
        return;
    // The Pascal string is emptied first, so a null or empty handle gives an empty string.
    text[0] = 0;
    if (!item || !*item)
        return;
    CopyToPascal(QByteArray(*item, qsizetype(GetHandleSize(item))), text);
}

void SetDialogItemText(Handle item, ConstStr255Param text)
{
    if (!item)
        return;
    const QByteArray bytes = PascalBytes(text);
    // The handle is resized to the exact text length. If that fails, the old bytes stay and
    // nothing is drawn.
    SetHandleSize(item, Size(bytes.size()));
    if (MemError() != noErr)
        return;
    if (!bytes.isEmpty())
        std::memcpy(*item, bytes.constData(), size_t(bytes.size()));
    DialogRecord* d = nullptr;
    DialogItemIndex index = 0;
    // The handle is written in any case. Only a handle that belongs to a text item of a live
    // dialog also updates a field and gets redrawn.
    if (!DialogRecord::FindTextHandle(item, &d, &index))
        return;
    DialogItem* it = d->Item(index);
    if (it->fField)
        it->fField->SetText(std::string(bytes.constData(), size_t(bytes.size())));
    PortScope scope(d);
    DrawDialogItem(*d, index);
}

void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel,
    SInt16 endSel)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogItem* it = d ? d->Item(itemNo) : nullptr;
    if (!it || !it->fField || it->fHidden)
        return;
    const DialogItemIndex old = d->fFocus;
    d->SetFocus(itemNo);
    // Negative selection bounds are clamped to 0. For example, (-1, 5) selects from 0 to 5.
    it->fField->Select(size_t(std::max<SInt16>(strtSel, 0)), size_t(std::max<SInt16>(endSel, 0)));
    PortScope scope(d);
    // The previous focus is redrawn so that it loses its focus ring.
    if (old && old != itemNo)
        DrawDialogItem(*d, old);
    DrawDialogItem(*d, itemNo);
}

void GetDialogTextSelection(DialogRef theDialog, SInt16* selStart, SInt16* selEnd)
{
    DialogRecord* d = LiveDialog(theDialog);
    DialogTextField* field = d ? d->FocusField() : nullptr;
    if (selStart)
        *selStart = field ? SInt16(std::min<size_t>(field->SelectionStart(), 32767)) : 0;
    if (selEnd)
        *selEnd = field ? SInt16(std::min<size_t>(field->SelectionEnd(), 32767)) : 0;
}

void DialogCut(DialogRef theDialog)
{
    EditFocus(theDialog, [](DialogTextField& field) {
        // Cutting an empty selection deletes nothing and leaves the clipboard untouched.
        if (QClipboard* clipboard = Clipboard(); clipboard && !field.SelectedText().empty()) {
            clipboard->setText(QString::fromStdString(field.SelectedText()));
            field.DeleteSelection();
        }
    });
}

void DialogCopy(DialogRef theDialog)
{
    EditFocus(theDialog, [](DialogTextField& field) {
        if (QClipboard* clipboard = Clipboard(); clipboard && !field.SelectedText().empty())
            clipboard->setText(QString::fromStdString(field.SelectedText()));
    });
}

void DialogPaste(DialogRef theDialog)
{
    EditFocus(theDialog, [](DialogTextField& field) {
        if (QClipboard* clipboard = Clipboard()) {
            const QByteArray text = clipboard->text().toUtf8();
            // The clipboard's text is inserted as UTF-8 bytes, even when it is empty.
            field.Insert(std::string(text.constData(), size_t(text.size())));
        }
    });
}

void DialogDelete(DialogRef theDialog)
{
    // Delete removes the selection without using the clipboard.
    EditFocus(theDialog, [](DialogTextField& field) { field.DeleteSelection(); });
}
