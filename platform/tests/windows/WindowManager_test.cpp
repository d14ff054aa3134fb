// The window list: order, visibility, activation, kinds, parts, update regions, geometry, and
// the desktop's close, resize and maximise turned into window parts.
#include "platform/Events.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

namespace {

// The first byte of the literal is the length, so "\x04Test" is the four-character Pascal string
// "Test".
const unsigned char* Title(const char* pascal)
{
    return reinterpret_cast<const unsigned char*>(pascal);
}

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { toolbox::testing::ResetInput(); }
    void TearDown() override
    {
        for (WindowRef w : fWindows)
            DisposeWindow(w);
        toolbox::testing::ResetInput();
    }

    // The content is 200 wide and 100 high with its top-left corner at (left, top). Rect is {top,
    // left, bottom, right}, so Make(10, 50) gives {50, 10, 150, 210}. The default behind value
    // puts the new window in front.
    WindowRef Make(SInt16 left, SInt16 top, bool visible = true, SInt16 procID = documentProc,
        WindowRef behind = kFirstWindowOfClass)
    {
        Rect bounds{top, left, SInt16(top + 100), SInt16(left + 200)};
        WindowRef w = NewCWindow(nullptr, &bounds, Title("\x04Test"), visible, procID, behind,
            true, nullptr);
        fWindows.push_back(w);
        return w;
    }

    // Walks the list front to back through GetNextWindow until it gets null.
    std::vector<WindowRef> Order()
    {
        std::vector<WindowRef> order;
        for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
            order.push_back(w);
        return order;
    }

    // Activate events now pending, as (window, active) pairs.
    std::vector<std::pair<WindowRef, bool>> Activates()
    {
        std::vector<std::pair<WindowRef, bool>> seen;
        EventRecord e{};
        // Draining the queue also clears it. Tests therefore call Activates once before the action
        // under test, so only that action's events are compared. The message holds the window, and
        // activeFlag separates an activate from a deactivate.
        while (GetNextEvent(activMask, &e))
            seen.emplace_back(reinterpret_cast<WindowRef>(e.message), e.modifiers & activeFlag);
        return seen;
    }

    std::vector<WindowRef> fWindows;
};

TEST_F(WindowManagerTest, NewWindowsGoWhereBehindSays)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);                            // in front
    WindowRef c = Make(30, 70, true, documentProc, nullptr);  // behind all
    WindowRef d = Make(40, 80, true, documentProc, b);     // behind b
    // c went behind all, and d went directly behind b, so from front to back the order is b, d, a,
    // c.
    EXPECT_EQ(Order(), (std::vector<WindowRef>{b, d, a, c}));
    EXPECT_EQ(FrontWindow(), b);
}

TEST_F(WindowManagerTest, SelectingAWindowActivatesItAndDeactivatesTheOldFront)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);
    Activates();
    EXPECT_TRUE(IsWindowHilited(b));
    EXPECT_FALSE(IsWindowHilited(a));
    SelectWindow(a);
    EXPECT_EQ(FrontWindow(), a);
    // The old front window's deactivate comes before the new one's activate.
    EXPECT_EQ(Activates(), (std::vector<std::pair<WindowRef, bool>>{{b, false}, {a, true}}));
    EXPECT_TRUE(IsWindowHilited(a));
    EXPECT_FALSE(IsWindowHilited(b));
    SelectWindow(a);  // already in front: nothing new
    EXPECT_TRUE(Activates().empty());
}

TEST_F(WindowManagerTest, HidingTheFrontWindowActivatesTheNextVisibleOne)
{
    WindowRef a = Make(10, 50);
    WindowRef hidden = Make(15, 55, false);
    WindowRef b = Make(20, 60);
    Activates();
    HideWindow(b);
    EXPECT_FALSE(IsWindowVisible(b));
    EXPECT_EQ(FrontWindow(), a);  // the invisible window in between is skipped
    EXPECT_EQ(Activates(), (std::vector<std::pair<WindowRef, bool>>{{b, false}, {a, true}}));
    ShowWindow(b);
    EXPECT_EQ(FrontWindow(), b);
    EXPECT_EQ(Activates(), (std::vector<std::pair<WindowRef, bool>>{{a, false}, {b, true}}));
    EXPECT_FALSE(IsWindowVisible(hidden));
}

