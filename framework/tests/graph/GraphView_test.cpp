#include "GraphImage.h"

#include "BWClasses/BWGraphView.h"
#include "BWClasses/BWGraphics.h"
#include "BWClasses/BWGraphicsContext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace graphtest;

namespace {

// The mapping of a fresh 400 x 300 view drawn whole: plot area (50, 40, 340, 250), x 0..30, y 0..25.
int ViewX(int x) { return 50 + int(340.0f * (float(x) / 30.0f)); }
int ViewY(int y) { return 40 + int(250.0f * (float(y) / 25.0f)); }

// A graph that plots the marks it is given after drawing the base.
class MarkedGraph : public BWGraphView {
public:
    MarkedGraph() { resize(400, 300); }
    struct Mark { int type; float x; float y; };
    std::vector<Mark> marks;
    void drawRect(BWRect rect) override
    {
        BWGraphView::drawRect(rect);
        for (const Mark& m : marks)
            plotMark(m.type, m.x, m.y);
    }
};

// Compares the label `text` in the graph with the same text drawn alone with its box's bottom
// left at (x, y); the label must be there, whole, and nothing else in its neighbourhood.
void ExpectLabel(const QImage& graph, const QString& text, double x, double y)
{
    SCOPED_TRACE(text.toStdString());
    QImage alone = TextAlone(graph.size(), text, 10, x, y);
    QSizeF box = TextSize(text, 10);
    QRect area(int(x) - 1, graph.height() - int(y) - int(box.height()) - 1, int(box.width()) + 3,
        int(box.height()) + 2);
    auto expected = InkBounds(alone, area);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(InkBounds(graph, area), expected);
    for (int py = expected->top(); py <= expected->bottom(); ++py)
        for (int px = expected->left(); px <= expected->right(); ++px)
            ASSERT_EQ(graph.pixel(px, py), alone.pixel(px, py)) << px << "," << py;
}

} // namespace

TEST(GraphView, FreshViewOf400By300HasItsPlotAreaAt50And40)
{
    BWGraphView view;
    view.resize(400, 300);
    Render(view);
    BWRect area = view.graphRectangle();
    EXPECT_EQ(area.x, 50);
    EXPECT_EQ(area.y, 40);
    EXPECT_EQ(area.width, 340);
    EXPECT_EQ(area.height, 250);
}

TEST(GraphView, MapsDataPointsAndBack)
{
    BWGraphView view;
    view.setGraphRect({0, 0, 400, 300});
    struct Case { float x, y, vx, vy; } cases[] = {
        {0, 0, 50, 40}, {30, 25, 390, 290}, {5, 5, 106, 90}, {10, 12.5f, 163, 165},
        {25, 1, 333, 50}, {15, 24.9f, 220, 289},
    };
    for (const Case& c : cases) {
        BWPoint p = view.pointForX(c.x, c.y);
        EXPECT_EQ(p.x, c.vx) << c.x;
        EXPECT_EQ(p.y, c.vy) << c.y;
    }
    // The inverse takes the pixel centre back to the data value.
    BWPoint data = view.coordinateForPoint({220.5f, 165.5f});
    EXPECT_FLOAT_EQ(data.x, 15);
    EXPECT_FLOAT_EQ(data.y, 12.5f);
}

TEST(GraphView, NegativePositionsAreCutTowardZeroTwice)
{
    BWGraphView view;
    view.setGraphRect({-60, -40, 70, 60});  // plot area (-10, 0, 10, 10)
    // 10 * 19/30 - 10 = -3.67: cut to -3, plus 0.5 is -2.5, cut again to -2.
    EXPECT_EQ(view.pointForX(19, 0).x, -2);
    EXPECT_EQ(view.pointForX(30, 0).x, 0);
    EXPECT_EQ(view.pointForX(0, 0).x, -9);  // -10 cut, -9.5 cut
}

TEST(GraphView, AxesRunAlongThePlotAreaWithFivePixelTicks)
{
    BWGraphView view;
    view.resize(400, 300);
    QImage image = Render(view);
    for (int x = 50; x <= 390; ++x)
        ASSERT_TRUE(IsInk(image, x, 40)) << x;
    EXPECT_FALSE(IsInk(image, 391, 40));
    for (int y = 40; y <= 290; ++y)
        ASSERT_TRUE(IsInk(image, 50, y)) << y;
    EXPECT_FALSE(IsInk(image, 50, 291));
    EXPECT_FALSE(IsInk(image, 51, 100));

    for (int x = 0; x <= 30; x += 5) {
        const int px = ViewX(x);
        for (int y = 35; y <= 40; ++y)
            EXPECT_TRUE(IsInk(image, px, y)) << "x tick " << x << " at " << y;
        EXPECT_FALSE(IsInk(image, px, 34)) << "x tick " << x;
        EXPECT_FALSE(IsInk(image, px + 1, 37)) << "x tick " << x;
    }
    for (int y = 0; y <= 25; y += 5) {
        const int py = ViewY(y);
        for (int x = 45; x <= 50; ++x)
            EXPECT_TRUE(IsInk(image, x, py)) << "y tick " << y << " at " << x;
        EXPECT_FALSE(IsInk(image, 44, py)) << "y tick " << y;
    }
    // Nothing between the ticks below the axis.
    EXPECT_FALSE(IsInk(image, ViewX(2), 37));
}

