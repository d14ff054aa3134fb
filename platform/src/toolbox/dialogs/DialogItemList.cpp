// 'DITL' records: the count of items less one, then for each item 4 bytes of room for its
// handle, its rectangle, its type and its data (a length-prefixed string, or a 16-bit resource
// id behind the length 2), padded to an even offset. Nothing is read past the end.
#include "platform/BigEndian.h"

#include "toolbox/dialogs/DialogRecord.h"

namespace toolbox {

bool ParseItemList(const UInt8* p, Size size, std::vector<DialogItemSpec>* items)
{
    items->clear();
    if (size < 2)
        return false;
    const UInt16 countLessOne = platform::GetBig16(p);
    const int count = countLessOne == 0xFFFF ? 0 : int(countLessOne) + 1;
    Size at = 2;
    for (int i = 0; i < count; ++i) {
        constexpr Size kFixed = 4 + 8 + 1 + 1;
        if (at + kFixed > size)
            return false;
        const UInt8* item = p + at;
        DialogItemSpec spec{};
        spec.fRect = Rect{SInt16(platform::GetBig16(item + 4)),
            SInt16(platform::GetBig16(item + 6)), SInt16(platform::GetBig16(item + 8)),
            SInt16(platform::GetBig16(item + 10))};
        spec.fType = item[12];
        const Size length = item[13];
        if (at + kFixed + length > size)
            return false;
        const UInt8* data = item + kFixed;
        const DialogItemType base = DialogItemType(spec.fType & ~kItemDisableBit);
        if (base == ctrlItem + resCtrl || base == iconItem || base == picItem) {
            if (length < 2)
                return false;
            spec.fResourceID = SInt16(platform::GetBig16(data));
        } else {
            spec.fText = QByteArray(reinterpret_cast<const char*>(data), qsizetype(length));
        }
        items->push_back(spec);
        at += kFixed + length + (length % 2);
    }
    return true;
}

} // namespace toolbox
