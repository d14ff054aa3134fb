/*
 * Tracks which menu records exist and turns item descriptions written with metacharacters into
 * items. Each record enters a static set when constructed and leaves it when destroyed, also
 * dropping out of the shared menu bar, so IsLive lets the menu calls reject pointers to disposed
 * records. AppendDescribed splits text at ';' and carriage returns, and Described parses each
 * piece.
 */
#include "toolbox/menus/MenuRecord.h"

#include "platform/TextUtils.h"
#include "toolbox/menus/MenuBar.h"

#include <unordered_set>

namespace {

std::unordered_set<const OpaqueMenuRef*>& LiveMenus()
{
    static std::unordered_set<const OpaqueMenuRef*> menus;
    return menus;
}

Style StyleOf(char c)
{
    switch (c) {
    case 'B': return bold;
    case 'I': return italic;
    case 'U': return underline;
    case 'O': return outline;
    case 'S': return shadow;
    default: return normal;
    }
}

} // namespace

namespace toolbox {

QByteArray PascalBytes(ConstStr255Param s)
{
    // The first byte is the length; a null string gives empty bytes.
    return s ? QByteArray(reinterpret_cast<const char*>(s + 1), s[0]) : QByteArray();
}

void CopyToPascal(const QByteArray& bytes, Str255 out)
{
    if (out)
        platform::SetPascalString(out, std::string_view(bytes.constData(), size_t(bytes.size())));
}

} // namespace toolbox

OpaqueMenuRef::OpaqueMenuRef(MenuID id, QByteArray title) : fID(id), fTitle(std::move(title))
{
    LiveMenus().insert(this);
}

OpaqueMenuRef::~OpaqueMenuRef()
{
    LiveMenus().erase(this);
    toolbox::MenuBar::Shared().Forget(this);
}

bool OpaqueMenuRef::IsLive(const OpaqueMenuRef* menu)
{
    return menu && LiveMenus().count(menu) > 0;
}

OpaqueMenuRef::Item* OpaqueMenuRef::ItemAt(MenuItemIndex index)
{
    if (index < 1 || index > fItems.size())
        return nullptr;
    return &fItems[index - 1];
}

OpaqueMenuRef::Item OpaqueMenuRef::Described(const QByteArray& spec)
{
    Item item;
    for (qsizetype i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        // A metacharacter in the last position has no argument and is kept as text.
        const bool hasArgument = i + 1 < spec.size();
        if (c == '(') {
            item.fEnabled = false;
        } else if ((c == '!' || c == '/' || c == '^' || c == '<') && hasArgument) {
            const UInt8 argument = UInt8(spec[++i]);
            if (c == '!')
                item.fMark = argument;
            else if (c == '/')
                item.fCommand = argument;
            else if (c == '^')
                item.fIcon = UInt8(argument - '0');
            else
                item.fStyle = Style(item.fStyle | StyleOf(char(argument)));
        } else {
            item.fText.append(c);
        }
    }
    // Any text beginning with '-' becomes a disabled separator.
    if (item.fText.startsWith('-')) {
        item.fText = "-";
        item.fEnabled = false;
    }
    return item;
}

void OpaqueMenuRef::AppendDescribed(const QByteArray& data)
{
    QByteArray spec;
    for (char c : data) {
        if (c == ';' || c == '\r') {
            fItems.push_back(Described(spec));
            spec.clear();
        } else {
            spec.append(c);
        }
    }
    // The last piece is always added, so a trailing ';' or empty data adds an empty item.
    fItems.push_back(Described(spec));
}
