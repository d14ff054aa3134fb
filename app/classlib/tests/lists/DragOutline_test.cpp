// Dragging a gray outline on a real window: where it ends, kept inside its limit, the routine
// called on every pass, and the window left as it was.
#include "ListWindowFixture.h"

#include "lists/DragOutline.h"

#include <QImage>

using namespace classlibtest;

namespace {

// A global, because the callback is a plain function taking the outline and a TList*; RecordPass
// adds each outline it is given.
std::vector<Rect> gPasses;
void RecordPass(const Rect& outline, TList*)
{
    gPasses.push_back(outline);
}

// The window is shown and events are pumped so that it is drawn before a test takes its "before"
// image; the port is set so that LocalToGlobal uses window coordinates.
class DragOutlineTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        SetPortWindowPort(fWindow->fWindowRef);
    }
    Point Global(Point local)
    {
        SetPortWindowPort(fWindow->fWindowRef);
        LocalToGlobal(&local);
        return local;
    }
    QImage Image() { return toolbox::testing::WindowImage(fWindow->fWindowRef); }

    TWindow* fWindow = nullptr;
};

TEST_F(DragOutlineTest, TheOutlineFollowsTheMouseInsideItsLimit)
{
    // Rects are {top, left, bottom, right}. The start rect is 20 high and 100 wide; for example,
    // dv 200 is held at the bottom, so bottom 150 gives top 130, and dh 300 puts right at 250, so
    // left is 150.
    const Rect limit{20, 20, 150, 250};
    const Rect start{60, 40, 80, 140};
    const Point press{70, 90};
    struct Case {
        SInt16 dv, dh;
        Rect expected;
        SInt16 handle;
    } cases[] = {
        {30, 10, {90, 50, 110, 150}, 0},
        {0, 0, start, 0},
        {200, 0, {130, 40, 150, 140}, 6},     // held at the bottom
        {-200, -200, {20, 20, 40, 120}, 0},   // at the top-left corner
        {0, 300, {60, 150, 80, 250}, 6},      // at the right
    };
    for (const Case& c : cases) {
        SetPortWindowPort(fWindow->fWindowRef);
        const QImage before = Image();
        const Point to = Global(Point{SInt16(press.v + c.dv), SInt16(press.h + c.dh)});
        MouseScript script;
        script.Move(to);
        // The button goes up only after at least three passes, so the outline has been drawn at
        // the new point before the drag ends.
        script.Release(to, [] { return gPasses.size() >= 3; });
        // Mouse and button are set before DragOutline starts, so the drag sees the button held
        // down at the press point.
        toolbox::testing::SetMouse(Global(press));
        toolbox::testing::SetButton(true);
        gPasses.clear();
        script.Start();
        Rect rect = start;
        const Boolean moved = DragOutline(&rect, &limit, c.handle, RecordPass, nullptr);
        EXPECT_FALSE(script.GaveUp());
        EXPECT_TRUE(EqualRect(&rect, &c.expected))
            << c.dv << "," << c.dh << ": " << rect.top << " " << rect.left << " " << rect.bottom
            << " " << rect.right;
        // DragOutline reports a move exactly when the final rect differs from the start.
        EXPECT_EQ(bool(moved), !EqualRect(&c.expected, &start));
        ASSERT_FALSE(gPasses.empty());
        for (const Rect& pass : gPasses) {
            EXPECT_GE(pass.top, limit.top);
            EXPECT_LE(pass.bottom, limit.bottom);
            EXPECT_GE(pass.left, limit.left);
            EXPECT_LE(pass.right, limit.right);
        }
        // Every outline drawn was taken away again.
        EXPECT_EQ(Image(), before) << c.dv << "," << c.dh;
    }
}

// With the button never pressed, DragOutline returns false at once, leaves the rect unchanged and
// never calls the routine.
TEST_F(DragOutlineTest, WithoutTheButtonNothingMoves)
{
    const Rect limit{20, 20, 150, 250};
    Rect rect{60, 40, 80, 140};
    toolbox::testing::SetMouse(Global(Point{70, 90}));
    gPasses.clear();
    EXPECT_FALSE(DragOutline(&rect, &limit, 0, RecordPass, nullptr));
    const Rect same{60, 40, 80, 140};
    EXPECT_TRUE(EqualRect(&rect, &same));
    EXPECT_TRUE(gPasses.empty());
}

} // namespace
