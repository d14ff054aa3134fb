// Rectangles, frames, ovals, lines, patterns, modes, origin, clipping and scrolling, checked on
// the pixels of the backing image.
#include "QuickDrawFixture.h"

namespace {

TEST(RectMathTest, IntersectUnionInsetAndContain)
{
    // Rect fields are top, left, bottom, right, so a and b overlap on the square from 5 to 10 on
    // both axes, which is what SectRect must report.
    Rect a{0, 0, 10, 10}, b{5, 5, 20, 20}, r{};
    EXPECT_TRUE(SectRect(&a, &b, &r));
    EXPECT_TRUE((r.top == 5 && r.left == 5 && r.bottom == 10 && r.right == 10));
    Rect far{30, 30, 40, 40};
    // far lies wholly outside a, so SectRect returns false and leaves r as an empty rectangle.
    EXPECT_FALSE(SectRect(&a, &far, &r));
    EXPECT_TRUE(EmptyRect(&r));
    // The union runs from a's top-left corner to far's bottom-right corner, giving top 0 and right
    // 40.
    UnionRect(&a, &far, &r);
    EXPECT_TRUE((r.top == 0 && r.right == 40));
    Rect in = a;
    // Insetting by 6 on each side turns left 0 and right 10 into 6 and 4, which is inverted, so
    // the whole rectangle collapses to zeros.
    InsetRect(&in, 6, 2);  // inset past empty: all zero
    EXPECT_TRUE((in.top == 0 && in.left == 0 && in.bottom == 0 && in.right == 0));
    // Point is written vertical first, so Point{10, 5} is row 10, column 5.
    EXPECT_TRUE(PtInRect(Point{0, 0}, &a));
    EXPECT_FALSE(PtInRect(Point{10, 5}, &a));  // bottom edge is outside
    // OffsetRect takes the horizontal change first: left goes from 0 to 3 and top goes from 0 to
    // -2.
    OffsetRect(&a, 3, -2);
    EXPECT_TRUE((a.left == 3 && a.top == -2));
    // Pt2Rect orders the two corners. Rows 9 and 2 give top 2 and bottom 9; columns 1 and 7 give
    // left 1 and right 7.
    Pt2Rect(Point{9, 1}, Point{2, 7}, &r);
    EXPECT_TRUE((r.top == 2 && r.left == 1 && r.bottom == 9 && r.right == 7));
}

TEST_F(QuickDrawTest, PaintRectCoversExactlyItsPixels)
{
    // The rectangle spans columns 20..59 and rows 10..29. IsBlack takes column then row. Right and
    // bottom edges are exclusive, which gives 40 × 20 = 800 inked pixels.
    Rect r{10, 20, 30, 60};
    PaintRect(&r);
    EXPECT_TRUE(IsBlack(20, 10));
    EXPECT_TRUE(IsBlack(59, 29));
    EXPECT_TRUE(IsWhite(60, 29));
    EXPECT_TRUE(IsWhite(59, 30));
    EXPECT_TRUE(IsWhite(19, 10));
    EXPECT_EQ(Inked(QRect(0, 0, 200, 100)), 40 * 20);
}

TEST_F(QuickDrawTest, FrameRectLiesInsideWithThePenSize)
{
    Rect r{10, 10, 30, 50};
    // The pen is 3 wide and 2 high. The frame's outer area of 40 × 20 loses a hollow of (40 − 6) ×
    // (20 − 4) = 34 × 16, leaving 256 pixels.
    PenSize(3, 2);
    FrameRect(&r);
    EXPECT_TRUE(IsBlack(10, 10));
    EXPECT_TRUE(IsBlack(12, 20));   // left band 3 wide
    EXPECT_TRUE(IsWhite(13, 20));
    EXPECT_TRUE(IsBlack(30, 11));   // top band 2 high
    EXPECT_TRUE(IsWhite(30, 12));
    EXPECT_TRUE(IsBlack(49, 29));
    EXPECT_TRUE(IsWhite(50, 29));
    EXPECT_EQ(Inked(QRect(0, 0, 200, 100)), 40 * 20 - 34 * 16);
    // The pen is reset so its size does not carry into later drawing.
    PenNormal();
}

TEST_F(QuickDrawTest, RGBColourEraseAndInvert)
{
    Rect r{0, 0, 10, 10};
    // RGBColor channels are 16-bit; 0xFFFF maps to 255 in the 8-bit image.
    RGBColor blue{0, 0, 0xFFFF};
    RGBForeColor(&blue);
    PaintRect(&r);
    EXPECT_EQ(Pixel(5, 5), QColor(0, 0, 255));
    // Inversion complements each channel, so (0, 0, 255) becomes (255, 255, 0).
    InvertRect(&r);
    EXPECT_EQ(Pixel(5, 5), QColor(255, 255, 0));
    // 0x8080 scales to 128 in the 8-bit image, giving the expected (255, 128, 128).
    RGBColor pink{0xFFFF, 0x8080, 0x8080};
    RGBBackColor(&pink);
    EraseRect(&r);
    EXPECT_EQ(Pixel(5, 5), QColor(255, 128, 128));
    // Both colours are restored so later painting uses black on white again.
    ForeColor(blackColor);
    BackColor(whiteColor);
}

TEST_F(QuickDrawTest, PatternsAlternatePixels)
{
    Rect r{0, 0, 8, 8};
    Pattern gray;
    // The gray pattern alternates like a checkerboard, so neighbours differ, diagonals agree, and
    // exactly half of the 64 pixels are inked.
    FillRect(&r, GetQDGlobalsGray(&gray));
    EXPECT_NE(IsBlack(0, 0), IsBlack(1, 0));
    EXPECT_NE(IsBlack(0, 0), IsBlack(0, 1));
    EXPECT_EQ(IsBlack(0, 0), IsBlack(1, 1));
    EXPECT_EQ(Inked(QRect(0, 0, 8, 8)), 32);
}

TEST_F(QuickDrawTest, OvalsFillTheMiddleNotTheCorners)
{
    // The oval's bounds are columns 10..89 and rows 10..49. Its centre is near (50, 30), and its
    // corners at (11, 11) and (88, 48) fall outside the curve.
    Rect r{10, 10, 50, 90};
    PaintOval(&r);
    EXPECT_TRUE(IsBlack(50, 30));
    EXPECT_TRUE(IsWhite(11, 11));
    EXPECT_TRUE(IsWhite(88, 48));
    EXPECT_TRUE(IsBlack(12, 30));   // left end of the middle row
    // The frame lies within the painted oval, and the erase clears the oval's full area, so
    // nothing is left inked.
    FrameOval(&r);
    EraseOval(&r);
    EXPECT_EQ(Inked(QRect(0, 0, 200, 100)), 0);
    // This is a framed round rectangle with 16-pixel corner curves. The top edge at column 140 is
    // inked, the interior stays white, and the sharp corner (100, 60) is cut away.
    Rect round{60, 100, 90, 190};
    FrameRoundRect(&round, 16, 16);
    EXPECT_TRUE(IsBlack(140, 60));
    EXPECT_TRUE(IsWhite(140, 75));
    EXPECT_TRUE(IsWhite(100, 60));  // the corner is cut
}

TEST_F(QuickDrawTest, LinesIncludeBothEndsAndHangBelowRight)
{
    // Both endpoints are drawn, so a horizontal line from 10 to 20 inks 11 pixels.
    MoveTo(10, 10);
    LineTo(20, 10);
    EXPECT_TRUE(IsBlack(10, 10));
    EXPECT_TRUE(IsBlack(20, 10));
    EXPECT_TRUE(IsWhite(21, 10));
    EXPECT_EQ(Inked(QRect(0, 0, 200, 100)), 11);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 20);
    // With a 2 × 3 pen, a line from (50, 50) to (50, 60) covers columns 50..51 and rows 50..62.
    // The pen hangs right and down from each point.
    PenSize(2, 3);
    MoveTo(50, 50);
    Line(0, 10);
    EXPECT_TRUE(IsBlack(51, 62));
    EXPECT_TRUE(IsWhite(52, 62));
    EXPECT_TRUE(IsWhite(51, 63));
    PenNormal();
    // While the pen is hidden, LineTo moves it without drawing anything.
    HidePen();
    MoveTo(100, 80);
    LineTo(150, 80);
    ShowPen();
    EXPECT_TRUE(IsWhite(120, 80));
}

