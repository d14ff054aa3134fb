// An editable or read-only text field in a window: a TextEdit record with optional scroll
// bars, the library's selection keys, clipboard commands and limits on the text's size.
//
// Before anything is drawn the window's background is set for text, and afterwards its
// ordinary background is restored.
#pragma once

#include "objects/TObject.h"
#include "platform/Events.h"
#include "platform/TextEdit.h"

class TWindow;
class TTextEditHScrollBar;
class TTextEditVScrollBar;

class TTextEdit : public TObject {
public:
    // At most this many characters are kept; longer texts are cut and marked with a notice.
    static constexpr SInt32 kMaxTextLength = 32000;
    // The notice: string 2 of this list.
    static constexpr SInt16 kTruncationStringsId = 2003;

    void Free() override;
    Boolean IsValid() const override;
    virtual void Init(const Rect& rect, TWindow* window, Boolean editable);
    virtual void Draw();
    virtual void Invalidate();
    virtual void Activate();
    virtual void Deactivate();
    virtual void KeyDown(const EventRecord& event, UInt16 character);
    virtual Boolean Contains(Point local);
    virtual void Click(Point local, EventModifiers modifiers);
    virtual void SetRects(const Rect& destination, const Rect& view);
    virtual void SetEditable(Boolean editable);
    virtual void SetJustification(SInt16 just);
    virtual void SetCarriageReturnOnly(Boolean crOnly);
    virtual void Scroll(SInt16 dh, SInt16 dv);
    virtual void Idle();
    virtual void AdjustCursor();
    virtual void SetText(const void* text, SInt32 length);
    virtual Handle GetTextHandle();
    virtual void SetTextFromHandle(Handle text);
    virtual void SetString(ConstStr255Param text);
    // At most 255 characters.
    virtual void GetString(Str255 text);
    virtual UInt8 GetCharAt(SInt32 index);
    virtual void SetCharAt(SInt32 index, UInt8 character);
    virtual void Insert(const void* text, SInt32 length);
    virtual void InsertString(ConstStr255Param text);
    virtual void InsertChar(UInt8 character);
    virtual void SetSelection(SInt32 start, SInt32 end);
    virtual void MoveToStart();
    virtual void MoveToEnd();
    virtual void SelectAll();
    virtual SInt32 GetSelStart();
    virtual SInt32 GetSelEnd();
    virtual Boolean HasSelection();
    virtual SInt32 GetLength();
    virtual SInt32 GetLineCount();
    virtual void GetViewRect(Rect* view);
    // Searches from the selection end (from the start when that is the end of the text) and
    // selects the occurrence; otherwise puts the caret at the start.
    virtual Boolean FindAndSelect(ConstStr255Param text);
    virtual void ShowSelection();
    virtual void CutText();
    virtual void CopyText();
    virtual void PasteText();
    virtual void ClearText();
    virtual void AddHScrollBar(SInt16 resourceId);
    virtual void AddVScrollBar(SInt16 resourceId);

    // The height of a line: the record's, or that of the first style run of a styled record.
    SInt16 LineHeight() const;
    // Lines wholly inside the view.
    SInt16 WholeLinesInView() const;

    TEHandle fTE = nullptr;
    TTextEditHScrollBar* fHScrollBar = nullptr;
    TTextEditVScrollBar* fVScrollBar = nullptr;
    Boolean fEditable = false;
    TWindow* fWindow = nullptr;

protected:
    // Makes the record; the styled field makes a styled one.
    virtual TEHandle NewRecord(const Rect& rect);
    void BeginDrawing();
    void EndDrawing();
    void SyncScrollBars();

private:
    void CutToLimits();
    void InsertNotice();
};
