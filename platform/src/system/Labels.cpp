#include "platform/Labels.h"

#include "platform/Errors.h"
#include "platform/Resources.h"

namespace {

// The colours of the desktop's tags, in the order the label bits number them.
constexpr RGBColor kLabelColors[] = {
    {0x0000, 0x0000, 0x0000},   // no label
    {0x8E8E, 0x8E8E, 0x9393},   // gray
    {0x4C4C, 0xBBBB, 0x5353},   // green
    {0xA5A5, 0x5F5F, 0xCDCD},   // purple
    {0x3D3D, 0x8A8A, 0xF0F0},   // blue
    {0xF7F7, 0xCCCC, 0x3838},   // yellow
    {0xEDED, 0x4B4B, 0x4F4F},   // red
    {0xF3F3, 0x9A9A, 0x3535},   // orange
};

} // namespace

OSErr GetLabel(SInt16 labelNumber, RGBColor* labelColor, Str255 labelString)
{
    if (labelNumber < kFirstFinderLabel || labelNumber > kLastFinderLabel)
        return paramErr;
    if (labelColor)
        *labelColor = kLabelColors[labelNumber];
    if (labelString)
        GetIndString(labelString, kLabelNamesStringsId, SInt16(labelNumber + 1));
    return noErr;
}
