/*
 * Provides a minimal launch-URL service. An instance only records its signature. ICLaunchURL takes
 * the selected slice of a text buffer, parses it strictly, and passes only http or https addresses
 * that have a host to the desktop.
 */
#include "platform/InternetConfig.h"

#include "platform/Errors.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcInternetConfig, "mirrorlane.platform.internetconfig")

} // namespace

struct OpaqueICInstance {
    OSType signature;
};

ICError ICStart(ICInstance* instance, OSType signature)
{
    if (!instance)
        return paramErr;
    *instance = new OpaqueICInstance{signature};
    return noErr;
}

ICError ICStop(ICInstance instance)
{
    if (!instance)
        return paramErr;
    delete instance;
    return noErr;
}

ICError ICLaunchURL(ICInstance instance, ConstStr255Param, const void* data, long length,
    long* selStart, long* selEnd)
{
    if (!instance || !data || length < 0)
        return paramErr;
    long start = selStart ? *selStart : 0;
    // A missing selection pointer means the start or end of the buffer; example: with length 20,
    // start 5 and end 12, bytes 5 to 11 are parsed.
    long end = selEnd ? *selEnd : length;
    if (start < 0 || end > length || start > end)
        return paramErr;
    const QByteArray text(static_cast<const char*>(data) + start, qsizetype(end - start));
    // Surrounding whitespace of the selection is trimmed before parsing.
    const QUrl url(QString::fromUtf8(text.trimmed()), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Any other scheme, or an address without a host, is refused and logged.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCInfo(lcInternetConfig) << "not an http or https address, not opened";
        return icNoURLErr;
    }
    return QDesktopServices::openUrl(url) ? noErr : icNoURLErr;
}
