// Where the characters of a text field lie: the text broken into lines that fit the field's
// width (at blanks where possible, at character boundaries otherwise, and after every
// return), and the conversions between byte offsets and points. Offsets are byte offsets into
// UTF-8 text and always on character boundaries.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

namespace toolbox {

class TextFieldLayout {
public:
    struct Line {
        size_t fStart;
        size_t fEnd;      // past the line's last character (and before its return)
    };

    void LayOut(const std::string& text, const QFont& font, int width);
    const std::vector<Line>& Lines() const { return fLines; }
    int LineHeight() const { return fLineHeight; }
    int Ascent() const { return fAscent; }
    // The line that holds the offset (the last line for the end of the text).
    size_t LineOf(size_t offset) const;
    // The x of the offset within its line, from the line's left end.
    int XOf(size_t offset) const;
    // The boundary nearest to a point (relative to the text's top-left corner).
    size_t OffsetAt(QPoint point) const;
    // The same x on the line above or below (the offset itself when there is none).
    size_t OffsetOnLine(size_t offset, int lineDelta) const;
    int WidthOf(size_t from, size_t to) const;

private:
    std::string fText;
    QFont fFont;
    std::vector<Line> fLines;
    int fLineHeight = 16;
    int fAscent = 12;
};

} // namespace toolbox
