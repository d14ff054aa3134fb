// The four texts that replace "^0" to "^3" in static text items and alerts.
#pragma once

#include <QByteArray>

namespace toolbox {

// The text with each "^0" to "^3" replaced; any other "^" stays.
QByteArray WithParamTexts(const QByteArray& text);
void SetParamText(int index, const QByteArray& text);

} // namespace toolbox