TEST_F(WindowManagerTest, ShowHideLeavesHighlightingAlone)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);
    Activates();
    // ShowHide changes visibility without reordering or activating. So a stays unhighlighted even
    // though the window in front of it is hidden.
    ShowHide(b, false);
    EXPECT_FALSE(IsWindowVisible(b));
    EXPECT_TRUE(Activates().empty());
    EXPECT_FALSE(IsWindowHilited(a));
    ShowHide(b, true);
    EXPECT_TRUE(IsWindowVisible(b));
}

TEST_F(WindowManagerTest, SendBehindMovesTheWindowBack)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);
    WindowRef c = Make(30, 70);
    // Starting order c, b, a. SendBehind(c, a) gives b, a, c, and then sending b behind nullptr
    // puts it last, giving a, c, b.
    SendBehind(c, a);
    EXPECT_EQ(Order(), (std::vector<WindowRef>{b, a, c}));
    SendBehind(b, nullptr);
    EXPECT_EQ(Order(), (std::vector<WindowRef>{a, c, b}));
    EXPECT_EQ(FrontWindow(), a);
}

TEST_F(WindowManagerTest, FloatingWindowsAreSkippedByFrontNonFloatingWindow)
{
    WindowRef doc = Make(10, 50);
    WindowRef palette = Make(20, 60, true, floatProc);
    EXPECT_EQ(FrontWindow(), palette);
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    WindowRef marked = Make(30, 70);
    // The kind alone marks a documentProc window as floating, so this window is skipped too even
    // though it is frontmost.
    SetWindowKind(marked, kFloatingWindowKind);
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    EXPECT_EQ(GetWindowKind(marked), kFloatingWindowKind);
}

TEST_F(WindowManagerTest, ReferenceConstantKindAndTitleRoundTrip)
{
    WindowRef w = Make(10, 50);
    int object = 0;
    SetWRefCon(w, &object);
    EXPECT_EQ(GetWRefCon(w), &object);
    // A new window starts with userKind.
    EXPECT_EQ(GetWindowKind(w), userKind);
    SetWindowKind(w, dialogKind);
    EXPECT_EQ(GetWindowKind(w), dialogKind);
    Str255 title;
    GetWTitle(w, title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Test");
    // "Résumé" as 8 UTF-8 bytes, each é taking two. The Pascal length counts bytes, while the
    // widget shows the decoded text.
    SetWTitle(w, Title("\x08R\xc3\xa9sum\xc3\xa9"));
    GetWTitle(w, title);
    EXPECT_EQ(title[0], 8);
    EXPECT_EQ(toolbox::testing::WidgetOf(w)->windowTitle(), QStringLiteral("R\u00e9sum\u00e9"));
}

TEST_F(WindowManagerTest, DisposedWindowsAreGoneAndHarmless)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);
    DisposeWindow(b);
    fWindows.pop_back();
    EXPECT_FALSE(IsValidWindowPtr(b));
    EXPECT_EQ(FrontWindow(), a);
    // A disposed reference returns null here and is ignored by ShowWindow.
    EXPECT_EQ(GetWRefCon(b), nullptr);
    ShowWindow(b);  // does nothing
    EXPECT_EQ(Order(), std::vector<WindowRef>{a});
}

TEST_F(WindowManagerTest, FindWindowNamesThePartUnderThePoint)
{
    // Content (50, 100) - (250, 200); title bar above it.
    WindowRef w = Make(50, 100, true, zoomDocProc);
    Rect close, zoom, grow;
    GetWindowBounds(w, kWindowCloseBoxRgn, &close);
    GetWindowBounds(w, kWindowZoomBoxRgn, &zoom);
    GetWindowBounds(w, kWindowGrowRgn, &grow);
    struct Case {
        Point where;
        WindowPartCode part;
    } cases[] = {
        {{150, 120}, inContent},
        {{85, 150}, inDrag},
        {{SInt16(close.top + 2), SInt16(close.left + 2)}, inGoAway},
        {{SInt16(zoom.top + 2), SInt16(zoom.left + 2)}, inZoomOut},
        {{198, 248}, inGrow},
        {{300, 400}, inDesk},
    };
    for (const Case& c : cases) {
        WindowRef found = nullptr;
        // On failure the message prints the point as h,v.
        EXPECT_EQ(FindWindow(c.where, &found), c.part) << c.where.h << "," << c.where.v;
        EXPECT_EQ(found, c.part == inDesk ? nullptr : w);
    }
}

