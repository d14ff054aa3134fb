// Conversions between descriptor types that the layer makes when a caller asks for an item,
// parameter or attribute in another type than it was stored with.
#pragma once

#include "platform/AppleEvents.h"

#include <string>

namespace aecoercion {

// Converts data of type `from` to `to` (typeWildCard and an equal type keep it as it is).
// errAECoercionFail when the layer makes no such conversion or the value does not fit.
OSErr Coerce(DescType from, const std::string& data, DescType to, std::string* result);

} // namespace aecoercion
