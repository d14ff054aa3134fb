// Opens addresses with the desktop's handler (QDesktopServices). Only http and https addresses
// are ever handed on: an address from outside must not be able to start a program or open a
// local file.
#pragma once

#include "BWClasses/BWExport.h"

#include <QString>
#include <QUrl>

#include <functional>

class BW_EXPORT BWWorkspace {
public:
    using Hook = std::function<bool(const QUrl&)>;

    // Opens `address`; false when it is not an absolute http or https address with a host, or
    // when the desktop could not open it.
    static bool openURL(const QString& address);
    // While a hook is set, accepted addresses go to the hook instead of the desktop.
    static void setTestHook(Hook hook);
};
