// What the application menu, the Preferences command and the set commands show, drawn offscreen
// as a person would see it. With MIRRORLANE_WRITE_SCREENSHOTS=1 the pictures replace those of
// the user guide in docs/images; otherwise they go to the build's screenshots folder.
#include "MenuFixture.h"

#include "about/TMirrorlaneAboutWindow.h"
#include "errors/CheckError.h"
#include "platform/AppleEvents.h"
#include "platform/Dialogs.h"
#include "windows/WindowLayering.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace apptest;
using namespace menutest;

namespace {

class Screenshots : public MenuTest {
protected:
    QString PicturePath(const char* name)
    {
        return QString::fromStdString(testsupport::ScreenshotPath(name).string());
    }

    // The next modal dialog is drawn and saved, then answered with `answer`; returns whether a
    // dialog of that resource id came and its picture was saved.
    void SaveNextDialog(SInt16 resourceID, const char* name, DialogItemIndex answer = cancel)
    {
        fSaved = false;
        const QString path = PicturePath(name);
        toolbox::testing::SetModalDialogHook(
            [this, resourceID, path, answer](const toolbox::testing::ModalDialogInfo& info) {
                if (info.resourceID == resourceID && !fSaved) {
                    DrawDialog(info.dialog);
                    fSaved = toolbox::testing::SaveWindowImage(info.window, path);
                }
                return answer;
            });
    }

    bool fSaved = false;
};

void SendSelf(AEEventClass eventClass, AEEventID eventID)
{
    AppleEvent event{};
    AppleEvent reply{};
    AEInitializeDesc(&reply);
    ASSERT_EQ(platform::MakeSelfAppleEvent(eventClass, eventID, &event), noErr);
    EXPECT_EQ(AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr, nullptr),
        noErr);
    AEDisposeDesc(&event);
    AEDisposeDesc(&reply);
}

} // namespace

TEST_F(Screenshots, PreferencesDialog)
{
    SaveNextDialog(128, "preferences-dialog.png");
    SendSelf(kCoreEventClass, kAEShowPreferences);
    EXPECT_TRUE(fSaved);
}

TEST_F(Screenshots, CopyOptionsDialog)
{
    TMirrorlaneWindow* window = SavedSet("Photos");
    ASSERT_NE(window, nullptr);
    window->document->noNewerDestinationWarning = true;
    window->document->copyOlderFiles = true;
    SaveNextDialog(137, "copy-options.png");
    Choose(kSetOptionsMenuId, 8);
    EXPECT_TRUE(fSaved);
}

TEST_F(Screenshots, ErrorAlertOutsideARun)
{
    // A full disk, as a save would meet it: outside a run the code is explained in the alert.
    SaveNextDialog(4008, "error-alert.png", 1);
    CheckError(dskFulErr);
    EXPECT_TRUE(fSaved);
}

TEST_F(Screenshots, AboutWindowWithItsMessageUnderWay)
{
    Choose(kApplicationMenuId, 1);
    auto* about = dynamic_cast<TMirrorlaneAboutWindow*>(FindWindowObject(300));
    ASSERT_NE(about, nullptr);
    // Drawn as its update does it; its animation (one step a tick at idle time) is stepped
    // here: the strip's lines, the icons, then the marker uncovering the first message halfway.
    SetPortWindowPort(about->fWindowRef);
    about->Draw();
    auto underWay = [about] {
        return about->messageIndex == 2 && about->movingRight
            && about->markerX > (about->stripRect.left + about->stripRect.right) / 2;
    };
    for (int step = 0; step < 2000 && !underWay(); ++step)
        about->AnimationStep();
    EXPECT_EQ(about->messageIndex, 2);
    EXPECT_TRUE(toolbox::testing::SaveWindowImage(about->fWindowRef, PicturePath("about-window.png")));
    about->Free();
}

TEST_F(Screenshots, ReportWindowShowingTheActivityLog)
{
    TMirrorlaneWindow* window = SavedSet("Documents");
    ASSERT_NE(window, nullptr);
    window->RunSet();
    ASSERT_TRUE(fs::exists(fDestination / "notes.txt"));
    SetReportWindowTestHook(nullptr);
    Choose(kFileMenuId, 10);
    QWidget* report = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "MLReport" && widget->isVisible())
            report = widget;
    ASSERT_NE(report, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(report->grab().save(PicturePath("report-window.png")));
    report->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
