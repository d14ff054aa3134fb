/*
 * Implements an editable text field over a UTF-8 byte string, keeping byte offsets for the
 * selection start and end plus an anchor that stays fixed while the selection is extended. Edits
 * go through Insert or DeleteSelection, which call Changed to lay out again, show the caret and
 * scroll. Moves go through MoveCaret, which scrolls. The layout is rebuilt from the current port's
 * font on demand and is used to map points to offsets and offsets to lines and x positions, and to
 * draw. Bytes from 0x80 upward wait in fPending until they form a whole character, and any other
 * key clears that buffer.
 */
#include "toolbox/dialogs/DialogTextField.h"

#include "platform/TextUtils.h"

#include "toolbox/quickdraw/FontTable.h"
#include "toolbox/quickdraw/PortPainter.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>

namespace toolbox {

namespace {

const UInt8* Bytes(const std::string& s)
{
    return reinterpret_cast<const UInt8*>(s.data());
}

} // namespace

DialogTextField::DialogTextField(const Rect& frame) : fFrame(frame)
{
    LayOut();
}

QFont DialogTextField::Font() const
{
    const OpaqueGrafPtr& port = CurrentPort();
    return FontTable::Shared().FontFor(port.fTextFont, port.fTextSize, port.fTextFace);
}

QRect DialogTextField::TextRect() const
{
    return QRect(fFrame.left, fFrame.top, fFrame.right - fFrame.left, fFrame.bottom - fFrame.top);
}

void DialogTextField::LayOut()
{
    // Without a font table the layout is not rebuilt.
    if (!FontTable::Available())
        return;
    // The wrap width is one pixel less than the rectangle's width, but at least 1, so even a
    // zero-width frame can be laid out.
    fLayout.LayOut(fText, Font(), std::max(TextRect().width() - 1, 1));
}

void DialogTextField::SetText(const std::string& text)
{
    fText = text;
    fPending.clear();
    // The caret goes to the end, which is the byte length of the text.
    fSelStart = fSelEnd = fAnchor = fText.size();
    fScroll = 0;
    Changed();
}

void DialogTextField::Select(size_t start, size_t end)
{
    const size_t length = fText.size();
    // Offsets past the end are clamped to the length and moved back to a character start, and
    // reversed arguments are swapped: Select(10, 2) on 5 bytes gives 2..5, with the anchor at 2.
    start = platform::UTF8BoundaryAtOrBefore(Bytes(fText), length, std::min(start, length));
    end = platform::UTF8BoundaryAtOrBefore(Bytes(fText), length, std::min(end, length));
    fSelStart = std::min(start, end);
    fSelEnd = std::max(start, end);
    fAnchor = fSelStart;
    fCaretShown = true;
    ScrollToCaret();
}

void DialogTextField::SetActive(bool active)
{
    fActive = active;
    fCaretShown = true;
    fLastBlink = TickCount();
}

std::string DialogTextField::SelectedText() const
{
    return fText.substr(fSelStart, fSelEnd - fSelStart);
}

void DialogTextField::Insert(const std::string& text)
{
    // With "abcd" selected from 1 to 3, inserting "X" gives "aXd", with the caret at 2.
    fText.replace(fSelStart, fSelEnd - fSelStart, text);
    fSelStart = fSelEnd = fAnchor = fSelStart + text.size();
    Changed();
}

void DialogTextField::DeleteSelection()
{
    if (fSelStart == fSelEnd)
        return;
    fText.erase(fSelStart, fSelEnd - fSelStart);
    fSelEnd = fAnchor = fSelStart;
    Changed();
}

void DialogTextField::DeleteBackward()
{
    // An empty selection is first widened back by one whole character and then deleted; at offset
    // 0 nothing changes.
    if (fSelStart == fSelEnd && fSelStart > 0)
        fSelStart = platform::UTF8PreviousBoundary(Bytes(fText), fText.size(), fSelStart);
    DeleteSelection();
}

void DialogTextField::DeleteForward()
{
    if (fSelStart == fSelEnd && fSelEnd < fText.size())
        fSelEnd = platform::UTF8NextBoundary(Bytes(fText), fText.size(), fSelEnd);
    DeleteSelection();
}

void DialogTextField::TypeByte(UInt8 byte)
{
    fPending.push_back(char(byte));
    // The expected length comes from the first byte: a two-byte lead waits with one byte pending
    // and inserts the character when its second byte arrives, while an invalid sequence or an
    // unusable lead byte drops everything pending.
    const size_t announced = platform::UTF8AnnouncedLength(UInt8(fPending[0]));
    if (!platform::IsUTF8SequencePrefix(Bytes(fPending), fPending.size()) || announced == 0) {
        fPending.clear();   // bytes that make no character are dropped
        return;
    }
    if (fPending.size() < announced)
        return;
    std::string character;
    character.swap(fPending);
    Insert(character);
}

void DialogTextField::MoveCaret(size_t offset, bool extend)
{
    if (extend) {
        fSelStart = std::min(fAnchor, offset);
        fSelEnd = std::max(fAnchor, offset);
    } else {
        fSelStart = fSelEnd = fAnchor = offset;
    }
    fCaretShown = true;
    ScrollToCaret();
}

bool DialogTextField::Key(UInt8 charCode, UInt16 keyCode, EventModifiers modifiers)
{
    const bool extend = modifiers & shiftKey;
    const size_t length = fText.size();
    // The moving end of the selection: where the caret would be.
    const size_t caret = fAnchor == fSelStart ? fSelEnd : fSelStart;
    if (charCode >= 0x80) {
        TypeByte(charCode);
        return true;
    }
    fPending.clear();
    switch (charCode) {
    case kBackspaceCharCode:
        DeleteBackward();
        return true;
    case kDeleteCharCode:
        DeleteForward();
        return true;
    case kLeftArrowCharCode:
        // With a selection and no shift, Left collapses to the selection's start instead of moving
        // one character further.
        if (!extend && fSelStart != fSelEnd)
            MoveCaret(fSelStart, false);
        else
            MoveCaret(platform::UTF8PreviousBoundary(Bytes(fText), length, caret), extend);
        return true;
    case kRightArrowCharCode:
        if (!extend && fSelStart != fSelEnd)
            MoveCaret(fSelEnd, false);
        else
            MoveCaret(platform::UTF8NextBoundary(Bytes(fText), length, caret), extend);
        return true;
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        // Up and Down ask the layout for the offset one line above or below.
        MoveCaret(fLayout.OffsetOnLine(caret, charCode == kUpArrowCharCode ? -1 : 1), extend);
        return true;
    case kHomeCharCode:
        MoveCaret(0, extend);
        return true;
    case kEndCharCode:
        MoveCaret(length, extend);
        return true;
    case kReturnCharCode:
        Insert("\r");
        return true;
    default:
        break;
    }
    // The forward-delete key is recognized by its key code when its character code matched none of
    // the cases above.
    if (keyCode == kVK_ForwardDelete) {
        DeleteForward();
        return true;
    }
    // Other control characters are declined, so the caller can handle them; the text is left
    // unchanged.
    if (charCode < kSpaceCharCode)
        return false;
    Insert(std::string(1, char(charCode)));
    return true;
}

QPoint DialogTextField::ToText(Point where) const
{
    // Adding fScroll maps a point inside the rectangle onto the unscrolled text.
    return QPoint(where.h - fFrame.left, where.v - fFrame.top + fScroll);
}

void DialogTextField::Click(Point where, bool extend)
{
    // Laying out first makes the hit test use the current port's font; DragTo then reuses that
    // layout and extends from the anchor that the click set.
    LayOut();
    MoveCaret(fLayout.OffsetAt(ToText(where)), extend);
}

void DialogTextField::DragTo(Point where)
{
    MoveCaret(fLayout.OffsetAt(ToText(where)), true);
}

void DialogTextField::Changed()
{
    fCaretShown = true;
    LayOut();
    ScrollToCaret();
}

void DialogTextField::ScrollToCaret()
{
    LayOut();
    const int height = TextRect().height();
    const int lineTop = int(fLayout.LineOf(fSelEnd)) * fLayout.LineHeight();
    if (lineTop < fScroll)
        fScroll = lineTop;
    else if (lineTop + fLayout.LineHeight() > fScroll + height)
        fScroll = lineTop + fLayout.LineHeight() - height;
    fScroll = std::max(fScroll, 0);
}

void DialogTextField::Idle()
{
    // The caret does not blink while the field is inactive or the selection is not empty.
    if (!fActive || fSelStart != fSelEnd)
        return;
    const UInt32 now = TickCount();
    // The unsigned subtraction still works when the tick count wraps around.
    if (now - fLastBlink < GetCaretTime())
        return;
    fLastBlink = now;
    fCaretShown = !fCaretShown;
    Draw();
}

void DialogTextField::Draw()
{
    EraseRect(&fFrame);
    if (!FontTable::Available())
        return;
    LayOut();
    OpaqueGrafPtr& port = CurrentPort();
    PortPainter painter(port);
    QPainter& p = painter.Painter();
    const QRect box = TextRect();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(Font());
    const QPalette palette = QApplication::palette();
    const int lineHeight = fLayout.LineHeight();
    const auto& lines = fLayout.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextFieldLayout::Line& line = lines[i];
        // Each line's top is moved up by the scroll, and the clip rectangle hides lines that fall
        // outside the box.
        const int top = box.top() + int(i) * lineHeight - fScroll;
        if (fActive && fSelStart != fSelEnd) {
            const size_t from = std::max(fSelStart, line.fStart);
            const size_t to = std::min(fSelEnd, line.fEnd);
            // A line is highlighted when the selection covers part of it, or covers the whole
            // line, which also catches empty lines in the middle of a selection.
            if (from < to || (fSelStart <= line.fStart && fSelEnd > line.fEnd)) {
                const int x0 = fLayout.WidthOf(line.fStart, from);
                int x1 = fLayout.WidthOf(line.fStart, std::max(from, to));
                // When the selection runs past the end of a line that is not the last, the
                // highlight reaches the right edge, so the line break shows as selected.
                if (fSelEnd > line.fEnd && i + 1 < lines.size())
                    x1 = box.width();
                p.fillRect(QRect(box.left() + x0, top, std::max(x1 - x0, 1), lineHeight),
                    palette.color(QPalette::Highlight));
            }
        }
        const QString text = QString::fromUtf8(fText.data() + line.fStart,
            qsizetype(line.fEnd - line.fStart));
        p.setPen(palette.color(QPalette::Text));
        // Text is drawn at a baseline one ascent below the line's top.
        p.drawText(QPoint(box.left(), top + fLayout.Ascent()), text);
    }
    if (fActive && fSelStart == fSelEnd && fCaretShown) {
        const int line = int(fLayout.LineOf(fSelEnd));
        const int x = box.left() + fLayout.XOf(fSelEnd);
        const int top = box.top() + line * lineHeight - fScroll;
        // The caret is a one-pixel-wide bar, drawn only when the field is active, the selection is
        // empty and the blink phase shows it.
        p.fillRect(QRect(x, top, 1, lineHeight), palette.color(QPalette::Text));
    }
    painter.Touch(QRectF(box));
}

} // namespace toolbox
