// Line breaking for drawing text in a box: where a line of UTF-8 text must end so that it fits a
// width. Widths come from a measuring function: the one installed with SetTextWidthMeasure
// (QuickDraw installs one that measures in the current port's font), by default the
// application's font. Breaks fall where Unicode line breaking allows them (after spaces,
// hyphens, between ideographs), after a carriage return, and never inside a character.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string_view>

using Fixed = SInt32;   // 16.16 fixed point

enum StyledLineBreakCode : SInt8 {
    smBreakWord = 0,       // the line ends at a word break (or after a carriage return)
    smBreakChar = 1,       // no word fits: the line ends between characters
    smBreakOverflow = 2,   // the whole run fits: the line goes on with the next run
};

// The width in pixels of `length` bytes of UTF-8 text.
using TextWidthMeasure = std::function<double(const char* text, size_t length)>;

// Installs the measure StyledLineBreak uses and returns the previous one; an empty function
// puts back the default measure.
TextWidthMeasure SetTextWidthMeasure(TextWidthMeasure measure);

// Finds where the line that holds the run [textStart, textEnd) of the text ends.
// *textWidth is the width (16.16) left on the line when the run starts; a run that fits
// whole returns smBreakOverflow with *textOffset = textEnd and *textWidth decreased by the run's
// width. Otherwise *textOffset is the offset where the next line begins: after the last word
// (and its trailing blanks) that fits, or, when none fits and *textOffset was nonzero on entry
// (the run is the first on its line), after as many characters as fit, at least one
// (smBreakChar); when none fits and the run is not the first, textStart (the line ends before
// the run). Trailing blanks never count against the width. Offsets outside the text are kept
// to it; flags are reserved.
StyledLineBreakCode StyledLineBreak(Ptr textPtr, SInt32 textLen, SInt32 textStart,
    SInt32 textEnd, SInt32 flags, Fixed* textWidth, SInt32* textOffset);

// The length of the text without its trailing blanks (spaces, tabs, carriage returns and line
// feeds).
long VisibleLength(Ptr textPtr, long textLength);

namespace platform {

struct LineBreak {
    StyledLineBreakCode code;
    size_t offset;           // where the next line begins (the run's end for smBreakOverflow)
    double remainingWidth;   // for smBreakOverflow: the width left after the run
};

// The same with an explicit measure, on a text of any length.
LineBreak FindLineBreak(std::string_view text, size_t start, size_t end, double width,
    bool firstRunOnLine, const TextWidthMeasure& measure);

// The width of the text through the installed measure.
double MeasureTextWidth(std::string_view text);

} // namespace platform
