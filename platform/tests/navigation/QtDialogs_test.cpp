// The real Qt dialogs, shown offscreen and driven as a person would: choosing, being refused an
// item of the wrong type, cancelling, and answering the save-changes question.
#include "NavFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>

using namespace navtest;

namespace {

// Runs `drive` on the modal dialog once it is up: a timer looks for it until `drive` has
// handled it, so the test does not depend on how long the dialog takes to open.
void WhenModal(std::function<bool(QWidget*)> drive)
{
    // The timer has no parent and deletes itself once drive reports success. It polls every 5 ms.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, drive]() {
        // WhenModal is called before the blocking Navigation call. The timeout then fires inside
        // the dialog's own modal event loop, where the dialog is the active modal widget.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopping before drive runs means the timer cannot re-enter while drive spins a nested
        // loop, for example during accept.
        timer->stop();
        // A false result means the modal widget was not the kind drive expected, so polling
        // resumes for the next one.
        if (drive(modal))
            timer->deleteLater();
        else
            timer->start();
    });
    timer->start();
}

TEST_F(NavTest, RealOpenDialogReturnsTheFilePicked)
{
    QString file = TypedFile("Picked", FOUR_CHAR("TEXT"));
    AEDesc location = Location(Path(""));
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        // The test requires the widget-based dialog. Only that one is a QFileDialog widget that
        // can be selected in and accepted offscreen.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dialog->selectFile(file);
        // QFileDialog's accept is protected. Calling it through QDialog still reaches
        // QFileDialog's override, so the dialog runs the same checks as a click on its accept
        // button.
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
    ASSERT_EQ(NavGetFile(&location, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(Name(specs[0]), "Picked");
    AEDisposeDesc(&location);
}

TEST_F(NavTest, RealOpenDialogStaysOpenOnAFileOfTheWrongType)
{
    QString wrong = TypedFile("Wrong", FOUR_CHAR("BINA"));
    // Only TEXT is allowed, so the BINA file must be refused.
    NavTypeListHandle list = TypeList({FOUR_CHAR("TEXT")});
    bool stayedOpen = false;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        dialog->selectFile(wrong);
        static_cast<QDialog*>(dialog)->accept();
        // This is read straight after accept and before reject. A refused file leaves the dialog
        // visible and not Accepted.
        stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        // Rejecting closes the dialog as a cancel. NavChooseFile still returns noErr, but with an
        // invalid reply.
        dialog->reject();
        return true;
    });
    ASSERT_EQ(NavChooseFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, list, nullptr), noErr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(fReply.validRecord);
    DisposeHandle(reinterpret_cast<Handle>(list));
}

TEST_F(NavTest, RealSaveDialogProposesTheNameAndSaves)
{
    Folder("Target");
    AEDesc location = Location(Path("Target"));
    platform::PascalFromQString("Proposed", fOptions.savedFileName);
    QString proposed;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return false;
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // value(0) gives an empty string rather than failing if no file is selected.
        proposed = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        static_cast<QDialog*>(dialog)->accept();
        return true;
    });
    ASSERT_EQ(NavPutFile(&location, &fReply, &fOptions, nullptr, 0, 0, nullptr), noErr);
    EXPECT_EQ(proposed, "Proposed");
    ASSERT_TRUE(fReply.validRecord);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(Name(specs[0]), "Proposed");
    // The item specification lies in the start folder.
    EXPECT_EQ(FSpCreate(&specs[0], FOUR_CHAR("MrLn"), FOUR_CHAR("TEXT"), 0), noErr);
    EXPECT_TRUE(QFileInfo::exists(Path("Target/Proposed")));
    AEDisposeDesc(&location);
}

TEST_F(NavTest, RealSaveChangesQuestionHasItsThreeButtons)
{
    platform::PascalFromQString("Job", fOptions.savedFileName);
    // One question is asked per label. The middle label uses a typographic apostrophe, so it must
    // match the button text exactly.
    for (auto [label, expected] : {std::pair{"Save", kNavAskSaveChangesSave},
             std::pair{"Don\u2019t Save", kNavAskSaveChangesDontSave},
             std::pair{"Cancel", kNavAskSaveChangesCancel}}) {
        QStringList labels;
        // The label literal holds a non-ASCII character encoded as UTF-8, so it is decoded with
        // fromUtf8.
        QString wanted = QString::fromUtf8(label);
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            QAbstractButton* target = nullptr;
            for (QAbstractButton* button : box->buttons()) {
                labels << button->text();
                if (button->text() == wanted)
                    target = button;
            }
            if (target)
                target->click();
            else
                box->reject();
            return true;
        });
        NavAskSaveChangesResult result = 0;
        ASSERT_EQ(NavAskSaveChanges(&fOptions, kNavSaveChangesClosingDocument, &result, nullptr, nullptr), noErr);
        EXPECT_EQ(result, expected) << label;
        EXPECT_EQ(labels.size(), 3);
    }
}

} // namespace
