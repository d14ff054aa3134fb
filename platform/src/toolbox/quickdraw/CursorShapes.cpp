/*
 * Turns cursor records into Qt cursors and keeps the cursor shown as the application's override
 * cursor. Records handed out by BuiltIn live in a static array and are recognised by address, so
 * ToQCursor maps them to theme shapes without reading their bytes. A record equal to the arrow
 * also maps to the theme arrow, and any other record is drawn from its big-endian image and mask.
 * Show remembers the last cursor, so Hide can swap in a blank one and later restore it.
 */
#include "toolbox/quickdraw/CursorShapes.h"

#include "platform/BigEndian.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace toolbox {
namespace {

// The record points to itself, so the address of master serves as a CursHandle whose single
// dereference reaches record.
struct BuiltInCursor {
    Cursor record{};
    Cursor* master = &record;
};

// Indexed by cursor ID; the lookups here start at 1, so entry 0 is never matched.
std::array<BuiltInCursor, 5>& BuiltIns()
{
    static std::array<BuiltInCursor, 5> cursors;
    return cursors;
}

// Matches by address; a table entry with no listed shape, or a record outside the table, falls
// back to the arrow.
Qt::CursorShape ShapeOf(const Cursor* cursor)
{
    for (size_t id = 1; id < BuiltIns().size(); ++id) {
        if (cursor == &BuiltIns()[id].record) {
            switch (id) {
            case iBeamCursor: return Qt::IBeamCursor;
            case crossCursor: return Qt::CrossCursor;
            case plusCursor: return Qt::CrossCursor;
            case watchCursor: return Qt::WaitCursor;
            default: break;
            }
        }
    }
    return Qt::ArrowCursor;
}

bool IsBuiltIn(const Cursor* cursor)
{
    for (size_t id = 1; id < BuiltIns().size(); ++id)
        if (cursor == &BuiltIns()[id].record)
            return true;
    return false;
}

// Builds the record in big-endian order, as a resource would hold it, with the hot spot at (1, 1).
Cursor MakeArrow()
{
    static const UInt16 data[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00,
        0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0000};
    static const UInt16 mask[16] = {0xC000, 0xE000, 0xF000, 0xF800, 0xFC00, 0xFE00, 0xFF00,
        0xFF80, 0xFFC0, 0xFFE0, 0xFE00, 0xEF00, 0xCF00, 0x8780, 0x0780, 0x0380};
    Cursor c{};
    for (int i = 0; i < 16; ++i) {
        platform::PutBig16(reinterpret_cast<UInt8*>(&c.data[i]), data[i]);
        platform::PutBig16(reinterpret_cast<UInt8*>(&c.mask[i]), mask[i]);
    }
    platform::PutBig16(reinterpret_cast<UInt8*>(&c.hotSpot.v), 1);
    platform::PutBig16(reinterpret_cast<UInt8*>(&c.hotSpot.h), 1);
    return c;
}

// Set by Hide; while it is true, Show installs a blank cursor but still remembers the one
// requested.
bool gHidden = false;
// Made only when first shown: a QCursor made before the Qt application is an empty shell.
std::optional<QCursor> gShown;

} // namespace

const Cursor& CursorShapes::Arrow()
{
    static const Cursor arrow = MakeArrow();
    return arrow;
}

// Returns the address of the entry's master pointer, so callers can treat it like a handle loaded
// from a resource; IDs out of range give null.
CursHandle CursorShapes::BuiltIn(SInt16 id)
{
    if (id < iBeamCursor || id > watchCursor)
        return nullptr;
    return &BuiltIns()[size_t(id)].master;
}

QCursor CursorShapes::ToQCursor(const Cursor* cursor)
{
    // A null record shows the arrow.
    if (!cursor)
        return QCursor(Qt::ArrowCursor);
    if (IsBuiltIn(cursor))
        return QCursor(ShapeOf(cursor));
    // Compares bytes, so any copy of the arrow record, not just the record itself, gives the theme
    // arrow.
    if (std::memcmp(cursor, &Arrow(), sizeof(Cursor)) == 0)
        return QCursor(Qt::ArrowCursor);
    // Bits set in the image are black; bits set in the mask are drawn (white where the image
    // bit is clear).
    QImage image(16, 16, QImage::Format_ARGB32);
    const UInt8* data = reinterpret_cast<const UInt8*>(cursor->data);
    const UInt8* mask = reinterpret_cast<const UInt8*>(cursor->mask);
    // Each row is one big-endian 16-bit word whose bit 15 is column 0, so 0x8000 >> x tests column
    // x.
    for (int y = 0; y < 16; ++y) {
        const UInt16 d = platform::GetBig16(data + y * 2);
        const UInt16 m = platform::GetBig16(mask + y * 2);
        for (int x = 0; x < 16; ++x) {
            const UInt16 bit = UInt16(0x8000 >> x);
            QColor c = Qt::transparent;
            if (d & bit)
                c = Qt::black;
            else if (m & bit)
                c = Qt::white;
            image.setPixelColor(x, y, c);
        }
    }
    // The hot spot is stored v then h; each is read as signed and clamped to the 16×16 image, so
    // -3 becomes 0 and 20 becomes 15.
    const UInt8* hot = reinterpret_cast<const UInt8*>(&cursor->hotSpot);
    const int v = SInt16(platform::GetBig16(hot));
    const int h = SInt16(platform::GetBig16(hot + 2));
    return QCursor(QPixmap::fromImage(image), std::clamp(h, 0, 15), std::clamp(v, 0, 15));
}

void CursorShapes::Show(const QCursor& cursor)
{
    // The cursor is stored even without a GUI application, so a later Hide or Show can reuse it.
    gShown = cursor;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QCursor effective = gHidden ? QCursor(Qt::BlankCursor) : cursor;
    // When an override cursor is already set, its top entry is changed rather than a new one
    // pushed, so repeated calls keep Qt's override stack one deep.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(effective);
    else
        QGuiApplication::setOverrideCursor(effective);
}

void CursorShapes::Hide(bool hidden)
{
    gHidden = hidden;
    // Re-shows the remembered cursor, or the arrow if none was shown yet, so the new hidden state
    // takes effect at once.
    Show(gShown ? *gShown : QCursor(Qt::ArrowCursor));
}

} // namespace toolbox
