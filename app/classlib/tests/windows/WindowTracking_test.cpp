// Growing, zooming and dragging windows through mouse-downs in their parts, with the mouse
// followed until the button comes up where each case lets it go.
#include "../support/WindowFixtures.h"

#include "windows/TFloatWindow.h"
#include "windows/TModalManualDialog.h"
#include "windows/WindowLayering.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace classlibtest {
namespace {

class TResizeCounting : public TWindow {
public:
    void Resized() override { ++fResizes; }
    int fResizes = 0;
};

Rect ContentOf(WindowRef window)
{
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    return content;
}

Point Centre(const Rect& r)
{
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
}

Point Offset(Point p, SInt16 dh, SInt16 dv)
{
    return Point{SInt16(p.v + dv), SInt16(p.h + dh)};
}

// A point of the title bar clear of its boxes.
Point TitleBarPoint(WindowRef window)
{
    Rect bar{};
    GetWindowBounds(window, kWindowTitleBarRgn, &bar);
    return Point{SInt16((bar.top + bar.bottom) / 2), SInt16(bar.left + (bar.right - bar.left) / 3)};
}

class WindowTrackingTest : public LibraryTest {
protected:
    void SetUp() override
    {
        toolbox::testing::SetScreens({QRect(0, 0, 1024, 768)}, 22);
        LibraryTest::SetUp();
        // The desktop as start-up computes it, for these screens rather than the real ones.
        fSavedDesktop = gDesktopRect;
        gDesktopRect = Rect{22 + 5, 5, 768 - 5, 1024 - 5};
    }
    void TearDown() override
    {
        gDesktopRect = fSavedDesktop;
        LibraryTest::TearDown();
        toolbox::testing::SetScreens({}, 0);
    }

    template <class W>
    W* Make(SInt16 id)
    {
        auto* window = Track(new W);
        window->Init(id);
        window->Show();
        Pump();
        return window;
    }

    // The button goes down at `down`, the event loop takes the mouse-down, and the mouse is let
    // go at `up` by the first tracking loop. Only the mouse-down is handled, so that what the
    // window did before its update event can be seen.
    void Press(Point down, Point up, EventModifiers modifiers = 0)
    {
        toolbox::testing::SetModifiers(modifiers);
        toolbox::testing::SetMouse(down);
        toolbox::testing::SetButton(true);
        toolbox::testing::PlanMouseRelease(up);
        PostMouse(mouseDown, down, modifiers);
        gEventLoop->DoEvent();
        toolbox::testing::SetButton(false);
        toolbox::testing::SetModifiers(0);
    }

