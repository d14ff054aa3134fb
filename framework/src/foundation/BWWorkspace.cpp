/*
 * Opens an http or https address with the desktop's default handler after checking it with
 * BWURLLoader::URLWithString. If a test hook is installed, it receives the URL instead and its
 * answer is returned.
 */
#include "BWClasses/BWWorkspace.h"

#include "BWClasses/BWURLLoader.h"

#include <QDesktopServices>

namespace {

BWWorkspace::Hook& TestHook()
{
    static BWWorkspace::Hook hook;
    return hook;
}

} // namespace

bool BWWorkspace::openURL(const QString& address)
{
    QUrl url = BWURLLoader::URLWithString(address);
    if (!url.isValid())
        return false;
    if (TestHook())
        return TestHook()(url);
    return QDesktopServices::openUrl(url);
}

void BWWorkspace::setTestHook(Hook hook)
{
    TestHook() = std::move(hook);
}