TEST_F(QuickDrawTest, OriginShiftsLocalCoordinates)
{
    // After SetOrigin, local (100, 50) is the image's top-left pixel. The rectangle at local
    // columns 100..101 and rows 50..51 therefore lands on image pixels (0, 0)..(1, 1).
    SetOrigin(100, 50);
    Rect bounds;
    GetPortBounds(GetWindowPort(fWindow), &bounds);
    EXPECT_EQ(bounds.left, 100);
    EXPECT_EQ(bounds.top, 50);
    Rect r{50, 100, 52, 102};
    PaintRect(&r);
    EXPECT_TRUE(IsBlack(0, 0));
    EXPECT_TRUE(IsBlack(1, 1));
    // The origin is restored so later coordinates match the image again.
    SetOrigin(0, 0);
}

TEST_F(QuickDrawTest, ClippingKeepsDrawingInside)
{
    // Painting the whole window under a 50 × 50 clip inks only columns and rows 0..49.
    Rect clip{0, 0, 50, 50};
    ClipRect(&clip);
    Rect all{0, 0, 100, 200};
    PaintRect(&all);
    EXPECT_TRUE(IsBlack(49, 49));
    EXPECT_TRUE(IsWhite(50, 49));
    // GetClip copies the clip into the caller's region, which the caller must dispose. The point
    // at row 60 lies below the clip.
    RgnHandle got = NewRgn();
    GetClip(got);
    EXPECT_TRUE(PtInRgn(Point{10, 10}, got));
    EXPECT_FALSE(PtInRgn(Point{60, 10}, got));
    DisposeRgn(got);
    // The clip is widened back to the full window for later drawing.
    ClipRect(&all);
}