    Rect fSavedDesktop{};
};

TEST_F(WindowTrackingTest, GrowStaysWithinTheSizeLimitsAndResizesOnlyOnAChange)
{
    // The window is 300 x 200; the usable screen is 1024 x 746.
    struct Case {
        const char* what;
        SInt16 dh, dv;
        SInt16 width, height;
    } cases[] = {
        {"larger", 50, 40, 350, 240},
        {"below the minimum", -250, -150, 100, 100},
        {"past the screen", 2000, 2000, 1024, 746},
        {"let go where it started", 0, 0, 300, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* window = Make<TResizeCounting>(kDocumentWindowId);
        ASSERT_EQ(window->fSizeLimits.bottom, 746);
        ASSERT_EQ(window->fSizeLimits.right, 1024);
        SetPortWindowPort(window->fWindowRef);
        Rect old{};
        GetWindowPortBounds(window->fWindowRef, &old);
        PaintRect(&old);
        const Rect content = ContentOf(window->fWindowRef);
        const Point growBox{SInt16(content.bottom - 4), SInt16(content.right - 4)};
        WindowRef found = nullptr;
        ASSERT_EQ(FindWindow(growBox, &found), inGrow);

        Press(growBox, Offset(growBox, c.dh, c.dv));
        const Rect now = ContentOf(window->fWindowRef);
        EXPECT_EQ(now.right - now.left, c.width);
        EXPECT_EQ(now.bottom - now.top, c.height);
        const bool changed = c.width != 300 || c.height != 200;
        EXPECT_EQ(window->fResizes, changed ? 1 : 0);
        // The old content is erased before the new size; unchanged, it is left as it was.
        const QImage image = toolbox::testing::WindowImage(window->fWindowRef);
        EXPECT_EQ(QColor(image.pixel(50, 50)) != QColor(Qt::black), changed);
        FreeNow(window);
    }
}

TEST_F(WindowTrackingTest, TheDesktopsResizeIsHeldToTheSizeLimits)
{
    auto* window = Make<TResizeCounting>(kDocumentWindowId);
    toolbox::testing::WidgetOf(window->fWindowRef)->resize(60, 500);
    Pump();
    const Rect now = ContentOf(window->fWindowRef);
    EXPECT_EQ(now.right - now.left, 100);
    EXPECT_EQ(now.bottom - now.top, 500);
    EXPECT_EQ(window->fResizes, 1);
}

TEST_F(WindowTrackingTest, ZoomGoesToTheStandardStateOfTheWindowsScreenAndBack)
{
    const Rect userState{100, 100, 300, 400};
    struct Case {
        const char* what;
        std::vector<QRect> screens;
        SInt16 moveTo;    // left of the window before the zoom
        Rect zoomed;
    } cases[] = {
        // Inset by 10, the top 15 lower, and 20 more on the main screen.
        {"main screen of two", {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 100,
            Rect{45, 10, 758, 1014}},
        {"second screen", {QRect(0, 0, 1024, 768), QRect(1024, 0, 800, 600)}, 1200,
            Rect{25, 1034, 590, 1814}},
        // One screen: the platform's own standard state, the usable screen less a margin.
        {"one screen", {QRect(0, 0, 1024, 768)}, 100, Rect{47, 3, 765, 1021}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toolbox::testing::SetScreens(c.screens, 22);
        auto* window = Make<TResizeCounting>(kDocumentWindowId);
        MoveWindow(window->fWindowRef, c.moveTo, userState.top, false);
        Rect before = ContentOf(window->fWindowRef);
        const Point box = Centre([&] {
            Rect r{};
            GetWindowBounds(window->fWindowRef, kWindowZoomBoxRgn, &r);
            return r;
        }());
        ASSERT_EQ(FindWindow(box, nullptr), inZoomOut);

        Press(box, box);
        Rect now = ContentOf(window->fWindowRef);
        EXPECT_TRUE(EqualRect(&now, &c.zoomed))
            << now.top << "," << now.left << "," << now.bottom << "," << now.right;
        EXPECT_EQ(window->fResizes, 1);

        const Point zoomedBox = Centre([&] {
            Rect r{};
            GetWindowBounds(window->fWindowRef, kWindowZoomBoxRgn, &r);
            return r;
        }());
        ASSERT_EQ(FindWindow(zoomedBox, nullptr), inZoomIn);
        Press(zoomedBox, zoomedBox);
        now = ContentOf(window->fWindowRef);
        EXPECT_TRUE(EqualRect(&now, &before));
        EXPECT_EQ(window->fResizes, 2);
        FreeNow(window);
    }
}

TEST_F(WindowTrackingTest, ZoomIsRefusedWhenTheButtonComesUpOutsideTheBox)
{
    auto* window = Make<TResizeCounting>(kDocumentWindowId);
    Rect r{};
    GetWindowBounds(window->fWindowRef, kWindowZoomBoxRgn, &r);
    const Rect before = ContentOf(window->fWindowRef);
    Press(Centre(r), Offset(Centre(r), -40, 30));
    const Rect now = ContentOf(window->fWindowRef);
    EXPECT_TRUE(EqualRect(&now, &before));
    EXPECT_EQ(window->fResizes, 0);
}

// Two document windows and a palette in front of them.
class LayeredDragTest : public WindowTrackingTest {
protected:
    void SetUp() override
    {
        WindowTrackingTest::SetUp();
        fBack = Make<TWindow>(kDocumentWindowId);
        fFront = Make<TWindow>(kSecondWindowId);
        fPalette = Make<TFloatWindow>(kPaletteWindowId);
        ASSERT_EQ(FrontWindow(), fPalette->fWindowRef);
        ASSERT_EQ(FrontDocumentWindow(), fFront->fWindowRef);
    }

    // The window list from the front, visible windows only.
    std::vector<WindowRef> Order() const
    {
        std::vector<WindowRef> order;
        for (WindowRef w = GetWindowList(); w; w = GetNextWindow(w))
            if (IsWindowVisible(w))
                order.push_back(w);
        return order;
    }

    static SInt16 MovedBy(const Rect& before, WindowRef window, bool vertical)
    {
        const Rect now = ContentOf(window);
        return vertical ? SInt16(now.top - before.top) : SInt16(now.left - before.left);
    }

    TWindow* fBack = nullptr;
    TWindow* fFront = nullptr;
    TFloatWindow* fPalette = nullptr;
};

TEST_F(LayeredDragTest, DocumentWindowsMoveOnlyWhenInFrontOrWithTheCommandKey)
{
    struct Case {
        const char* what;
        bool back;             // drag the back window, else the front document window
        EventModifiers keys;
        Point release;         // relative to the press, or outside the desktop
        bool outside;
        SInt16 dh, dv;         // how far it moved
        bool backBecomesFront;
    } cases[] = {
        {"front window", false, 0, {25, 40}, false, 40, 25, false},
        {"front window let go off the desktop", false, 0, {0, 0}, true, 0, 0, false},
        {"back window: only selected", true, 0, {25, 40}, false, 0, 0, true},
        {"back window with the command key", true, cmdKey, {-20, 30}, false, 30, -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectWindowLayered(fFront->fWindowRef);
        Pump();
        const std::vector<WindowRef> orderBefore = Order();
        TWindow* dragged = c.back ? fBack : fFront;
        const Rect before = ContentOf(dragged->fWindowRef);
        const Point press = TitleBarPoint(dragged->fWindowRef);
        ASSERT_EQ(FindWindow(press, nullptr), inDrag);
        const Point release =
            c.outside ? Point{-3000, -3000} : Offset(press, c.release.h, c.release.v);

        Press(press, release, c.keys);
        Pump();
        EXPECT_EQ(MovedBy(before, dragged->fWindowRef, false), c.dh);
        EXPECT_EQ(MovedBy(before, dragged->fWindowRef, true), c.dv);
        EXPECT_EQ(FrontWindow(), fPalette->fWindowRef);
        EXPECT_TRUE(IsWindowHilited(fPalette->fWindowRef));
        if (c.backBecomesFront) {
            EXPECT_EQ(FrontDocumentWindow(), fBack->fWindowRef);
            EXPECT_EQ(GetNextWindow(fPalette->fWindowRef), fBack->fWindowRef);
        } else {
            // Moving brings nothing forward.
            EXPECT_EQ(Order(), orderBefore);
        }
        MoveWindow(dragged->fWindowRef, before.left, before.top, false);
    }
}

TEST_F(LayeredDragTest, AModalWindowIsDraggedAndKeepsThePaletteStill)
{
    toolbox::testing::SetMouse(Point{300, 500});
    auto* modal = Make<TModalManualDialog>(kSecondWindowId);
    ASSERT_EQ(FrontLayerWindow(), modal->fWindowRef);

    // The event loop refuses clicks outside the modal window with a beep; the layering itself
    // refuses to drag a palette too, for callers that ask it directly.
    const Rect paletteBefore = ContentOf(fPalette->fWindowRef);
    const Point onPalette = TitleBarPoint(fPalette->fWindowRef);
    toolbox::testing::SetMouse(onPalette);
    toolbox::testing::SetButton(true);
    toolbox::testing::PlanMouseRelease(Offset(onPalette, -50, 30));
    DragWindowLayered(fPalette->fWindowRef, onPalette, gDesktopRect);
    toolbox::testing::SetButton(false);
    EXPECT_EQ(MovedBy(paletteBefore, fPalette->fWindowRef, false), 0);
    EXPECT_EQ(MovedBy(paletteBefore, fPalette->fWindowRef, true), 0);
    EXPECT_EQ(FrontLayerWindow(), modal->fWindowRef);

    const Rect modalBefore = ContentOf(modal->fWindowRef);
    const Point onModal = TitleBarPoint(modal->fWindowRef);
    ASSERT_EQ(FindWindow(onModal, nullptr), inDrag);
    Press(onModal, Offset(onModal, -50, 30));
    Pump();
    EXPECT_EQ(MovedBy(modalBefore, modal->fWindowRef, false), -50);
    EXPECT_EQ(MovedBy(modalBefore, modal->fWindowRef, true), 30);
    EXPECT_EQ(FrontLayerWindow(), modal->fWindowRef);
}

TEST_F(LayeredDragTest, APaletteIsDraggedWhenNoModalWindowIsUp)
{
    const Rect before = ContentOf(fPalette->fWindowRef);
    const Point press = TitleBarPoint(fPalette->fWindowRef);
    ASSERT_EQ(FindWindow(press, nullptr), inDrag);
    Press(press, Offset(press, -60, 40));
    Pump();
    EXPECT_EQ(MovedBy(before, fPalette->fWindowRef, false), -60);
    EXPECT_EQ(MovedBy(before, fPalette->fWindowRef, true), 40);
    EXPECT_EQ(FrontWindow(), fPalette->fWindowRef);
    EXPECT_EQ(FrontDocumentWindow(), fFront->fWindowRef);
}

} // namespace
} // namespace classlibtest
