// The mirrorlane program: starts Qt and the toolbox, opens the application's resource file that
// is installed beside the program, hands the launch to a running Mirrorlane when there is one,
// and otherwise runs the application until it quits.
#include "application/TMirrorlaneApplication.h"
#include "platform/Launch.h"
#include "platform/Memory.h"
#include "platform/Processes.h"
#include "platform/Resources.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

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
    QApplication::setApplicationName(StringResource(FOUR_CHAR("STR "), 4000, QStringLiteral("Mirrorlane")));
    QApplication::setApplicationVersion(ShortVersion());
    platform::SetProcessSignature(FOUR_CHAR("MrLk"));

    // A second launch gives its documents to the Mirrorlane that runs already and ends.
    const std::vector<std::string> documents(argv + 1, argv + argc);
    if (platform::StartLaunch(documents) == platform::LaunchOutcome::kHandedOver)
        return 0;
    platform::WatchTerminationRequests();
    platform::WatchAppearanceChanges();

    auto* application = new TMirrorlaneApplication;
    application->Init(0);
    application->Run();
    application->Free();
    return 0;
}