TEST(GraphView, LabelsAreCentredUnderAndBesideTheirTicks)
{
    BWGraphView view;
    view.resize(400, 300);
    QImage image = Render(view);
    for (int x = 0; x <= 30; x += 5) {
        const QString text = QString::number(x);
        QSizeF size = TextSize(text, 10);
        ExpectLabel(image, text, ViewX(x) - size.width() / 2, 40 - 5 - (size.height() + 2));
    }
    for (int y = 0; y <= 25; y += 5) {
        const QString text = QString::number(y);
        QSizeF size = TextSize(text, 10);
        ExpectLabel(image, text, 50 - 5 - (size.width() + 2), ViewY(y) - size.height() / 2);
    }
    // No label beyond the last value.
    QSizeF size = TextSize("35", 10);
    EXPECT_FALSE(InkBounds(image, QRect(int(ViewX(30) + 20 - size.width() / 2), 300 - 33, 20, 15)));
}

TEST(GraphView, TitlesSitAtTheirCorners)
{
    BWGraphView view;
    view.resize(400, 300);
    view.setXTitle("Days");
    view.setYTitle("Files copied");
    view.setReferenceTitle("Ref");
    QImage image = Render(view);

    // x title ends at the right edge, on the bottom edge.
    QSizeF x = TextSize("Days", 12);
    auto xInk = InkBounds(image, QRect(int(400 - x.width()) - 1, int(300 - x.height()), int(x.width()) + 1, int(x.height())));
    ASSERT_TRUE(xInk);
    EXPECT_GE(xInk->right(), 400 - 4);
    EXPECT_LE(xInk->left(), int(400 - x.width()) + 2);

    // Reference title at the bottom-left corner, in the smaller font.
    ExpectLabel(image, "Ref", 0, 0);

    // y title reads upwards along the left edge and ends 2 below the top.
    QSizeF y = TextSize("Files copied", 12);
    auto yInk = InkBounds(image, QRect(0, 0, int(y.height()) + 2, int(y.width()) + 4));
    ASSERT_TRUE(yInk);
    EXPECT_GE(yInk->top(), 2);
    EXPECT_LE(yInk->top(), 5);
    EXPECT_LE(yInk->bottom(), int(y.width()) + 2);
    EXPECT_GT(yInk->height(), yInk->width());  // turned: taller than wide
}

TEST(GraphView, MarksHaveTheirFiveShapes)
{
    MarkedGraph graph;
    graph.marks = {{1, 5, 5}, {2, 15, 5}, {3, 25, 5}, {4, 5, 20}, {5, 15, 20}};
    QImage image = Render(graph);

    const int cx = ViewX(5), cy = ViewY(5);  // cross
    EXPECT_TRUE(IsInk(image, cx - 5, cy));
    EXPECT_TRUE(IsInk(image, cx + 5, cy));
    EXPECT_TRUE(IsInk(image, cx, cy + 5));
    EXPECT_FALSE(IsInk(image, cx + 5, cy + 5));
    EXPECT_FALSE(IsInk(image, cx + 6, cy));

    const int xx = ViewX(15);  // X
    EXPECT_TRUE(IsInk(image, xx + 5, cy + 5));
    EXPECT_TRUE(IsInk(image, xx - 5, cy + 5));
    EXPECT_TRUE(IsInk(image, xx, cy));
    EXPECT_FALSE(IsInk(image, xx + 5, cy));

    const int tx = ViewX(25);  // triangle
    EXPECT_TRUE(IsInk(image, tx, cy - 5));      // base
    EXPECT_TRUE(IsInk(image, tx, cy + 5));      // apex
    EXPECT_TRUE(IsInk(image, tx - 5, cy - 5));
    EXPECT_FALSE(IsInk(image, tx - 5, cy + 5));
    EXPECT_FALSE(IsInk(image, tx, cy));

    const int oy = ViewY(20);  // circle
    EXPECT_TRUE(IsInk(image, cx - 5, oy));
    EXPECT_TRUE(IsInk(image, cx, oy + 5));
    EXPECT_FALSE(IsInk(image, cx + 5, oy + 5));
    EXPECT_FALSE(IsInk(image, cx, oy));

    const int sx = ViewX(15);  // square
    EXPECT_TRUE(IsInk(image, sx - 5, oy));
    EXPECT_TRUE(IsInk(image, sx + 5, oy + 5));
    EXPECT_TRUE(IsInk(image, sx, oy - 5));
    EXPECT_FALSE(IsInk(image, sx, oy));
    EXPECT_FALSE(IsInk(image, sx + 6, oy));
}

