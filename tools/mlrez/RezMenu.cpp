// Layout of 'MENU'.
#include "RezEncoders.h"

#include "platform/BigEndian.h"

namespace mlrez {

namespace {

// One item as written to the resource: its name, then the four bytes icon, key, mark and style.
// The enabled field feeds the flags word instead.
struct MenuItem {
    std::string name;
    unsigned char icon = 0;
    unsigned char key = 0;
    unsigned char mark = 0;
    unsigned char style = 0;
    bool enabled = true;
};

// A character given as a one-byte string ("Q") or a number.
unsigned char ReadCharacter(RezReader& reader)
{
    // A number is taken as the character code, so 81 stands for "Q".
    if (reader.PeekNumber())
        return static_cast<unsigned char>(reader.Number(0, 255));
    std::string s = reader.String();
    if (s.size() != 1)
        reader.Fail("one character was expected");
    // On a wrong length this returns the first byte or 0; the recorded failure ends the body.
    return s.empty() ? 0 : static_cast<unsigned char>(s[0]);
}

void ReadItemOptions(RezReader& reader, MenuItem& item)
{
    // Options may come in any order and may repeat, with the last one winning. The loop ends at
    // the first token that is not an option and leaves it unread.
    for (;;) {
        if (reader.PeekWord("key")) {
            reader.Word();
            item.key = ReadCharacter(reader);
        } else if (reader.PeekWord("mark")) {
            reader.Word();
            item.mark = ReadCharacter(reader);
        } else if (reader.PeekWord("icon")) {
            reader.Word();
            item.icon = static_cast<unsigned char>(reader.Number(0, 255));
        } else if (reader.PeekWord("style")) {
            reader.Word();
            item.style = static_cast<unsigned char>(reader.Number(0, 127));
        } else if (reader.PeekWord("disabled")) {
            reader.Word();
            item.enabled = false;
        } else {
            return;
        }
    }
}

} // namespace

void EncodeMenu(RezReader& reader, SInt16 id, Bytes& out)
{
    // The menu id defaults to the resource's own id unless an id statement gives another.
    std::int64_t menuID = id;
    std::string title;
    bool enabled = true;
    bool hasFlags = false;
    UInt32 flags = 0;
    std::vector<MenuItem> items;
    while (!reader.Failed() && !reader.AtBodyEnd()) {
        std::string key = reader.Word();
        if (key == "id") {
            menuID = ReadInt16(reader);
        } else if (key == "title") {
            title = reader.PString();
        } else if (key == "enabled") {
            enabled = reader.Bool();
        } else if (key == "flags") {
            hasFlags = true;
            flags = UInt32(reader.Number(0, 0xFFFFFFFFLL));
        } else if (key == "item") {
            MenuItem item;
            item.name = reader.PString();
            // The item list ends at the first empty name, so an empty item name is rejected.
            if (item.name.empty() && !reader.Failed())
                reader.Fail("an item needs a name (a menu ends at an empty one)");
            ReadItemOptions(reader, item);
            items.push_back(item);
        } else if (key == "separator") {
            // A separator is a disabled item named "-".
            MenuItem item;
            item.name = "-";
            item.enabled = false;
            items.push_back(item);
        } else if (!reader.Failed()) {
            reader.Fail("unknown statement '" + key + "' in 'MENU'");
        }
    }
    // An explicit flags statement is written exactly as given and overrides enabled and every
    // item's disabled option.
    if (!hasFlags) {
        // Bit 0 enables the menu, bit n item n; items after the 31st are always enabled.
        flags = 0xFFFFFFFF;
        if (!enabled)
            flags &= ~1u;
        // With the menu enabled and items 1 and 3 disabled, 0xFFFFFFFF loses bits 1 and 3 and
        // becomes 0xFFFFFFF5.
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].enabled)
                continue;
            // A separator past item 31 is skipped without failing, since its bit cannot be stored.
            if (i + 1 > 31 && items[i].name != "-")
                reader.Fail("only the first 31 items can be disabled");
            else if (i + 1 <= 31)
                flags &= ~(1u << (i + 1));
        }
    }
    // The header is 14 bytes: id, width, height, two 16-bit definition words, then the flags at
    // offset 10. The title and items follow it.
    platform::AppendBig16(out, UInt16(menuID));
    platform::AppendBig16(out, 0);  // width, computed when the menu is shown
    platform::AppendBig16(out, 0);  // height
    platform::AppendBig16(out, 0);  // menu definition: the standard text menu
    platform::AppendBig16(out, 0);
    platform::AppendBig32(out, flags);
    PutPString(out, title);
    for (const MenuItem& item : items) {
        PutPString(out, item.name);
        out.insert(out.end(), {item.icon, item.key, item.mark, item.style});
    }
    // This zero byte is the empty name that ends the item list.
    out.push_back(0);
}

} // namespace mlrez
