// One menu: id, title, whether the whole menu is enabled, and its items. Texts are UTF-8
// bytes as the callers gave them.
#pragma once

#include "platform/Menus.h"

#include <QByteArray>

#include <vector>

struct OpaqueMenuRef {
    struct Item {
        QByteArray fText;
        bool fEnabled = true;
        UInt8 fMark = noMark;
        UInt8 fCommand = 0;
        UInt8 fIcon = 0;
        Style fStyle = normal;
        bool IsSeparator() const { return fText.startsWith('-'); }
    };

    OpaqueMenuRef(MenuID id, QByteArray title);
    ~OpaqueMenuRef();
    OpaqueMenuRef(const OpaqueMenuRef&) = delete;
    OpaqueMenuRef& operator=(const OpaqueMenuRef&) = delete;

    static bool IsLive(const OpaqueMenuRef* menu);

    // The item numbered from 1; null out of range.
    Item* ItemAt(MenuItemIndex index);
    // Appends items written with the menu metacharacters.
    void AppendDescribed(const QByteArray& data);
    // The items' texts with the metacharacters of one item applied.
    static Item Described(const QByteArray& spec);

    MenuID fID;
    QByteArray fTitle;
    bool fEnabled = true;
    std::vector<Item> fItems;
};

namespace toolbox {
using MenuRecord = OpaqueMenuRef;
QByteArray PascalBytes(ConstStr255Param s);
void CopyToPascal(const QByteArray& bytes, Str255 out);
} // namespace toolbox