TEST(GraphView, UnknownMarkTypesDrawACross)
{
    MarkedGraph cross, zero, nine;
    cross.marks = {{1, 12, 12}};
    zero.marks = {{0, 12, 12}};
    nine.marks = {{9, 12, 12}};
    QImage expected = Render(cross);
    EXPECT_EQ(Render(zero), expected);
    EXPECT_EQ(Render(nine), expected);
    MarkedGraph empty;
    EXPECT_NE(expected, Render(empty));  // the mark is really drawn
}

TEST(GraphView, DrawingAfterTheGraphIsClippedToThePlotArea)
{
    MarkedGraph graph;
    graph.marks = {{1, 30, 10}, {1, 10, -2}};
    QImage image = Render(graph);
    const int py = ViewY(10);
    // The clip ends at the plot area's right edge: the right arm of a mark there is cut off.
    EXPECT_TRUE(IsInk(image, 389, py));
    EXPECT_FALSE(IsInk(image, 390, py));
    EXPECT_FALSE(IsInk(image, 393, py));
    // Below, the clip reaches 10 under the plot area (y 30).
    const int px = ViewX(10);  // mark centred at y 20: 15..25, all under 30
    EXPECT_FALSE(IsInk(image, px, 20));
    EXPECT_FALSE(IsInk(image, px - 4, 20));
}

TEST(GraphView, MinorTicksAreGrayAndLeaveBlackBehind)
{
    BWGraphView view;
    view.resize(400, 300);
    view.setMinorXInterval(1);
    view.setMinorYInterval(1);
    QImage image = Render(view);
    const QColor gray = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    EXPECT_EQ(PixelAt(image, ViewX(1), 37).rgb(), gray.rgb());
    EXPECT_EQ(PixelAt(image, 47, ViewY(3)).rgb(), gray.rgb());
    EXPECT_EQ(PixelAt(image, ViewX(5), 37).rgb(), QColor(Qt::black).rgb());  // major over minor
    // The axis titles and labels after them are black again.
    EXPECT_EQ(PixelAt(image, ViewX(0), 38).rgb(), QColor(Qt::black).rgb());

    BWGraphics::setColorRed();
    view.drawMinorXTickMarks();
    EXPECT_EQ(BWGraphicsContext::currentColor(), QColor(Qt::black));
}

TEST(GraphView, NoMinorIntervalDrawsNothingAndKeepsTheColour)
{
    BWGraphView view;
    view.resize(400, 300);
    QImage image = Render(view);
    for (int x = 51; x < 390; ++x) {
        const bool major = x == ViewX(5) || x == ViewX(10) || x == ViewX(15) || x == ViewX(20)
            || x == ViewX(25);
        if (!major) {
            ASSERT_FALSE(IsInk(image, x, 37)) << x;
        }
    }
    BWGraphics::setColorModerateRed();
    const QColor before = BWGraphicsContext::currentColor();
    view.drawMinorXTickMarks();
    view.drawMinorYTickMarks();
    EXPECT_EQ(BWGraphicsContext::currentColor(), before);
}

TEST(GraphView, DegenerateIntervalsAndRangesStillEnd)
{
    struct Case { qint32 major, minor, min, max; } cases[] = {
        {0, 0, 0, 30}, {-5, -1, 0, 30}, {5, 0, 10, 10}, {5, 1, 30, 0}, {1, 0, -2147483647, 2147483647 / 2},
    };
    for (const Case& c : cases) {
        BWGraphView view;
        view.resize(200, 150);
        view.setMajorXInterval(c.major);
        view.setMinorXInterval(c.minor);
        view.setMajorYInterval(c.major);
        view.setMinorYInterval(c.minor);
        view.setMinX(c.min);
        view.setMaxX(c.max);
        Render(view);  // must return
    }
    BWGraphView none;
    none.resize(400, 300);
    none.setMajorXInterval(0);
    QImage image = Render(none);
    EXPECT_FALSE(InkBounds(image, QRect(60, 300 - 33, 340, 20)));  // no x labels at all
}
