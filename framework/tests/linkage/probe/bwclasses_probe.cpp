// Prints the file of the BWClasses library that the dynamic loader gave this program, after
// checking that the exported checker is reachable by name.
#include "BWClasses/BWVersion.h"

#include <dlfcn.h>

#include <cstdio>

int main()
{
    BWVersion* checker = BWVersion::bwVersion();
    void* byName = dlsym(RTLD_DEFAULT, "sharedBWVersion");
    if (!checker || byName != static_cast<void*>(&sharedBWVersion) || sharedBWVersion != checker) {
        std::fprintf(stderr, "sharedBWVersion is not reachable\n");
        return 1;
    }
    Dl_info info {};
    if (!dladdr(static_cast<void*>(&sharedBWVersion), &info) || !info.dli_fname) {
        std::fprintf(stderr, "no library holds sharedBWVersion\n");
        return 1;
    }
    std::printf("%s\n", info.dli_fname);
    return 0;
}
