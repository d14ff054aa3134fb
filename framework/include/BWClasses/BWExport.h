// The export macro of the BWClasses framework. The library is built with hidden visibility, so
// only what is marked with BW_EXPORT is visible to programs that load it.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define BW_EXPORT __attribute__((visibility("default")))
#else
#define BW_EXPORT
#endif