TEST_F(QuickDrawTest, ScrollRectMovesPixelsAndReportsTheVacatedArea)
{
    // The 2 × 2 dot at (10, 10) should move 5 right and 3 down, to (15..16, 13..14).
    Rect dot{10, 10, 12, 12};
    PaintRect(&dot);
    Rect area{0, 0, 50, 50};
    RgnHandle update = NewRgn();
    ScrollRect(&area, 5, 3, update);
    EXPECT_TRUE(IsWhite(10, 10));
    EXPECT_TRUE(IsBlack(15, 13));
    EXPECT_TRUE(IsBlack(16, 14));
    Rect bounds;
    // The vacated area is the 5-column left strip plus the 3-row top strip. Its bounds are the
    // whole 50 × 50 area, but the centre (row 20, column 20) is not part of it.
    GetRegionBounds(update, &bounds);
    EXPECT_TRUE((bounds.top == 0 && bounds.left == 0 && bounds.bottom == 50 && bounds.right == 50));
    EXPECT_TRUE(PtInRgn(Point{1, 20}, update));
    EXPECT_FALSE(PtInRgn(Point{20, 20}, update));
    DisposeRgn(update);
}

TEST_F(QuickDrawTest, RegionsCombineAndPaint)
{
    // SetRectRgn takes left, top, right, bottom: a covers 0..20 and b covers 10..30. Their union
    // is not a rectangle, because (row 25, column 5) lies in neither region.
    RgnHandle a = NewRgn(), b = NewRgn(), c = NewRgn();
    SetRectRgn(a, 0, 0, 20, 20);
    SetRectRgn(b, 10, 10, 30, 30);
    UnionRgn(a, b, c);
    EXPECT_TRUE(PtInRgn(Point{25, 25}, c));
    EXPECT_FALSE(PtInRgn(Point{25, 5}, c));
    EXPECT_FALSE(IsRegionRectangular(c));
    SectRgn(a, b, c);
    Rect r;
    GetRegionBounds(c, &r);
    EXPECT_TRUE((r.top == 10 && r.left == 10 && r.bottom == 20 && r.right == 20));
    // The difference keeps a outside the 10..20 overlap, and the xor that follows drops the
    // overlap but keeps b's own part.
    DiffRgn(a, b, c);
    EXPECT_FALSE(PtInRgn(Point{15, 15}, c));
    EXPECT_TRUE(PtInRgn(Point{5, 5}, c));
    XorRgn(a, b, c);
    EXPECT_FALSE(PtInRgn(Point{15, 15}, c));
    EXPECT_TRUE(PtInRgn(Point{25, 25}, c));
    CopyRgn(a, c);
    EXPECT_TRUE(EqualRgn(a, c));
    // Insetting a's 0..20 square by 5 gives 5..15. Outsetting by 5 restores a exactly.
    InsetRgn(c, 5, 5);
    GetRegionBounds(c, &r);
    EXPECT_TRUE((r.top == 5 && r.right == 15));
    InsetRgn(c, -5, -5);
    EXPECT_TRUE(EqualRgn(a, c));
    // After the offset, c covers columns 100..119 and rows 50..69. Column 120 lies on the
    // exclusive right edge.
    OffsetRgn(c, 100, 50);
    PaintRgn(c);
    EXPECT_TRUE(IsBlack(100, 50));
    EXPECT_TRUE(IsWhite(120, 50));
    Rect test{60, 110, 61, 111};
    EXPECT_TRUE(RectInRgn(&test, c));
    SetEmptyRgn(c);
    EXPECT_TRUE(EmptyRgn(c));
    DisposeRgn(a);
    DisposeRgn(b);
    DisposeRgn(c);
    EXPECT_TRUE(EmptyRgn(c));  // a disposed region reads as empty instead of crashing
}

TEST_F(QuickDrawTest, XorModeInvertsWhatIsUnderThePen)
{
    // After the first paint, columns 0..9 are black. Xor painting over columns 0..19 turns them
    // white and turns columns 10..19 black.
    Rect r{0, 0, 10, 10};
    PaintRect(&r);
    PenMode(patXor);
    Rect wide{0, 0, 10, 20};
    PaintRect(&wide);
    EXPECT_TRUE(IsWhite(5, 5));
    EXPECT_TRUE(IsBlack(15, 5));
    PenNormal();
}

} // namespace
