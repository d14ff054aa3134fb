/*
 * Answers the bundle questions from QCoreApplication and QGuiApplication settings, so every result
 * depends on what the application set first.
 */
#include "MainBundle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>

namespace MainBundle {

QString Identifier()
{
    QString id = QGuiApplication::desktopFileName();
    // chop(8) removes exactly the eight characters of the .desktop suffix.
    if (id.endsWith(u".desktop"))
        id.chop(8);
    if (!id.isEmpty())
        return id;
    QStringList parts = QCoreApplication::organizationDomain().split(u'.', Qt::SkipEmptyParts);
    // Example: domain example.org and application name Graph give org.example.Graph.
    std::reverse(parts.begin(), parts.end());
    parts.append(QCoreApplication::applicationName());
    return parts.join(u'.');
}

QString Name()
{
    return QCoreApplication::applicationName();
}

QString ShortVersion()
{
    return QCoreApplication::applicationVersion();
}

QString Path()
{
    return QCoreApplication::applicationFilePath();
}

} // namespace MainBundle
