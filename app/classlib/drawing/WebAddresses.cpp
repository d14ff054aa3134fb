/*
 * Keeps one Internet Config instance in gInternetConfig. StartInternetConfig makes it once,
 * OpenURL uses it, and StopInternetConfig ends and clears it, so a later start can make a new one.
 * RegisterHelpBook turns the application's directory into an FSRef and registers it with
 * AHRegisterHelpBook.
 */
#include "drawing/WebAddresses.h"

#include "drawing/InfoDialogs.h"
#include "errors/CheckError.h"
#include "files/ApplicationResources.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Help.h"
#include "platform/InternetConfig.h"

#include <QCoreApplication>

namespace {

ICInstance gInternetConfig = nullptr;

} // namespace

void StartInternetConfig(OSType creator)
{
    if (gInternetConfig)
        return;
    if (ICStart(&gInternetConfig, creator) != noErr)
        gInternetConfig = nullptr;
}

void StopInternetConfig()
{
    if (gInternetConfig)
        ICStop(gInternetConfig);
    gInternetConfig = nullptr;
}

Boolean IsInternetConfigRunning()
{
    return gInternetConfig != nullptr;
}

OSStatus OpenURL(ConstStr255Param address)
{
    if (!gInternetConfig)
        return noErr;
    // The selection runs from 0 to the address's length, so the whole address is handed over.
    long start = 0;
    long end = address[0];
    OSStatus result = ICLaunchURL(gInternetConfig, reinterpret_cast<ConstStr255Param>("\0"),
        address + 1, address[0], &start, &end);
    if (result != noErr) {
        Str255 text;
        GetAppIndString(kOpenURLFailedStrings, 1, text);
        ParamText(text, nullptr, nullptr, nullptr);
        ShowMessageDialog();
    }
    return result;
}

void RegisterHelpBook()
{
    const QByteArray folder = QCoreApplication::applicationDirPath().toUtf8();
    FSRef ref;
    OSStatus result = FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.constData()), &ref,
        nullptr);
    // Registration is skipped when the path can't be made into a reference; a failure from either
    // step reaches CheckResult.
    if (result == noErr)
        result = AHRegisterHelpBook(&ref);
    CheckResult(OSErr(result));
}
