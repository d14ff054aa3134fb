// Line breaking for text drawn in a box: a line ends after the last blank that lets it fit,
// within a word only when the word alone is too wide, and always after a carriage return.
// Blanks at the end of a line may hang past the width.
#include "platform/QuickDrawText.h"

#include <algorithm>

namespace {

int CharLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

StyledLineBreakCode StyledLineBreak(const void* textPtr, SInt32 textLen, SInt32 textStart,
    SInt32 textEnd, SInt32, Fixed* textWidth, SInt32* textOffset)
{
    if (!textPtr || !textWidth || !textOffset)
        return smBreakOverflow;
    const char* text = static_cast<const char*>(textPtr);
    textEnd = std::min(textEnd, textLen);
    const bool firstRun = *textOffset != 0;
    const int available = *textWidth >> 16;
    SInt32 breakAt = -1;   // start of the word after the last blank
    bool inBlanks = false;
    for (SInt32 pos = textStart; pos < textEnd;) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        const SInt32 next = std::min(textEnd, pos + CharLength(c));
        if (c == '\r') {
            *textOffset = next;
            return smBreakWord;
        }
        if (c == ' ' || c == '\t') {
            inBlanks = true;
            pos = next;
            continue;
        }
        if (inBlanks) {
            breakAt = pos;
            inBlanks = false;
        }
        const int width = TextWidth(text, SInt16(textStart), SInt16(next - textStart));
        if (width > available) {
            if (breakAt > textStart) {
                *textOffset = breakAt;
                return smBreakWord;
            }
            // One word wider than the line: break inside it, keeping at least one character
            // on the first run of a line.
            *textOffset = (pos == textStart && firstRun) ? next : pos;
            return smBreakChar;
        }
        pos = next;
    }
    const int used = TextWidth(text, SInt16(textStart), SInt16(textEnd - textStart));
    *textWidth -= Fixed(used) << 16;
    *textOffset = textEnd;
    return smBreakOverflow;
}
