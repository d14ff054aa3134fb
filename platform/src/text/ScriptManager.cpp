#include "platform/ScriptManager.h"

#include "platform/TextUtils.h"

using platform::IsUTF8ContinuationByte;

SInt16 CharacterByteType(Ptr textBuf, SInt16 textOffset, ScriptCode /*script*/)
{
    if (!textBuf || textOffset < 0)
        return smSingleByte;
    const auto* text = reinterpret_cast<const UInt8*>(textBuf);
    const size_t offset = size_t(textOffset);
    if (text[offset] < 0x80)
        return smSingleByte;

    // The character begins at the nearest byte that is not a continuation byte, at most three
    // bytes back; a continuation byte with no such byte in reach stands alone.
    size_t start = offset;
    while (IsUTF8ContinuationByte(text[start])) {
        if (start == 0 || offset - start == 3)
            return smSingleByte;
        --start;
    }
    size_t announced = platform::UTF8AnnouncedLength(text[start]);
    size_t position = offset - start;
    if (announced < 2 || position >= announced
        || !platform::IsUTF8SequencePrefix(text + start, position + 1))
        return smSingleByte;
    if (position == 0)
        return smFirstByte;
    return position + 1 == announced ? smLastByte : smMiddleByte;
}
