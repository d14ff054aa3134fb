/*
 * Storage for the process-wide lifecycle flags; every one starts cleared.
 */
#include "application/LifecycleState.h"

Boolean openingDocuments = false;
SInt16 quitCountdown = 0;
FSSpec gDefaultSet{};
Boolean gHaveDefaultSet = false;
