// Layout of 'DITL': the items of a dialog or alert.
#include "RezEncoders.h"

#include "platform/BigEndian.h"

#include <utility>

namespace mlrez {

namespace {

// Says what follows an item's type byte: a Pascal string, a 2-byte resource id, or nothing.
enum ItemData { kText, kResourceID, kNothing };

struct ItemKind {
    const char* word;
    unsigned char type;
    ItemData data;
};

// Gives the type byte for each keyword; "user" items have type 0 and carry no data.
const ItemKind kItemKinds[] = {
    {"button", 4, kText},
    {"checkbox", 5, kText},
    {"radio", 6, kText},
    {"control", 7, kResourceID},
    {"text", 8, kText},
    {"edit", 16, kText},
    {"icon", 32, kResourceID},
    {"picture", 64, kResourceID},
    {"user", 0, kNothing},
};

} // namespace

void EncodeItemList(RezReader& reader, Bytes& out)
{
    Bytes items;
    size_t count = 0;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string word = reader.Word();
        const ItemKind* kind = nullptr;
        for (const ItemKind& k : kItemKinds) {
            if (word == k.word)
                kind = &k;
        }
        if (!kind) {
            if (!reader.Failed())
                reader.Fail("unknown item '" + word + "' in 'DITL'");
            break;
        }
        // Each item is 4 zero bytes, the rectangle, a type byte, a data length byte, then the
        // data.
        platform::AppendBig32(items, 0);  // room for the item's handle
        PutRect(reader, items);
        size_t typeAt = items.size();
        items.push_back(kind->type);
        if (kind->data == kText) {
            std::string text = reader.PString();
            PutPString(items, text);
            // The data after the type and length bytes is padded to an even size: "OK" needs no
            // padding and "Yes" gets one zero byte.
            if (text.size() % 2 != 0)
                items.push_back(0);
        } else if (kind->data == kResourceID) {
            // The length byte 2 covers the 16-bit id that follows.
            items.push_back(2);
            platform::AppendBig16(items, UInt16(ReadInt16(reader)));
        } else {
            items.push_back(0);
        }
        if (reader.PeekWord("disabled")) {
            reader.Word();
            // "disabled" sets the top bit of the type byte, so a disabled button is 4|0x80 = 0x84.
            items[typeAt] |= 0x80;
        }
        ++count;
    }
    // The list begins with count minus 1 in 16 bits. One item stores 0, and the largest allowed,
    // 0x8000 items, stores 0x7FFF. With no items the stored value is 0xFFFF.
    if (count > 0x8000)
        reader.Fail("too many items");
    platform::AppendBig16(out, UInt16(count - 1));
    out.insert(out.end(), items.begin(), items.end());
}

} // namespace mlrez
