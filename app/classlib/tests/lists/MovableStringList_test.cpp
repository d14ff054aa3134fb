// Dragging rows of a movable list with the mouse on a real window: the press that becomes a
// drag, where the row lands, and the scrolling while the outline rests on an edge.
#include "ListWindowFixture.h"

#include "lists/TMovableStringList.h"

using namespace classlibtest;

namespace {

// A list that marks the span of its own Click and notes when the platform reports the press as
// followed. Mouse scripts wait on fClicking (the press is being tracked) and on fClickTracked (the
// click has finished).
class TWatchedMovableList : public TMovableStringList {
public:
    // Clears fClickTracked before handing on, so a value left by an earlier click in the same test
    // cannot satisfy a script step too soon. fClicking is true only while the base Click runs, and
    // the whole drag happens inside that call.
    void Click(Point local, EventModifiers modifiers) override
    {
        fClicking = true;
        fClickTracked = false;
        TMovableStringList::Click(local, modifiers);
        fClicking = false;
    }
    // The platform has finished following the press (the click is reported after it).
    void SelectionChanged() override { fClickTracked = true; }
    // A double click also ends the press tracking, so it marks the click as followed too.
    void DoubleClick() override { fClickTracked = true; }
    Boolean fClicking = false;
    Boolean fClickTracked = false;
};

using MovableListTest = ListWindowTest<TWatchedMovableList>;

// Each case moves the mouse dv pixels down and dh pixels right from the centre of row 2. Moves of
// ±3 pixels vertically, or 30 pixels horizontally, stay a click; ±4 pixels vertically starts a
// drag.
TEST_F(MovableListTest, OnlyAMoveOfMoreThanThreePixelsUpOrDownStartsADrag)
{
    AddRows({"a", "b", "c", "d", "e"});
    struct Case {
        SInt16 dv, dh;
        bool drags;
    } cases[] = {{3, 0, false}, {-3, 0, false}, {0, 30, false}, {4, 0, true}, {-4, 0, true}};
    for (const Case& c : cases) {
        // Each case starts with nothing selected, so the press itself is what selects row 2 again.
        fList->DeselectAll();
        const Point start = RowCentre(2);
        const Point moved{SInt16(start.v + c.dv), SInt16(start.h + c.dh)};
        MouseScript script;
        // The move is sent only once Click is running, so it arrives inside the press tracking
        // rather than before it.
        script.Move(Global(moved), [this] { return bool(fList->fClicking); });
        // Release waits until the list has stored the moved point as its drag mouse position,
        // which proves the move was seen before the button comes up.
        script.Release(Global(moved), [this, moved] {
            return fList->fDragMouse.v == moved.v && fList->fDragMouse.h == moved.h;
        });
        PressAndRun(start, script);
        ASSERT_TRUE(script.Finished());
        EXPECT_FALSE(script.GaveUp()) << c.dv << " " << c.dh;
        EXPECT_EQ(bool(fList->fDragging), c.drags) << c.dv << " " << c.dh;
        // Released on the row it started from: nothing moves and the row stays selected.
        EXPECT_EQ(Column(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
        EXPECT_EQ(SelectedRow(), 2);
    }
}

// releaseV is measured from the view's top, so each case picks its landing row in row heights: 3*h
// + h/2 is the middle of row 3.
TEST_F(MovableListTest, ADraggedRowLandsOnTheRowUnderTheOutline)
{
    struct Case {
        SInt16 from;
        SInt16 releaseV;   // local, relative to the list's top
        std::vector<std::string> rows;
    };
    const SInt16 h = fRowHeight;
    // A release above the list lands on row 0 and one below it lands on the last row, as the last
    // two cases show.
    const Case cases[] = {
        {0, SInt16(3 * h + h / 2), {"b", "c", "d", "a", "e"}},    // down
        {3, SInt16(h / 2), {"d", "a", "b", "c", "e"}},            // up
        {1, SInt16(4 * h + h / 2), {"a", "c", "d", "e", "b"}},    // to the last row
        {4, 1, {"e", "a", "b", "c", "d"}},                        // to the first row
        {2, SInt16(9 * h), {"a", "b", "d", "e", "c"}},            // released below the list
        {2, SInt16(-40), {"c", "a", "b", "d", "e"}},              // released above it
    };
    for (const Case& c : cases) {
        // DeleteRows takes the count first, so a count of RowCount from row 0 empties the list;
        // each case then starts from the same five rows.
        fList->DeleteRows(fList->RowCount(), 0);
        AddRows({"a", "b", "c", "d", "e"});
        fList->DeselectAll();
        const Point start = RowCentre(c.from);
        // The first move goes 5 pixels down, past the 3-pixel threshold, so the drag starts before
        // the outline is carried to the release point.
        const Point started = Global(Point{SInt16(start.v + 5), start.h});
        const Point release = Global(Point{SInt16(fList->fViewRect.top + c.releaseV), start.h});
        MouseScript script;
        script.Move(started, [this] { return bool(fList->fClicking); });
        // The outline is carried to the release point only once the drag has started.
        script.Move(release, [this] { return bool(fList->fDragging); });
        // Release waits until the click is reported finished, so the rows are read after the move
        // has been applied.
        script.Release(release, [this] { return bool(fList->fClickTracked); });
        PressAndRun(start, script);
        EXPECT_FALSE(script.GaveUp());
        EXPECT_EQ(Column(), c.rows) << "from " << c.from << " to " << c.releaseV;
        // The expected selection is where the dragged letter ends up. For example, from 0 ('a') in
        // {"b","c","d","a","e"} the index is 3.
        const SInt16 landed = SInt16(std::find(c.rows.begin(), c.rows.end(),
                                         std::string(1, char('a' + c.from)))
            - c.rows.begin());
        EXPECT_EQ(SelectedRow(), landed) << "from " << c.from;
    }
}

// Twelve rows with kVisibleRows shown, so the scroll bar's maximum is 12 - kVisibleRows; SetUp
// checks this before any drag.
class MovableScrollingTest : public MovableListTest {
protected:
    void SetUp() override
    {
        MovableListTest::SetUp();
        for (int i = 0; i < 12; ++i) {
            Str255 text;
            SetText(text, "r" + std::to_string(i));
            fList->AppendString(text);
        }
        ASSERT_NE(fList->fVScrollBar, nullptr);
        ASSERT_EQ(fList->fVScrollBar->GetMaximum(), 12 - kVisibleRows);
    }
    // Returns the index of text in the current rows, or the row count when it is absent, because
    // find returns end().
    SInt16 RowOf(const std::string& text)
    {
        const auto rows = Column();
        return SInt16(std::find(rows.begin(), rows.end(), text) - rows.begin());
    }
    SInt16 ScrollValue() { return fList->fVScrollBar->GetValue(); }
};

// The outline rests 20 pixels below the view, and the release waits until at least three rows have
// scrolled away.
TEST_F(MovableScrollingTest, RestingOnTheBottomEdgeScrollsDownAndCountsTheHiddenRows)
{
    const Point start = RowCentre(0);
    const Point below = Global(Point{SInt16(fList->fViewRect.bottom + 20), start.h});
    MouseScript script;
    script.Move(Global(Point{SInt16(start.v + 6), start.h}), [this] { return bool(fList->fClicking); });
    script.Move(below, [this] { return bool(fList->fDragging); });
    script.Release(below, [this] { return ScrollValue() >= 3; });
    PressAndRun(start, script);
    EXPECT_FALSE(script.GaveUp());
    const SInt16 scrolled = ScrollValue();
    EXPECT_GE(scrolled, 3);
    // The outline rests on the last visible row, which is row 4 + the rows scrolled away.
    EXPECT_EQ(RowOf("r0"), std::min<int>(kVisibleRows - 1 + scrolled, 11));
    EXPECT_EQ(RowOf("r1"), 0);
    EXPECT_EQ(SelectedRow(), RowOf("r0"));
}

TEST_F(MovableScrollingTest, RestingOnTheTopEdgeScrollsUp)
{
    // Scrolling 7 rows first shows r7 to r11 and leaves room to scroll back up; the last visible
    // row is then r11.
    fList->Scroll(0, 7);
    ASSERT_EQ(ScrollValue(), 7);
    const Point start = RowCentre(kVisibleRows - 1);   // r11
    const Point above = Global(Point{SInt16(fList->fViewRect.top - 20), start.h});
    MouseScript script;
    script.Move(Global(Point{SInt16(start.v - 6), start.h}), [this] { return bool(fList->fClicking); });
    script.Move(above, [this] { return bool(fList->fDragging); });
    // The release comes once the scroll value has fallen from 7 to 4 or less.
    script.Release(above, [this] { return ScrollValue() <= 4; });
    PressAndRun(start, script);
    EXPECT_FALSE(script.GaveUp());
    const SInt16 scrolled = ScrollValue();
    EXPECT_LE(scrolled, 4);
    // The outline rests on the top visible row, so r11 lands at the scroll value: a value of 4
    // puts it, selected, at row 4.
    EXPECT_EQ(RowOf("r11"), scrolled);
    EXPECT_EQ(SelectedRow(), scrolled);
}

TEST_F(MovableScrollingTest, AnOutlineAwayFromTheEdgesDoesNotScroll)
{
    const Point start = RowCentre(1);
    const Point middle = Global(RowCentre(3));
    MouseScript script;
    script.Move(Global(Point{SInt16(start.v + 6), start.h}), [this] { return bool(fList->fClicking); });
    script.Move(middle, [this] { return bool(fList->fDragging); });
    // Give the drag loop many passes with the outline in the middle before letting go.
    int passes = 0;
    // The && short-circuits, so passes counts only the checks made after the click is reported
    // tracked; the release comes on the 41st such check.
    script.Release(middle, [this, &passes] { return fList->fClickTracked && ++passes > 40; });
    PressAndRun(start, script);
    EXPECT_FALSE(script.GaveUp());
    EXPECT_EQ(ScrollValue(), 0);
    // r1 is dropped on row 3 with no scroll, so its index is the visible row it was dropped on.
    EXPECT_EQ(RowOf("r1"), 3);
}

} // namespace
