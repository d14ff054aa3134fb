// Apple Help: the help book is HTML help installed with the program. Registering names the
// folder it is in; the book's start page opens in the browser.
#pragma once

#include "platform/FilesTypes.h"
#include "platform/Types.h"

#include <string>

// Registers the help book of the application whose folder is `appBundleRef`: the first of
// <folder>/help, <folder>/../share/mirrorlane/help and <folder>/../share/doc/mirrorlane/help that
// holds an index.html. fnfErr when none does.
OSStatus AHRegisterHelpBook(const FSRef* appBundleRef);
// Opens the registered book's page (the start page for a null or empty path) in the browser.
OSStatus AHGotoPage(ConstStr255Param bookName, ConstStr255Param path, ConstStr255Param anchor);

namespace platform {

// The folder of the registered help book; empty when none is registered.
std::string RegisteredHelpFolder();

} // namespace platform
