// A real window that hands its clicks, keys and drawing to one list, as the library's dialogs
// do, and a script that moves the mouse and lets the button go while a tracking loop runs.
#pragma once

#include "../support/WindowFixtures.h"

#include "lists/TEditableMultipleColumnStringList.h"
#include "lists/TListScrollBar.h"
#include "lists/TStringList.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace classlibtest {

class TListWindow : public TWindow {
public:
    void Draw() override
    {
        TWindow::Draw();
        if (fList)
            fList->Draw();
    }
    Boolean HandleClick(Point local, const EventRecord& event) override
    {
        Rect area = fList ? fList->fViewRect : Rect{};
        area.right = SInt16(area.right + 16);   // the vertical scroll bar
        if (fList && PtInRect(local, &area)) {
            fList->Click(local, event.modifiers);
            return true;
        }
        return TWindow::HandleClick(local, event);
    }
    void HandleKey(const EventRecord& event, UInt16 character) override
    {
        if (auto* editable = dynamic_cast<TEditableMultipleColumnStringList*>(fList))
            editable->KeyDown(event, character);
        else if (fList)
            fList->KeyDown(event);
    }

    TList* fList = nullptr;
};

// Steps run one after the other from the Qt event loop, which the tracking loops turn each
// time they ask for the mouse or the button. A step waits until its condition holds; a script
// that waits for one step for half a minute lets the button go so that no loop runs forever,
// and says so.
class MouseScript {
public:
    using Condition = std::function<bool()>;

    void Move(Point global, Condition ready = {})
    {
        fSteps.push_back({std::move(ready), [global] { toolbox::testing::SetMouse(global); }});
    }
    // The button goes up at the point: the mouse-up is queued before the mouse moves, so that
    // no loop sees the new position with the button still down.
    void Release(Point global, Condition ready = {})
    {
        fSteps.push_back({std::move(ready), [global] { ReleaseAt(global); }});
    }
    void Start()
    {
        fNext = 0;
        fWaitingSince = TickCount();
        fGaveUp = false;
        Arm();
    }
    bool Finished() const { return fNext >= fSteps.size(); }
    bool GaveUp() const { return fGaveUp; }

private:
    struct Step {
        Condition ready;
        std::function<void()> act;
    };
    static void ReleaseAt(Point global)
    {
        toolbox::testing::SetButton(false);
        EventRecord up{};
        up.what = mouseUp;
        up.where = global;
        up.when = TickCount();
        PostEventRecord(up);
        toolbox::testing::SetMouse(global);
    }
    void Arm()
    {
        QTimer::singleShot(0, fContext.get(), [this] { Advance(); });
    }
    void Advance()
    {
        if (Finished())
            return;
        Step& step = fSteps[fNext];
        if (!step.ready || step.ready()) {
            step.act();
            ++fNext;
            fWaitingSince = TickCount();
        } else if (TickCount() - fWaitingSince > kGiveUpTicks) {
            fGaveUp = true;
            fNext = fSteps.size();
            Point mouse{};
            GetGlobalMouse(&mouse);
            ReleaseAt(mouse);
        }
        if (!Finished())
            Arm();
    }

    static constexpr UInt32 kGiveUpTicks = 30 * 60;
    std::unique_ptr<QObject> fContext = std::make_unique<QObject>();
    std::vector<Step> fSteps;
    size_t fNext = 0;
    UInt32 fWaitingSince = 0;
    bool fGaveUp = false;
};

// A shown document window holding a list of `visibleRows` whole rows, 190 pixels wide, at
// (10, 10) in the window, with a vertical scroll bar.
template <class L>
class ListWindowTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TListWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        fList = new L;
        fList->Init(Rect{10, 10, 100, 200}, fWindow, false, true);
        ASSERT_TRUE(fList->IsValid());
        fRowHeight = fList->fCellSize.v;
        ASSERT_GT(fRowHeight, 4);
        fList->SetSize(190, SInt16(kVisibleRows * fRowHeight));
        fWindow->fList = fList;
    }
    void TearDown() override
    {
        fWindow->fList = nullptr;
        fList->Free();
        LibraryTest::TearDown();
    }

    void AddRows(std::initializer_list<const char*> rows)
    {
        for (const char* row : rows) {
            Str255 text;
            SetText(text, row);
            fList->AppendString(text);
        }
    }
    std::vector<std::string> Column(SInt16 column = 0)
    {
        std::vector<std::string> rows;
        for (SInt16 row = 0; row < fList->RowCount(); ++row) {
            Str255 text;
            fList->GetCellText(text, column, row);
            rows.push_back(Text(text));
        }
        return rows;
    }
    std::string CellText(SInt16 column, SInt16 row)
    {
        Str255 text;
        fList->GetCellText(text, column, row);
        return Text(text);
    }
    SInt16 SelectedRow()
    {
        Cell cell{};
        return fList->GetSelectedCell(&cell) ? cell.v : SInt16(-1);
    }
    // The middle of a visible row (counted from the first visible one), local.
    Point RowCentre(SInt16 visibleRow, SInt16 h = 40)
    {
        return Point{SInt16(fList->fViewRect.top + visibleRow * fRowHeight + fRowHeight / 2), h};
    }
    Point Global(Point local)
    {
        SetPortWindowPort(fWindow->fWindowRef);
        LocalToGlobal(&local);
        return local;
    }
    // Presses the button at a local point; the script, started here, takes it from there.
    void PressAndRun(Point local, MouseScript& script)
    {
        const Point global = Global(local);
        toolbox::testing::SetMouse(global);
        toolbox::testing::SetButton(true);
        PostMouse(mouseDown, global);
        script.Start();
        Pump();
    }
    void ClickAt(Point local)
    {
        PostClickAt(Global(local));
        Pump();
    }
    void Type(const std::string& text)
    {
        for (char c : text)
            PostKeyDown(UInt8(c));
        Pump(int(text.size()) + 4);
    }

    static constexpr SInt16 kVisibleRows = 5;
    TListWindow* fWindow = nullptr;
    L* fList = nullptr;
    SInt16 fRowHeight = 0;
};

} // namespace classlibtest
