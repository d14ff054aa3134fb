// Writing values back as resource source: quoted strings and type literals, and a bounded
// reader of big-endian fields for turning resource bytes into statements.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mlrez {

// "text" with escapes for quotes, backslashes, control bytes and bytes that are not UTF-8.
std::string Quote(const std::string& bytes);
// 'TEXT' when the four bytes are printable, else 0x54455854.
std::string TypeLiteral(ResType type);
std::string Hex32(UInt32 value);

class ByteReader {
public:
    explicit ByteReader(const std::vector<unsigned char>& data) : fData(data) {}
    bool Ok() const { return fOk; }
    bool AtEnd() const { return fAt == fData.size(); }
    size_t Offset() const { return fAt; }
    size_t Remaining() const { return fData.size() - fAt; }
    unsigned U8();
    unsigned U16();
    UInt32 U32();
    SInt16 S16() { return SInt16(U16()); }
    std::string PString();

private:
    const std::vector<unsigned char>& fData;
    size_t fAt = 0;
    bool fOk = true;
};

} // namespace mlrez
