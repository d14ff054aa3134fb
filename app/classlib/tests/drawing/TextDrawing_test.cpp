// Text in the current port: aligned strings and text broken into lines in a box.
#include "drawing/TextDrawing.h"

#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstring>
#include <string>

namespace {

class DrawingPort : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rect fields run top, left, bottom, right, so the window's content is 300 pixels wide and
        // 200 tall. That is the area the tests scan with InkBounds(QRect(0, 0, 300, 200)).
        Rect bounds{100, 100, 300, 400};
        // The title is a Pascal string: a length byte of 1, then one character.
        fWindow = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x01W"),
            false, documentProc, kFirstWindowOfClass, false, nullptr);
        // Drawing calls act on the current port, so the window's port is made current before any
        // test draws.
        SetPortWindowPort(fWindow);
        // Every test starts with the window active; InactiveWindowDrawsTextGray turns this off to
        // see the gray drawing.
        HiliteWindow(fWindow, true);
        // The font and size are set once here, so font metrics are the same in every test.
        TextFont(systemFont);
        TextSize(12);
    }
    void TearDown() override { DisposeWindow(fWindow); }

    QImage Image() const { return toolbox::testing::WindowImage(fWindow); }
    // Columns and rows of the rectangle that hold a pixel that is not white.
    QRect InkBounds(const QRect& area) const
    {
        // The image is taken once per call, so it shows the port as it is at that moment. Points
        // of area that lie outside the image are skipped.
        QImage image = Image();
        // A default QRect is null, and uniting each ink pixel with it grows it to their bounding
        // box. With no ink it stays empty, which the tests check with isEmpty.
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && image.pixelColor(x, y) != QColor(Qt::white))
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    WindowRef fWindow = nullptr;
};

// Fills s as a Pascal string: the length in byte 0 and the characters after it, with no
// terminator. Callers keep text within 255 bytes.
void SetString(Str255 s, const std::string& text)
{
    s[0] = UInt8(text.size());
    std::memcpy(s + 1, text.data(), text.size());
}

} // namespace

TEST_F(DrawingPort, DrawStringAlignedPlacesTheStringByItsAlignment)
{
    Str255 text;
    // A string of odd width, so that halving it rounds.
    std::string content = "Ab";
    SetString(text, content);
    // Narrow letters are added until the width is odd, so width / 2 truncates. For example, a
    // width of 25 gives a centred start of 100 - 12 = 88.
    while (StringWidth(text) % 2 == 0) {
        content += "i";
        SetString(text, content);
    }
    const SInt16 width = StringWidth(text);
    struct Case {
        SInt16 alignment;
        SInt16 expectedStart;
    };
    // Alignment 5 is none of the named ones. Its expected start of 0 means the pen ends at exactly
    // the string's width.
    const Case cases[] = {
        {kDrawAlignLeft, 100},
        {kDrawAlignCentre, SInt16(100 - width / 2)},
        {kDrawAlignRight, SInt16(100 - width)},
        {5, 0},
    };
    for (const Case& c : cases) {
        DrawStringAligned(text, 100, 50, c.alignment);
        Point pen;
        GetPen(&pen);
        // The pen is left at the end of the drawn string, so subtracting the width gives the point
        // where drawing started.
        EXPECT_EQ(pen.h - width, c.expectedStart) << "alignment " << c.alignment;
        EXPECT_EQ(pen.v, 50);
    }
}

TEST_F(DrawingPort, TextInABoxWrapsIntoLinesThatStayInsideIt)
{
    Str255 text;
    SetString(text, "the quick brown fox jumps over the lazy dog again and again");
    // Right and bottom are exclusive, so the box covers 20..119 both ways. Ink may reach column
    // 119 but not 120.
    Rect box{20, 20, 120, 120};
    const SInt16 lines = DrawTextInBox(text, &box, kJustifySystem);
    EXPECT_GT(lines, 2);
    FontInfo info;
    GetFontInfo(&info);
    // step is the distance from one baseline to the next.
    const int step = info.ascent + info.descent + info.leading;
    QRect ink = InkBounds(QRect(0, 0, 300, 200));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 119);
    EXPECT_GE(ink.top(), 20);
    // The last line's ink ends near its baseline.
    const int lastBaseline = 20 + info.ascent + info.leading + (lines - 1) * step;
    // For instance, with ascent 9, descent 3 and leading 2, step is 14. The fourth line's baseline
    // is then 20 + 9 + 2 + 3 * 14 = 73, so its ink must end between rows 65 and 76.
    EXPECT_LE(ink.bottom(), lastBaseline + info.descent);
    EXPECT_GT(ink.bottom(), lastBaseline - info.ascent);

    // The clip region is back: drawing outside the box shows.
    Rect outside{150, 150, 160, 160};
    // This square lies well outside the 20..119 box. A black pixel at its middle shows that
    // DrawTextInBox restored the clip it had narrowed to the box.
    PaintRect(&outside);
    EXPECT_EQ(Image().pixelColor(155, 155), QColor(Qt::black));
}

