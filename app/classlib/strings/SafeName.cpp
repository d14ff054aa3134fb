/*
 * Replaces, in place, each byte of a Pascal string that appears in kUnsafe with '_', and leaves
 * the length unchanged.
 */
#include "strings/SafeName.h"

#include <cstring>

void MakeSafeName(StringPtr name)
{
    static constexpr char kUnsafe[] = "\r\"#*+,/:;<=>?[\\]|";
    for (int i = 1; i <= name[0]; ++i) {
        // A zero byte is skipped because strchr would otherwise match the terminator of kUnsafe.
        if (name[i] != 0 && std::strchr(kUnsafe, name[i]))
            name[i] = '_';
    }
}
