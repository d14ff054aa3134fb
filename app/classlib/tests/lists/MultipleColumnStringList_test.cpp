// Lists of several columns on a real window: the columns share the view's width, and the grid
// lines are drawn (read back from the window's pixels) between the visible columns and rows.
#include "ListWindowFixture.h"

#include "lists/TMultipleColumnStringList.h"

#include <QColor>
#include <QImage>

using namespace classlibtest;

namespace {

class MultipleColumnListTest : public ListWindowTest<TMultipleColumnStringList> {
protected:
    // Rows of three columns: "a0", "b0", "c0" ...
    void Fill(int rows)
    {
        fList->SetColumnCount(3);
        for (int row = 0; row < rows; ++row) {
            Str255 text;
            SetText(text, "a" + std::to_string(row));
            fList->AppendString(text);
            for (SInt16 column = 1; column < 3; ++column) {
                SetText(text, std::string(1, char('a' + column)) + std::to_string(row));
                fList->SetCellText(text, column, SInt16(row));
            }
        }
    }
    QColor Pixel(int h, int v) { return toolbox::testing::WindowImage(fWindow->fWindowRef).pixelColor(h, v); }
    // A line pixel: a mid gray, where the background and the text are white and black.
    bool IsLine(int h, int v)
    {
        const QColor c = Pixel(h, v);
        return std::abs(c.red() - c.green()) < 12 && std::abs(c.green() - c.blue()) < 12
            && c.red() > 40 && c.red() < 215;
    }
    // The first pixel column after column c (from 1), and the first pixel row after visible row r.
    int VerticalLine(int c) { return fList->fViewRect.left + c * fList->fCellSize.h - 1; }
    int HorizontalLine(int r) { return fList->fViewRect.top + r * fRowHeight - 1; }
    // A point of a line away from the cells' text, which starts at their left edge.
    int MiddleOfRow(int r) { return fList->fViewRect.top + r * fRowHeight + fRowHeight / 2; }
    int RightOfText(int c) { return fList->fViewRect.left + c * fList->fCellSize.h + fList->fCellSize.h - 8; }
};

TEST_F(MultipleColumnListTest, SetColumnCountSharesTheViewWidth)
{
    struct Case {
        SInt16 n, columns, width;
    } cases[] = {{1, 1, 191}, {3, 3, 63}, {4, 4, 47}};
    for (const Case& c : cases) {
        fList->DeleteColumns(SInt16(fList->ColumnCount() - 1), 1);
        ASSERT_EQ(fList->ColumnCount(), 1);
        fList->SetColumnCount(c.n);
        EXPECT_EQ(fList->ColumnCount(), c.columns) << c.n;
        EXPECT_EQ(fList->fCellSize.h, c.width) << c.n;
        EXPECT_EQ(fList->fCellSize.v, fRowHeight) << c.n;
        Point size{};
        GetListCellSize(fList->fListHandle, &size);
        EXPECT_EQ(size.h, c.width) << c.n;
    }
}

TEST_F(MultipleColumnListTest, TheGridFollowsItsFlagsAndStopsAtTheLastCell)
{
    Fill(3);   // three of the five visible rows hold cells
    struct Case {
        bool horizontal, vertical;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        fList->fHorizontalLines = c.horizontal;
        fList->fVerticalLines = c.vertical;
        fList->Draw();
        for (int column : {1, 2})
            EXPECT_EQ(IsLine(VerticalLine(column), MiddleOfRow(1)), c.vertical) << column;
        for (int row : {1, 2})
            EXPECT_EQ(IsLine(RightOfText(0), HorizontalLine(row)), c.horizontal) << row;
        // Nothing below the last row, nor a line under it.
        EXPECT_FALSE(IsLine(VerticalLine(1), MiddleOfRow(3)));
        EXPECT_FALSE(IsLine(RightOfText(0), HorizontalLine(3)));
        // The cells themselves are not painted over.
        EXPECT_FALSE(IsLine(VerticalLine(1) - 3, MiddleOfRow(1)));
        EXPECT_FALSE(IsLine(RightOfText(0), HorizontalLine(1) - 3));
    }
}

TEST_F(MultipleColumnListTest, ScrollingDrawsTheGridOfTheRowsBroughtIntoView)
{
    Fill(12);
    fList->Draw();
    fList->Scroll(0, 3);
    ASSERT_EQ((*fList->fListHandle)->visible.top, 3);
    // The last rows were drawn afresh by the scroll: their lines are there.
    for (int row = 1; row < kVisibleRows; ++row)
        EXPECT_TRUE(IsLine(RightOfText(1), HorizontalLine(row))) << row;
    EXPECT_TRUE(IsLine(VerticalLine(2), MiddleOfRow(kVisibleRows - 1)));
}

} // namespace
