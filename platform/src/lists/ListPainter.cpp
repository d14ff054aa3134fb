/*
 * Draws a list through a helper that makes the list's port current, narrows the clip, and
 * afterwards restores port, clip, foreground colour and pen. DrawCell and DrawArea both paint
 * through PaintCell inside that helper. Highlight colours come from the application palette when a
 * QApplication exists, else from fixed fallbacks; ordinary text uses the foreground colour that
 * was current before drawing.
 */
#include "lists/ListPainter.h"

#include "platform/QuickDrawText.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace lists {
namespace {

RGBColor PaletteRGB(QPalette::ColorRole role, RGBColor fallback)
{
    // Without a QApplication, for instance under a bare QCoreApplication, there is no widget
    // palette, so the fallback is used.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return fallback;
    const QColor c = QApplication::palette().color(QPalette::Active, role);
    // Multiplying by 257 stretches 8-bit channels to 16 bits: 255 becomes 65535.
    return RGBColor{UInt16(c.red() * 257), UInt16(c.green() * 257), UInt16(c.blue() * 257)};
}

// Draws with the list's port current and its clip limited to `limit`, then restores them.
template <typename Fn>
void InPort(ListData& list, const Rect& limit, Fn draw)
{
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(list.R().port);
    RgnHandle oldClip = NewRgn();
    GetClip(oldClip);
    RgnHandle clip = NewRgn();
    RectRgn(clip, &limit);
    // The new clip is intersected with the port's existing clip, so drawing never goes outside
    // what the port already allowed.
    SectRgn(clip, oldClip, clip);
    SetClip(clip);
    RGBColor fore;
    GetForeColor(&fore);
    PenState pen;
    GetPenState(&pen);
    draw(fore);
    RGBForeColor(&fore);
    SetPenState(&pen);
    SetClip(oldClip);
    DisposeRgn(clip);
    DisposeRgn(oldClip);
    if (saved)
        SetPort(saved);
}

void PaintCell(ListData& list, Cell cell, const RGBColor& textColor)
{
    const ListRec& r = list.R();
    Rect box = list.CellRect(cell);
    Rect inView{};
    // Only the part of the cell inside the view is erased or filled; a cell wholly outside it is
    // skipped.
    if (!SectRect(&box, &r.rView, &inView))
        return;
    EraseRect(&inView);
    // An inactive list draws selected cells like unselected ones.
    const bool hilite = r.lActive && list.IsSelected(cell);
    if (hilite) {
        const RGBColor fill = PaletteRGB(QPalette::Highlight, RGBColor{0, 0x7777, 0xDDDD});
        RGBForeColor(&fill);
        PaintRect(&inView);
    }
    const QByteArray* data = list.Data(cell);
    if (!data || data->isEmpty())
        return;
    const RGBColor ink = hilite ? PaletteRGB(QPalette::HighlightedText, RGBColor{0xFFFF, 0xFFFF, 0xFFFF})
                                : textColor;
    RGBForeColor(&ink);
    // Text is clipped to the cell's visible part so long text cannot spill into neighbouring
    // cells.
    RgnHandle clip = NewRgn();
    GetClip(clip);
    RgnHandle cellClip = NewRgn();
    RectRgn(cellClip, &inView);
    SectRgn(cellClip, clip, cellClip);
    SetClip(cellClip);
    MoveTo(SInt16(box.left + r.indent.h), SInt16(box.top + r.indent.v));
    // The length is capped at 32767 because DrawText takes an SInt16 count.
    DrawText(data->constData(), 0, SInt16(std::min<qsizetype>(data->size(), 32767)));
    SetClip(clip);
    DisposeRgn(cellClip);
    DisposeRgn(clip);
}

} // namespace

void ListPainter::DrawCell(ListData& list, Cell cell)
{
    if (!list.fDrawing || !list.Contains(cell))
        return;
    const ListRec& r = list.R();
    // Cells outside the visible range would be drawn outside the view, so they are skipped.
    if (cell.v < r.visible.top || cell.v >= r.visible.bottom || cell.h < r.visible.left
        || cell.h >= r.visible.right)
        return;
    InPort(list, r.rView, [&](const RGBColor& fore) { PaintCell(list, cell, fore); });
}

void ListPainter::DrawArea(ListData& list, const Rect& area)
{
    if (!list.fDrawing)
        return;
    const ListRec& r = list.R();
    Rect limit{};
    // Erasing the whole limit clears the view below and right of the last cells. Every visible
    // cell is painted, and the clip keeps paint inside the area; the scroll bars are drawn even
    // when the area misses the view.
    if (SectRect(&area, &r.rView, &limit)) {
        InPort(list, limit, [&](const RGBColor& fore) {
            EraseRect(&limit);
            for (SInt16 row = r.visible.top; row < r.visible.bottom; ++row)
                for (SInt16 col = r.visible.left; col < r.visible.right; ++col)
                    PaintCell(list, Cell{row, col}, fore);
        });
    }
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(r.port);
    for (ControlRef bar : {r.vScroll, r.hScroll})
        if (bar)
            Draw1Control(bar);
    if (saved)
        SetPort(saved);
}

void ListPainter::DrawAll(ListData& list)
{
    DrawArea(list, list.R().rView);
}

} // namespace lists
