/*
 * Converts the raw bytes of an Apple event item from one descriptor type to another. Coerce is the
 * single entry point. Wildcard and same-type requests keep the bytes, 16- and 32-bit integers
 * convert both ways with a range check, and the two text types pass through unchanged. FSSpec and
 * FSRef convert through the Files calls, and every other pair fails. Values are copied as struct
 * bytes in host order, and data whose size is not exactly that of its type is reported as corrupt.
 */
#include "system/AECoercion.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <cstring>

namespace aecoercion {

namespace {

template <typename T>
bool Read(const std::string& data, T* value)
{
    if (data.size() != sizeof(T))
        return false;
    std::memcpy(value, data.data(), sizeof(T));
    return true;
}

template <typename T>
std::string Bytes(const T& value)
{
    return std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}

bool IsText(DescType type)
{
    return type == typeChar || type == typeUTF8Text;
}

OSErr CoerceInteger(DescType from, const std::string& data, DescType to, std::string* result)
{
    SInt32 value = 0;
    if (from == typeSInt16) {
        SInt16 small;
        if (!Read(data, &small))
            return errAECorruptData;
        value = small;
    } else if (!Read(data, &value)) {
        return errAECorruptData;
    }
    if (to == typeSInt32) {
        *result = Bytes(value);
        return noErr;
    }
    // A value that does not fit in 16 bits fails: 40000 does, while -32768 and 32767 convert.
    if (value < -32768 || value > 32767)
        return errAECoercionFail;
    *result = Bytes(SInt16(value));
    return noErr;
}

OSErr CoerceFile(DescType from, const std::string& data, std::string* result)
{
    if (from == typeFSS) {
        FSSpec spec;
        FSRef ref;
        if (!Read(data, &spec))
            return errAECorruptData;
        if (FSpMakeFSRef(&spec, &ref) != noErr)
            return errAECoercionFail;
        *result = Bytes(ref);
        return noErr;
    }
    FSRef ref;
    FSSpec spec;
    if (!Read(data, &ref))
        return errAECorruptData;
    if (FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr) != noErr)
        return errAECoercionFail;
    *result = Bytes(spec);
    return noErr;
}

} // namespace

OSErr Coerce(DescType from, const std::string& data, DescType to, std::string* result)
{
    if (to == typeWildCard || to == from) {
        *result = data;
        return noErr;
    }
    bool integers = (from == typeSInt16 || from == typeSInt32)
        && (to == typeSInt16 || to == typeSInt32);
    if (integers)
        return CoerceInteger(from, data, to, result);
    // Text bytes are copied as they are, with no re-encoding between the two text types.
    if (IsText(from) && IsText(to)) {
        *result = data;
        return noErr;
    }
    bool files = (from == typeFSS && to == typeFSRef) || (from == typeFSRef && to == typeFSS);
    if (files)
        return CoerceFile(from, data, result);
    return errAECoercionFail;
}

} // namespace aecoercion
