/*
 * Defines gNavigationServices, the shared instance pointer, starting null.
 */
#include "navigation/TNavigationServices.h"

TNavigationServices* gNavigationServices = nullptr;