TEST_F(DrawingPort, TextTallerThanTheBoxIsClipped)
{
    Str255 text;
    SetString(text, "one\rtwo\rthree\rfour\rfive\rsix");
    // The box covers rows 10..29, far too few for six lines. The returned count still includes the
    // lines that were clipped away.
    Rect box{10, 10, 30, 200};
    EXPECT_EQ(DrawTextInBox(text, &box, kJustifySystem), 6);   // each return ends a line
    QRect ink = InkBounds(QRect(0, 0, 300, 200));
    EXPECT_LE(ink.bottom(), 29);
    // An empty Pascal string draws nothing and counts no lines.
    Str255 empty = {0};
    EXPECT_EQ(DrawTextInBox(empty, &box, kJustifySystem), 0);
}

TEST_F(DrawingPort, JustificationPlacesEachLine)
{
    Str255 text;
    SetString(text, "short line   ");   // trailing blanks do not count in its width
    // text + 1 skips the length byte, and 10 bytes cover "short line" without the three blanks.
    const SInt16 width = TextWidth(text + 1, 0, 10);
    struct Case {
        SInt16 justification;
        int left;
    };
    // The box runs from 10 to 210, 200 wide. Centred text starts half the spare room in, and
    // right-justified text ends at 210.
    const Case cases[] = {
        {kJustifySystem, 10},
        {kJustifyLeft, 10},
        {kJustifyCentre, 10 + (200 - width) / 2},
        {kJustifyRight, 210 - width},
        {kJustifyFull, 10},   // a single line is the last of its paragraph
    };
    for (const Case& c : cases) {
        Rect erase{0, 0, 200, 300};
        // Each case first erases the previous case's drawing, so InkBounds sees only this line.
        EraseRect(&erase);
        Rect box{10, 10, 40, 210};
        ASSERT_EQ(DrawTextInBox(text, &box, c.justification), 1);
        QRect ink = InkBounds(QRect(0, 0, 300, 60));
        ASSERT_FALSE(ink.isEmpty());
        // A tolerance of 2 allows for the first glyph's side bearing.
        EXPECT_NEAR(ink.left(), c.left, 2) << "justification " << c.justification;
        EXPECT_LE(ink.right(), c.left + width) << "justification " << c.justification;
    }
}

TEST_F(DrawingPort, FullJustificationStretchesAllButTheParagraphsLastLine)
{
    Str255 text;
    SetString(text, "aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp");
    // The box is 100 wide, from 10 to 110. A stretched first line must reach at least column 106.
    Rect box{10, 10, 190, 110};
    const SInt16 lines = DrawTextInBox(text, &box, kJustifyFull);
    ASSERT_GE(lines, 2);
    FontInfo info;
    GetFontInfo(&info);
    const int step = info.ascent + info.descent + info.leading;
    const int firstTop = 10;
    QRect first = InkBounds(QRect(0, firstTop, 300, step));
    EXPECT_GE(first.right(), 106);   // reaches the right edge, less a character's bearing
    const int lastTop = 10 + (lines - 1) * step;
    // The scan starts one row below the last line's top and is one row shorter, so it keeps to
    // that line's rows.
    QRect last = InkBounds(QRect(0, lastTop + 1, 300, step - 1));
    // Not stretched, the paragraph's last line stays short of the right edge.
    EXPECT_LT(last.right(), 100);
}

TEST_F(DrawingPort, InactiveWindowDrawsTextGray)
{
    HiliteWindow(fWindow, false);
    RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
    Str255 text;
    SetString(text, "gray");
    Rect box{10, 10, 40, 200};
    DrawTextInBox(text, &box, kJustifySystem);
    RGBColor now;
    GetForeColor(&now);
    // After drawing in the inactive window, the foreground is left at a gray instead of the black
    // set above. Green is not checked.
    EXPECT_EQ(now.red, 0x7777);
    EXPECT_EQ(now.blue, 0x7777);
}

TEST_F(DrawingPort, LineHeightIsAscentPlusLeading)
{
    FontInfo info;
    GetFontInfo(&info);
    // Unlike step in the tests above, LineHeight leaves out the descent.
    EXPECT_EQ(LineHeight(), info.ascent + info.leading);
    UseApplicationFont();
    EXPECT_EQ(GetPortTextFont(GetWindowPort(fWindow)), GetAppFont());
    EXPECT_GT(GetPortTextSize(GetWindowPort(fWindow)), 0);
}
