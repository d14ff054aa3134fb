/*
 * Holds the installed run environment and falls back to a static default object, so RunEnvironment
 * never dereferences null.
 */
#include "run/TRunEnvironment.h"

namespace {

TRunEnvironment gDefaultEnvironment;
TRunEnvironment* gEnvironment = &gDefaultEnvironment;

} // namespace

TRunEnvironment& RunEnvironment()
{
    return *gEnvironment;
}

void SetRunEnvironment(TRunEnvironment* environment)
{
    gEnvironment = environment ? environment : &gDefaultEnvironment;
}
