/*
 * Builds a modeless dialog from an item list assembled in memory in the byte layout of a 'DITL'
 * resource, and reports what happens in it through the Report callback. The constructor sets the
 * parameter text, creates the dialog and names its default and cancel buttons. Handle routes each
 * event through StdFilterProc or DialogSelect, toggles the check box itself, and reports text
 * changes of the name field and hits on other items.
 */
#include "DemoDialog.h"

#include "platform/DialogTesting.h"
#include "platform/Memory.h"

#include <cstring>
#include <vector>

namespace {

// Item numbers are 1-based positions in the list given to ItemList, so the constructor's entries
// must stay in this order.
enum : DialogItemIndex { kOK = 1, kCancel = 2, kMessage = 3, kName = 4, kBox = 5, kDate = 6 };

struct Item {
    UInt8 type;
    Rect bounds;
    const char* text;
};

// Appends v as two bytes, high byte first: 300 gives 0x01, then 0x2C.
void Put16(std::vector<UInt8>& b, int v)
{
    b.push_back(UInt8((v >> 8) & 0xFF));
    b.push_back(UInt8(v & 0xFF));
}

// The item list in the layout of a 'DITL' resource.
Handle ItemList(const std::vector<Item>& items)
{
    std::vector<UInt8> b;
    // The list opens with the item count minus one, so six items store 5.
    Put16(b, int(items.size()) - 1);
    for (const Item& item : items) {
        b.insert(b.end(), 4, 0);
        for (int v : {item.bounds.top, item.bounds.left, item.bounds.bottom, item.bounds.right})
            Put16(b, v);
        b.push_back(item.type);
        const size_t length = std::strlen(item.text);
        b.push_back(UInt8(length));
        b.insert(b.end(), item.text, item.text + length);
        // Pads odd-length text so that every item record starts on an even offset. 'Run even on
        // battery' has 19 bytes and gets one pad byte; 'OK' gets none.
        if (length % 2)
            b.push_back(0);
    }
    Handle h = nullptr;
    PtrToHand(b.data(), &h, long(b.size()));
    return h;
}

} // namespace

DemoDialog::DemoDialog(const Rect& bounds, Report report) : fReport(std::move(report))
{
    ::Handle items = ItemList({
        {4, {150, 300, 172, 380}, "OK"},
        {4, {150, 204, 172, 284}, "Cancel"},
        {8 | 128, {14, 20, 50, 380}, "Name the schedule for \xE2\x80\x9C^0\xE2\x80\x9D:"},
        {16 | 128, {58, 24, 76, 376}, ""},
        {5, {90, 20, 110, 260}, "Run even on battery"},
        {8 | 128, {118, 20, 136, 380}, "Runs every day at 22:00."},
    });
    const unsigned char title[] = "\x08Schedule";
    // The parameter text is set before the dialog is made, so the ^0 in the message item shows it
    // from the first draw.
    ParamText(reinterpret_cast<const unsigned char*>("\x09" "Documents"), nullptr, nullptr, nullptr);
    fDialog = NewDialog(nullptr, &bounds, title, true, movableDBoxProc, kFirstWindowOfClass,
        false, nullptr, items);
    DisposeHandle(items);
    SetDialogDefaultItem(fDialog, kOK);
    SetDialogCancelItem(fDialog, kCancel);
}

DemoDialog::~DemoDialog()
{
    DisposeDialog(fDialog);
}

bool DemoDialog::Handle(const EventRecord& event)
{
    if (!IsDialogEvent(&event))
        return false;
    DialogRef which = nullptr;
    DialogItemIndex item = 0;
    EventRecord copy = event;
    // A key press goes first to StdFilterProc on a copy, because the filter takes a modifiable
    // event. When the filter turns the key into a button hit, DialogSelect is skipped.
    if (copy.what == keyDown && StdFilterProc(fDialog, &copy, &item)) {
        // Return or Escape pressed a button.
    } else if (!DialogSelect(&event, &which, &item)) {
        item = 0;
    }
    // The field is compared on every dialog event, null events included, and is reported only when
    // its text differs from the last report.
    const std::string text =
        toolbox::testing::DialogItemDisplayText(fDialog, kName).toStdString();
    if (text != fLastText) {
        fLastText = text;
        fReport("Text " + text);
    }
    if (item == kBox) {
        ControlRef box = nullptr;
        GetDialogItemAsControl(fDialog, kBox, &box);
        // The check box is flipped here; the hit alone leaves its value unchanged.
        SetControlValue(box, SInt16(!GetControlValue(box)));
    }
    if (item > 0 && item != kName)
        fReport("Item " + std::to_string(item));
    return true;
}

Point DemoDialog::FieldCenter() const
{
    return toolbox::testing::DialogItemCenter(fDialog, kName);
}
