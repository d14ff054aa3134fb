// Alias records in Memory Manager handles: decoding a handle's bytes and putting new bytes in.
#pragma once

#include "aliases/AliasData.h"
#include "platform/Aliases.h"

namespace aliases {

class AliasHandles {
public:
    // paramErr for a null or disposed handle or a damaged record.
    static OSErr Read(AliasHandle alias, AliasData* data);
    // A new handle holding the record.
    static OSErr Make(const AliasData& data, AliasHandle* alias);
    // Replaces the handle's contents; *changed tells whether the bytes differ.
    static OSErr Replace(AliasHandle alias, const AliasData& data, bool* changed);
};

} // namespace aliases
