// The mirrorlane program: starts Qt and the toolbox, opens the application's resource file that
// is installed beside the program, and shows the application's window.
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// The text of a Pascal string resource, or `fallback` when it is missing.
QString StringResource(ResType type, SInt16 id, const QString& fallback)
{
    Handle h = GetResource(type, id);
    if (!h || GetHandleSize(h) < 1)
        return fallback;
    auto* bytes = reinterpret_cast<const unsigned char*>(*h);
    int length = std::min<int>(bytes[0], int(GetHandleSize(h)) - 1);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes + 1), length);
}

// The short version string of 'vers' 1: after six bytes of numbers and region comes a Pascal
// string.
QString ShortVersion()
{
    Handle h = GetResource(FOUR_CHAR("vers"), 1);
    if (!h || GetHandleSize(h) < 7)
        return QStringLiteral("?.?");
    auto* bytes = reinterpret_cast<const unsigned char*>(*h);
    int length = std::min<int>(bytes[6], int(GetHandleSize(h)) - 7);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes + 7), length);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("org.mirrorlane.Mirrorlane"));

    std::string resources = (QCoreApplication::applicationDirPath() + "/mirrorlane.rsrc").toStdString();
    if (InitResources(resources.c_str()) < 0) {
        std::fprintf(stderr, "mirrorlane: cannot open its resource file %s (error %d)\n",
            resources.c_str(), int(ResError()));
        return 1;
    }
    QString name = StringResource(FOUR_CHAR("STR "), 4000, QStringLiteral("Mirrorlane"));
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(ShortVersion());

    QWidget window;
    window.setWindowTitle(name);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("%1 %2").arg(name, ShortVersion())));
    window.show();
    return app.exec();
}
