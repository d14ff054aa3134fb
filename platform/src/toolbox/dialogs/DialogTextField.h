// The small text-editing engine of a dialog's editable text items, until TextEdit takes its
// place: UTF-8 text with a selection (a caret when empty), typing, deleting, moving with the
// arrow keys, clicking and dragging, and cutting, copying and pasting through the desktop's
// clipboard. It draws into the current port within its rectangle, scrolling vertically to keep
// the caret in sight. Text beyond ASCII arrives one byte per key; the bytes of a character are
// kept until it is complete.
#pragma once

#include "platform/Events.h"

#include "toolbox/dialogs/TextFieldLayout.h"

#include <QFont>

#include <string>

namespace toolbox {

class DialogTextField {
public:
    explicit DialogTextField(const Rect& frame);

    const std::string& Text() const { return fText; }
    // Replaces the text; the caret goes to its end.
    void SetText(const std::string& text);
    size_t SelectionStart() const { return fSelStart; }
    size_t SelectionEnd() const { return fSelEnd; }
    // Clamped to the text and moved back to character boundaries.
    void Select(size_t start, size_t end);
    void SelectAll() { Select(0, fText.size()); }
    void SetFrame(const Rect& frame) { fFrame = frame; }
    const Rect& Frame() const { return fFrame; }

    // Whether the field shows its caret or selection (it has the focus in an active window).
    void SetActive(bool active);
    bool IsActive() const { return fActive; }

    // A key; true when the key was for the field (the text or selection may have changed).
    bool Key(UInt8 charCode, UInt16 keyCode, EventModifiers modifiers);
    // A click at a local point: the caret goes there, or with `extend` the selection grows to
    // it. DragTo extends the selection from where the click started.
    void Click(Point where, bool extend);
    void DragTo(Point where);

    std::string SelectedText() const;
    // Replaces the selection with the text.
    void Insert(const std::string& text);
    void DeleteSelection();

    // Erases the rectangle and draws the text, the selection and the caret.
    void Draw();
    // Blinks the caret when its time has come.
    void Idle();

private:
    void LayOut();
    QFont Font() const;
    QRect TextRect() const;
    QPoint ToText(Point where) const;
    void MoveCaret(size_t offset, bool extend);
    void DeleteBackward();
    void DeleteForward();
    void TypeByte(UInt8 byte);
    void Changed();
    void ScrollToCaret();

    Rect fFrame;
    std::string fText;
    size_t fSelStart = 0;
    size_t fSelEnd = 0;
    size_t fAnchor = 0;
    std::string fPending;       // the first bytes of a character still arriving
    bool fActive = false;
    bool fCaretShown = true;
    UInt32 fLastBlink = 0;
    int fScroll = 0;            // pixels of text scrolled above the rectangle
    TextFieldLayout fLayout;
};

} // namespace toolbox
