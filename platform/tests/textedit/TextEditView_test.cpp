// Clicks (caret, extension, double clicks, drags), scrolling to the selection, what is drawn
// into the window, justification and styled records.
#include "TextEditFixture.h"

#include "platform/DialogTesting.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

using namespace tetest;

namespace {

// How many pixels of the window's image inside the local rectangle have the colour.
int CountColour(WindowRef window, const Rect& r, QColor colour)
{
    const QImage image = toolbox::testing::WindowImage(window);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

TEST_F(TextEditTest, ClicksPlaceTheCaretExtendAndSelectWords)
{
    Make(300);
    SetText("copy these files now");
    TEClick(PointOf(5), false, fTE);
    EXPECT_EQ((**fTE).selStart, 5);
    EXPECT_EQ((**fTE).selEnd, 5);
    TEClick(PointOf(16), true, fTE);      // shift-click extends
    EXPECT_EQ((**fTE).selStart, 5);
    EXPECT_EQ((**fTE).selEnd, 16);
    TEClick(PointOf(2), true, fTE);       // before the selection: the end stays
    EXPECT_EQ((**fTE).selStart, 2);
    EXPECT_EQ((**fTE).selEnd, 16);

    TEClick(PointOf(12), false, fTE);
    TEClick(PointOf(12), false, fTE);     // a double click
    EXPECT_EQ((**fTE).selStart, 11);
    EXPECT_EQ((**fTE).selEnd, 16);        // "files"

    // Far right of the text and below it: the end.
    TEClick(Point{200, 300}, false, fTE);
    EXPECT_EQ((**fTE).selStart, 20);
}

TEST_F(TextEditTest, AClickWhoseReleaseIsQueuedSelectsUpToTheRelease)
{
    Make(300);
    SetText("drag over these words");
    toolbox::testing::SetButton(true);
    EventRecord up{mouseUp, 0, TickCount(), Global(PointOf(15)), 0};
    PostEventRecord(up);
    TEClick(PointOf(5), false, fTE);
    EXPECT_EQ((**fTE).selStart, 5);
    EXPECT_EQ((**fTE).selEnd, 15);
}

TEST_F(TextEditTest, AutomaticScrollingKeepsTheCaretInView)
{
    Rect dest{10, 10, 50, 210};
    Rect view = dest;   // room for about two lines
    Make(dest, view);
    TEAutoView(true, fTE);
    for (int i = 0; i < 8; ++i)
        Type("line\r");
    const TERec& r = **fTE;
    const Point caret = TEGetPoint(r.selStart, fTE);
    EXPECT_LT(r.destRect.top, view.top);        // scrolled up
    EXPECT_LE(caret.v, view.bottom);
    EXPECT_GE(caret.v - r.lineHeight, view.top);

    const SInt16 before = r.destRect.top;
    TEScroll(0, r.lineHeight, fTE);
    EXPECT_EQ(r.destRect.top, before + r.lineHeight);
    TESelView(fTE);                             // back to the caret
    EXPECT_EQ(r.destRect.top, before);

    TEAutoView(false, fTE);
    TESetSelect(0, 0, fTE);
    TESelView(fTE);                             // off: nothing moves
    EXPECT_EQ(r.destRect.top, before);
}

TEST_F(TextEditTest, TheSelectionShowsOnlyWhileActiveAndTheCaretIsDrawn)
{
    Make(300);
    SetText("highlight me");
    TESetSelect(0, 9, fTE);
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const Rect line{10, 10, SInt16(10 + (**fTE).lineHeight), 310};
    EXPECT_EQ(CountColour(fWindow, line, highlight), 0);
    TEActivate(fTE);
    EXPECT_GT(CountColour(fWindow, line, highlight), 20);
    TEDeactivate(fTE);
    EXPECT_EQ(CountColour(fWindow, line, highlight), 0);

    // The caret: a dark one-pixel column at the caret's x, shown and hidden by TEIdle.
    TESetSelect(4, 4, fTE);
    TEActivate(fTE);
    const Point at = TEGetPoint(4, fTE);
    const Rect column{SInt16(at.v - (**fTE).lineHeight), at.h, at.v, SInt16(at.h + 1)};
    const int shown = CountColour(fWindow, column, Qt::black);
    EXPECT_GE(shown, (**fTE).lineHeight - 1);
    (**fTE).caretTime = 0;
    TEIdle(fTE);
    EXPECT_LT(CountColour(fWindow, column, Qt::black), shown);
}

TEST_F(TextEditTest, JustificationMovesTheLines)
{
    Make(300);
    SetText("mid");
    const SInt16 left = TEGetPoint(0, fTE).h;
    TESetAlignment(teCenter, fTE);
    TECalText(fTE);
    const SInt16 centred = TEGetPoint(0, fTE).h;
    TESetAlignment(teFlushRight, fTE);
    const SInt16 right = TEGetPoint(0, fTE).h;
    EXPECT_EQ(left, 10);
    EXPECT_GT(centred, left + 100);
    EXPECT_GT(right, centred + 100);
    EXPECT_EQ(TEGetPoint(3, fTE).h, 310);  // the line ends at the right edge
    EXPECT_EQ(TEGetOffset(Point{15, 309}, fTE), 3);
    EXPECT_EQ(TEGetOffset(Point{15, 20}, fTE), 0);  // left of the line: its start
}

TEST_F(TextEditTest, StyledRecordsKeepRunsThroughEditsAndScraps)
{
    Make(300, true);
    EXPECT_EQ((**fTE).lineHeight, -1);
    SetText("plain bold plain");
    TESetSelect(6, 10, fTE);
    TextStyle bold{};
    bold.tsFace = ::bold;
    bold.tsColor = RGBColor{0xFFFF, 0, 0};
    TESetStyle(doFace | doColor, &bold, true, fTE);

    TextStyle style{};
    SInt16 height = 0;
    TEGetStyle(7, &style, &height, nullptr, fTE);
    EXPECT_EQ(style.tsFace, ::bold);
    EXPECT_EQ(style.tsColor.red, 0xFFFF);
    EXPECT_GT(height, 0);
    TEGetStyle(12, &style, nullptr, nullptr, fTE);
    EXPECT_EQ(style.tsFace, normal);

    // Typing inside the run takes its style; deleting before it moves it.
    TESetSelect(8, 8, fTE);
    Type("x");
    TESetSelect(0, 6, fTE);
    TEDelete(fTE);
    TEGetStyle(2, &style, nullptr, nullptr, fTE);   // the typed "x" is at 2 now
    EXPECT_EQ(style.tsFace, ::bold);
    TEGetStyle(0, &style, nullptr, nullptr, fTE);
    EXPECT_EQ(style.tsFace, ::bold);

    // A style scrap of "boxld p" carries both runs to a new place.
    TESetSelect(0, 7, fTE);
    StScrpHandle scrap = TEGetStyleScrapHandle(fTE);
    ASSERT_NE(scrap, nullptr);
    EXPECT_EQ((**scrap).scrpNStyles, 2);
    EXPECT_EQ((**scrap).scrpStyleTab[1].scrpStartChar, 5);
    TESetSelect(TEIsValid(fTE) ? (**fTE).teLength : 0, (**fTE).teLength, fTE);
    const SInt16 end = (**fTE).teLength;
    TEStyleInsert("BXOLD P", 7, scrap, fTE);
    TEGetStyle(SInt16(end + 1), &style, nullptr, nullptr, fTE);
    EXPECT_EQ(style.tsFace, ::bold);
    TEGetStyle(SInt16(end + 6), &style, nullptr, nullptr, fTE);
    EXPECT_EQ(style.tsFace, normal);
    DisposeHandle(reinterpret_cast<Handle>(scrap));
}

TEST_F(TextEditTest, ALargerRunMakesItsLineTaller)
{
    Make(300, true);
    SetText("small\rlarge\rsmall");
    SInt16 plain = TEGetHeight(1, 1, fTE);
    TESetSelect(6, 11, fTE);
    TextStyle big{};
    big.tsSize = 36;
    TESetStyle(doSize, &big, false, fTE);
    EXPECT_EQ(TEGetHeight(1, 1, fTE), plain);
    EXPECT_GT(TEGetHeight(2, 2, fTE), plain + 10);
    EXPECT_EQ(TEGetHeight(3, 3, fTE), plain);
}

TEST_F(TextEditTest, TextBoxDrawsWrappedTextInTheBox)
{
    Rect box{20, 20, 80, 120};
    const std::string text = "several words that wrap in the box";
    TETextBox(text.data(), SInt32(text.size()), &box, teFlushLeft);
    const QImage image = toolbox::testing::WindowImage(fWindow);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                ++dark;
                EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                    << x << "," << y;
            }
    EXPECT_GT(dark, 50);
}

} // namespace
