// The testing helpers that read what a dialog shows and post input for it.
#include "platform/DialogTesting.h"

#include "platform/Memory.h"

#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/dialogs/ParamTexts.h"
#include "toolbox/quickdraw/PortRegistry.h"
#include "toolbox/windows/WindowRecord.h"

#include <cstring>

namespace toolbox::testing {

// Returns what a user would see: an editable field's live text first, then static text with ^0 to
// ^3 replaced, then a control's title. A dead dialog, a bad index or any other item gives an empty
// string.
QString DialogItemDisplayText(DialogRef dialog, DialogItemIndex item)
{
    DialogRecord* d = LiveDialog(dialog);
    DialogItem* it = d ? d->Item(item) : nullptr;
    if (!it)
        return QString();
    if (it->fField)
        return QString::fromStdString(it->fField->Text());
    if (it->IsStaticText() && it->fHandle)
        return QString::fromUtf8(WithParamTexts(QByteArray(*it->fHandle,
            qsizetype(GetHandleSize(it->fHandle)))));
    if (it->fControl) {
        Str255 title;
        GetControlTitle(it->fControl, title);
        // title[0] is the Pascal length byte, and the title's bytes follow it.
        return QString::fromUtf8(reinterpret_cast<const char*>(title + 1), title[0]);
    }
    return QString();
}

// Returns the midpoint of the item's rectangle, converted from window-local to global coordinates,
// or (0, 0) when no item is found.
Point DialogItemCenter(DialogRef dialog, DialogItemIndex item)
{
    DialogRecord* d = LiveDialog(dialog);
    DialogItem* it = d ? d->Item(item) : nullptr;
    if (!it)
        return Point{0, 0};
    const QPoint local((it->fRect.left + it->fRect.right) / 2,
        (it->fRect.top + it->fRect.bottom) / 2);
    const QPoint global = PortRegistry::LocalToGlobal(d->fWindow->fPort, local);
    // Point lists v before h, which is why y comes first.
    return Point{SInt16(global.y()), SInt16(global.x())};
}

// Posts a press and a release at the same point and tick; the release carries btnState in its
// modifiers.
void PostClick(Point global)
{
    EventRecord e{};
    e.what = mouseDown;
    e.where = global;
    e.when = TickCount();
    PostEventRecord(e);
    e.what = mouseUp;
    e.modifiers = btnState;
    PostEventRecord(e);
}

void PostKey(UInt16 keyCode, UInt8 charCode, EventModifiers modifiers)
{
    EventRecord e{};
    e.what = keyDown;
    // The key code goes in bits 8 to 15 and the character code in the low byte: key code 0x24 with
    // character 0x0D gives 0x240D.
    e.message = (unsigned long)(keyCode) << 8 | charCode;
    e.modifiers = modifiers;
    e.when = TickCount();
    PostEventRecord(e);
}

void PostText(const char* utf8)
{
    // Each byte becomes its own key event with key code 0, so a multi-byte UTF-8 character arrives
    // one byte at a time, as the text field expects.
    for (const char* p = utf8; *p; ++p)
        PostKey(0, UInt8(*p), 0);
}

} // namespace toolbox::testing
