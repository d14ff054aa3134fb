// What the framework knows of the program that loaded it, as the desktop's bundle notions:
// identifier, name, short version and path.
#pragma once

#include <QString>

namespace MainBundle {

// The reverse-DNS application id (QGuiApplication::desktopFileName()); without one, the
// organisation domain reversed followed by the application name.
QString Identifier();
QString Name();
QString ShortVersion();
QString Path();

} // namespace MainBundle