TEST_F(WindowManagerTest, FindWindowSeesTheFrontmostOfOverlappingWindows)
{
    WindowRef back = Make(50, 100);
    WindowRef front = Make(100, 150);
    WindowRef found = nullptr;
    // The content areas are (50,100)-(250,200) and (100,150)-(300,250). v 120, h 160 lies in both,
    // so the front one wins. v 60, h 110 lies only in the back one.
    EXPECT_EQ(FindWindow(Point{160, 120}, &found), inContent);
    EXPECT_EQ(found, front);
    EXPECT_EQ(FindWindow(Point{110, 60}, &found), inContent);
    EXPECT_EQ(found, back);
    HideWindow(front);
    EXPECT_EQ(FindWindow(Point{160, 120}, &found), inContent);
    EXPECT_EQ(found, back);
}

TEST_F(WindowManagerTest, ShowingAWindowAsksForAnUpdateUntilBeginUpdate)
{
    WindowRef w = Make(10, 50);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(reinterpret_cast<WindowRef>(e.message), w);
    // GetNextEvent reports the update without clearing it. Only BeginUpdate and EndUpdate clear
    // it.
    EXPECT_TRUE(CheckUpdate(&e));  // still pending until the window is updated
    BeginUpdate(w);
    EndUpdate(w);
    EXPECT_FALSE(GetNextEvent(updateMask, &e));
    EXPECT_FALSE(CheckUpdate(&e));
}

TEST_F(WindowManagerTest, UpdatesComeFrontWindowFirstAndAfterQueuedEvents)
{
    WindowRef back = Make(10, 50);
    WindowRef front = Make(30, 70);
    PostEvent(keyDown, 'a');
    EventRecord e{};
    // Activate events are left out of the mask. The first event then shows that the queued key
    // comes before either pending update.
    ASSERT_TRUE(GetNextEvent(everyEvent & ~activMask, &e));
    EXPECT_EQ(e.what, keyDown);
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(reinterpret_cast<WindowRef>(e.message), front);
    BeginUpdate(front);
    EndUpdate(front);
    ASSERT_TRUE(GetNextEvent(updateMask, &e));
    EXPECT_EQ(reinterpret_cast<WindowRef>(e.message), back);
}

TEST_F(WindowManagerTest, BeginUpdateLimitsDrawingToTheInvalidArea)
{
    WindowRef w = Make(10, 50);
    // This clears the update left over from showing the window, so only the rectangle invalidated
    // below is pending.
    BeginUpdate(w);
    EndUpdate(w);
    // This covers pixels h 20 to 59 and v 10 to 29. The 0-to-5 square is invalidated and then
    // validated again, so it drops out.
    Rect part{10, 20, 30, 60};
    InvalWindowRect(w, &part);
    Rect notReally{0, 0, 5, 5};
    InvalWindowRect(w, &notReally);
    ValidWindowRect(w, &notReally);
    Rect everything;
    GetWindowPortBounds(w, &everything);
    RGBColor red{0xFFFF, 0, 0};

    SetPortWindowPort(w);
    BeginUpdate(w);
    RGBForeColor(&red);
    PaintRect(&everything);
    EndUpdate(w);

    QImage image = toolbox::testing::WindowImage(w);
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(59, 29), QColor(Qt::red));
    // h 60 is one pixel past the invalid rectangle's right edge, so painting was clipped there.
    EXPECT_EQ(image.pixelColor(60, 29), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    EventRecord e{};
    EXPECT_FALSE(CheckUpdate(&e));

    PaintRect(&everything);  // after EndUpdate drawing goes everywhere again
    EXPECT_EQ(toolbox::testing::WindowImage(w).pixelColor(2, 2), QColor(Qt::red));
}

TEST_F(WindowManagerTest, SizeWindowInvalidatesTheNewArea)
{
    WindowRef w = Make(10, 50);
    BeginUpdate(w);
    EndUpdate(w);
    // The new size is 300 by 150, with the new area invalidated.
    SizeWindow(w, 300, 150, true);
    Rect bounds;
    GetWindowPortBounds(w, &bounds);
    EXPECT_EQ(bounds.right, 300);
    EXPECT_EQ(bounds.bottom, 150);
    RgnHandle update = NewRgn();
    GetWindowRegion(w, kWindowUpdateRgn, update);
    // The update region is in global coordinates. With the window at left 10 and top 50, the first
    // point is local (h 250, v 120), outside the old 200 by 100 area. The second point is local
    // (50, 50), inside it.
    EXPECT_TRUE(PtInRgn(Point{SInt16(50 + 120), SInt16(10 + 250)}, update));
    EXPECT_FALSE(PtInRgn(Point{SInt16(50 + 50), SInt16(10 + 50)}, update));
    DisposeRgn(update);
    EXPECT_EQ(toolbox::testing::WidgetOf(w)->size(), QSize(300, 150));
}

