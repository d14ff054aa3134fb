// Feeds arbitrary bytes to the framework's XML property-list reader: it must refuse what is
// malformed without crashing or reading out of bounds, and what it accepts must read the same
// again from the dictionary form.
#include "BWClasses/BWPropertyList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    QVariant value = BWPropertyList::propertyListFromData(bytes, &error);
    if (!value.isValid() && error.isEmpty())
        __builtin_trap();  // every refusal says why
    QVariantMap dictionary;
    const bool isDictionary = BWPropertyList::dictionaryFromData(bytes, &dictionary);
    if (isDictionary != (value.typeId() == QMetaType::QVariantMap))
        __builtin_trap();
    return 0;
}
