// The toolbox's item specification as BWFile fills it: volume reference, parent directory id and
// a short name of at most 63 bytes behind a length byte. The layout is the toolbox's own, so a
// program passes its FSSpec straight to BWFile.
#pragma once

#include <cstdint>

struct FSSpec {
    std::int16_t vRefNum;
    std::int32_t parID;
    unsigned char name[64];
};