TEST_F(WindowManagerTest, MoveWindowMovesTheContentAndLocalCoordinates)
{
    WindowRef w = Make(10, 50);
    // The content's top-left moves to h 200, v 120.
    MoveWindow(w, 200, 120, false);
    Rect content;
    GetWindowBounds(w, kWindowContentRgn, &content);
    EXPECT_EQ(content.left, 200);
    EXPECT_EQ(content.top, 120);
    SetPortWindowPort(w);
    Point p{5, 7};
    LocalToGlobal(&p);
    // Local {v 5, h 7} plus the content corner (200, 120) gives global h 207, v 125.
    EXPECT_EQ(p.h, 207);
    EXPECT_EQ(p.v, 125);
    GlobalToLocal(&p);
    EXPECT_EQ(p.h, 7);
    SetOrigin(100, 0);
    p = Point{0, 100};
    LocalToGlobal(&p);
    // With the origin at h 100, local h 100 maps to the content's left edge: 100 - 100 + 200 =
    // 200.
    EXPECT_EQ(p.h, 200);
}

TEST_F(WindowManagerTest, TheDesktopsCloseButtonIsAClickInTheCloseBox)
{
    WindowRef w = Make(10, 50);
    GetNextEvent(everyEvent, nullptr);
    toolbox::testing::ResetInput();
    // The close request is refused. Instead, a mouse-down at the close box is queued, which
    // FindWindow and TrackGoAway then treat like a real click there.
    EXPECT_FALSE(toolbox::testing::WidgetOf(w)->close());  // refused: the caller decides
    EXPECT_TRUE(IsValidWindowPtr(w));
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    WindowRef found = nullptr;
    EXPECT_EQ(FindWindow(e.where, &found), inGoAway);
    EXPECT_EQ(found, w);
    EXPECT_TRUE(TrackGoAway(w, e.where));
}

TEST_F(WindowManagerTest, TheDesktopsResizeIsAClickInTheGrowBox)
{
    WindowRef w = Make(10, 50);
    toolbox::testing::ResetInput();
    // A resize from the desktop becomes a mouse-down in the grow box. GrowWindow then returns the
    // requested size.
    toolbox::testing::WidgetOf(w)->resize(500, 400);
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    WindowRef found = nullptr;
    ASSERT_EQ(FindWindow(e.where, &found), inGrow);
    // The limits Rect is {minimum height, minimum width, maximum height, maximum width}, so 500 by
    // 400 is clipped to 450 by 300.
    Rect limits{100, 100, 300, 450};  // at most 450 wide and 300 high
    SInt32 size = GrowWindow(found, e.where, &limits);
    // The width is in the low 16 bits and the height in the high 16.
    EXPECT_EQ(size & 0xFFFF, 450);
    EXPECT_EQ(size >> 16, 300);
    SizeWindow(w, SInt16(size & 0xFFFF), SInt16(size >> 16), true);
    EXPECT_EQ(toolbox::testing::WidgetOf(w)->size(), QSize(450, 300));
    EXPECT_EQ(GrowWindow(w, e.where, &limits), 0);  // nothing further pending
}

TEST_F(WindowManagerTest, ZoomGoesBetweenUserAndStandardStates)
{
    WindowRef w = Make(10, 50, true, zoomDocProc);
    Rect standard{40, 20, 440, 620};
    // The standard state is left 20, top 40, right 620, bottom 440.
    SetWindowStandardState(w, &standard);
    ZoomWindow(w, inZoomOut, false);
    Rect content;
    GetWindowBounds(w, kWindowContentRgn, &content);
    EXPECT_TRUE(EqualRect(&content, &standard));
    EXPECT_TRUE(IsWindowInStandardState(w, nullptr, nullptr));
    ZoomWindow(w, inZoomIn, false);
    GetWindowBounds(w, kWindowContentRgn, &content);
    // Zooming back in restores the user state from creation, from h 10 to h 210.
    EXPECT_EQ(content.left, 10);
    EXPECT_EQ(content.right, 210);
}

