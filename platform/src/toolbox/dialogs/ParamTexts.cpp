/*
 * Holds four parameter strings, set through ParamText, and replaces ^0 to ^3 in item text with
 * them.
 */
#include "toolbox/dialogs/ParamTexts.h"

#include "platform/Dialogs.h"

#include "toolbox/menus/MenuRecord.h"

#include <array>

namespace toolbox {

namespace {

std::array<QByteArray, 4>& Texts()
{
    static std::array<QByteArray, 4> texts;
    return texts;
}

} // namespace

QByteArray WithParamTexts(const QByteArray& text)
{
    QByteArray result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a caret followed by a digit 0 to 3 is replaced, so a trailing caret or "^4" is
        // copied as it is. With text 0 set to "Doc", "Save ^0?" becomes "Save Doc?"; inserted text
        // is not scanned again.
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3') {
            result += Texts()[size_t(text[i + 1] - '0')];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void SetParamText(int index, const QByteArray& text)
{
    // The index must be 0 to 3; ParamText passes only those.
    Texts()[size_t(index)] = text;
}

} // namespace toolbox

void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
    ConstStr255Param param3)
{
    const ConstStr255Param params[] = {param0, param1, param2, param3};
    // A null parameter leaves that slot's previous text in place.
    for (int i = 0; i < 4; ++i)
        if (params[i])
            toolbox::SetParamText(i, toolbox::PascalBytes(params[i]));
}
