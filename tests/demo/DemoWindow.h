// The demonstration's class-library window: a list of folder names (TStringList), an editable
// notes field (TTextEdit), and the window itself as a drop target for one file
// (TDragAndDropSingleFile). What changes is reported: the selected row ("List select ROW
// TEXT"), the field's text ("Edit TEXT"), the number of rows ("List rows N") and drops.
#pragma once

#include "windows/TWindow.h"

#include <functional>
#include <string>

class DemoList;
class DemoDropTarget;
class TTextEdit;

class DemoWindow : public TWindow {
public:
    static constexpr SInt16 kWindowId = 128;

    // Makes the window from its resource, the list with its first rows, the field and the
    // drop target; closing the window calls `closed`.
    virtual void Init(SInt16 resourceId, std::function<void()> closed);
    void Free() override;
    void Draw() override;
    void Activate() override;
    void Deactivate() override;
    Boolean HandleClick(Point local, const EventRecord& event) override;
    void HandleKey(const EventRecord& event, UInt16 character) override;
    void Idle() override;
    void Close() override;

    bool HasSelectedRow();
    bool HasSelectedText();
    void AddRow();
    void RemoveSelectedRow();
    // Cut, Copy, Paste, Clear and Select All of the Edit menu, on the field.
    void DoEditCommand(SInt16 item);

    // Where a row of the list and the field are (global), for the report.
    Point RowCenter(SInt16 row);
    Point FieldCenter();

private:
    using TWindow::Init;
    void ReportTextChange();
    void ReportRowCount();
    Point Global(Point local);

    DemoList* fList = nullptr;
    TTextEdit* fField = nullptr;
    DemoDropTarget* fDropTarget = nullptr;
    std::function<void()> fClosed;
    std::string fLastText;
    SInt16 fRowsAdded = 0;
};