TEST_F(WindowManagerTest, ANewWindowZoomsOutToTheMainScreen)
{
    toolbox::testing::SetScreens({QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 22);
    WindowRef w = Make(10, 50, true, zoomDocProc);
    Rect standard{};
    // A new zoomable window gets a standard state even though none was set.
    ASSERT_TRUE(GetWindowStandardState(w, &standard));
    // The usable 1024 x 746 below the band, 3 pixels in, with room for the title bar.
    EXPECT_EQ(standard.left, 3);
    EXPECT_EQ(standard.top, 22 + 3 + 22);
    EXPECT_EQ(standard.right, 1021);
    EXPECT_EQ(standard.bottom, 765);
    EXPECT_FALSE(IsWindowInStandardState(w, nullptr, nullptr));
    Rect zoom{};
    GetWindowBounds(w, kWindowZoomBoxRgn, &zoom);
    // The window sits at its creation size rather than the standard state, so its zoom box reads
    // as zoom out.
    EXPECT_EQ(FindWindow(Point{SInt16(zoom.top + 2), SInt16(zoom.left + 2)}, nullptr), inZoomOut);
    // TearDown leaves screens alone, so the test restores them itself.
    toolbox::testing::SetScreens({}, 0);
}

TEST_F(WindowManagerTest, TrackingEndsWhereThePlannedReleaseIs)
{
    WindowRef w = Make(50, 100, true, zoomDocProc);
    Rect zoom{};
    GetWindowBounds(w, kWindowZoomBoxRgn, &zoom);
    // Two pixels inside the zoom box, in global {v, h}.
    const Point inBox{SInt16(zoom.top + 2), SInt16(zoom.left + 2)};
    const Rect limit{0, 0, 1000, 1000};
    struct Case {
        const char* what;
        Point release;
        bool confirmed;
        SInt32 moved;
    } cases[] = {
        {"released in the box", inBox, true, 0},
        {"released beside it", Point{SInt16(inBox.v + 40), SInt16(inBox.h - 30)}, false,
            SInt32((40 << 16) | UInt16(-30))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With the button held and the release planned, tracking stops at the release point.
        // StillDown is then false.
        toolbox::testing::SetButton(true);
        toolbox::testing::PlanMouseRelease(c.release);
        EXPECT_EQ(bool(TrackBox(w, inBox, inZoomOut)), c.confirmed);
        EXPECT_FALSE(StillDown());
        // DragGrayRgn starts from a point of the current port; the distance does not depend
        // on the port.
        SetPortWindowPort(w);
        Point start = inBox;
        GlobalToLocal(&start);
        Rect localLimit = limit;
        // The limit is shifted by the same global-to-local offset as the start point, so it covers
        // the same screen area in local coordinates.
        OffsetRect(&localLimit, SInt16(start.h - inBox.h), SInt16(start.v - inBox.v));
        toolbox::testing::SetButton(true);
        toolbox::testing::PlanMouseRelease(c.release);
        EXPECT_EQ(DragGrayRgn(nullptr, start, &localLimit, &localLimit, 0, nullptr), c.moved);
    }
}

TEST_F(WindowManagerTest, DragWindowSelectsUnlessTheCommandKeyIsDown)
{
    WindowRef a = Make(10, 50);
    WindowRef b = Make(20, 60);
    Rect bounds{0, 0, 2000, 2000};
    // With Command held, the drag leaves b in front. Without it, the drag brings a to the front.
    toolbox::testing::SetModifiers(cmdKey);
    DragWindow(a, Point{40, 60}, &bounds);
    EXPECT_EQ(FrontWindow(), b);
    toolbox::testing::SetModifiers(0);
    DragWindow(a, Point{40, 60}, &bounds);
    EXPECT_EQ(FrontWindow(), a);
}

TEST_F(WindowManagerTest, DragGrayRgnWithoutTheButtonMovesNothing)
{
    Rect limit{0, 0, 500, 500};
    // With no button down, the result is 0 when the start lies inside the slop rectangle. It is
    // 0x8000 in both halves when the start, at v 10, h 10, lies outside it.
    EXPECT_EQ(DragGrayRgn(nullptr, Point{10, 10}, &limit, &limit, 0, nullptr), 0);
    Rect slop{100, 100, 200, 200};
    EXPECT_EQ(UInt32(DragGrayRgn(nullptr, Point{10, 10}, &limit, &slop, 0, nullptr)),
        0x80008000u);
}

} // namespace
