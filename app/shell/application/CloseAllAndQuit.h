// Closing every backup set and quitting: used by the Quit Application event, the after-run
// actions and the delayed quit.
#pragma once

#include "platform/Types.h"

// Does nothing while a run is in progress or opened sets are being run (false). Otherwise
// closes the front backup-set window again and again, each time after the save question in its
// quitting form; a Cancel stops there and the application keeps running (true: the request was
// answered). With no window left, quits.
Boolean CloseAllAndQuit();
