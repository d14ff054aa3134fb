/*
 * Finds the help book folder for the application bundle and opens its pages in the desktop's
 * browser as file URLs. AHRegisterHelpBook stores the first candidate folder containing index.html
 * in gHelpFolder. AHGotoPage and RegisteredHelpFolder read that folder, so registration must
 * succeed before any page opens.
 */
#include "platform/Help.h"

#include "platform/Errors.h"
#include "platform/Files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString gHelpFolder;

} // namespace

OSStatus AHRegisterHelpBook(const FSRef* appBundleRef)
{
    if (!appBundleRef)
        return paramErr;
    UInt8 path[4096];
    if (OSStatus err = FSRefMakePath(appBundleRef, path, sizeof path))
        return err;
    const QDir folder(QString::fromUtf8(reinterpret_cast<const char*>(path)));
    // Tried in order, relative to the bundle path; each is cleaned, so "../share" climbs out of
    // the bundle folder.
    for (const char* candidate : {"help", "../share/mirrorlane/help", "../share/doc/mirrorlane/help"}) {
        const QString book = QDir::cleanPath(folder.filePath(QString::fromLatin1(candidate)));
        if (QFileInfo(book + QStringLiteral("/index.html")).isFile()) {
            gHelpFolder = book;
            return noErr;
        }
    }
    return fnfErr;
}

OSStatus AHGotoPage(ConstStr255Param, ConstStr255Param path, ConstStr255Param anchor)
{
    if (gHelpFolder.isEmpty())
        return fnfErr;
    // Pascal strings, whose first byte is the length; a null or empty path opens index.html.
    QString page = path && path[0]
        ? QString::fromUtf8(reinterpret_cast<const char*>(path + 1), path[0])
        : QStringLiteral("index.html");
    // A page of the book only: no way out of its folder.
    const QString file = QDir::cleanPath(gHelpFolder + QLatin1Char('/') + page);
    // cleanPath has already folded any "..", so a page such as "../x" loses the folder prefix and
    // is refused.
    if (!file.startsWith(gHelpFolder + QLatin1Char('/')) || !QFileInfo(file).isFile())
        return fnfErr;
    QUrl url = QUrl::fromLocalFile(file);
    // The anchor becomes the URL fragment; a null or empty anchor adds none.
    if (anchor && anchor[0])
        url.setFragment(QString::fromUtf8(reinterpret_cast<const char*>(anchor + 1), anchor[0]));
    return QDesktopServices::openUrl(url) ? noErr : fnfErr;
}

namespace platform {

std::string RegisteredHelpFolder()
{
    return gHelpFolder.toStdString();
}

} // namespace platform
