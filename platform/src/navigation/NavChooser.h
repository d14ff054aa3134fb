// One file, folder or volume dialog: what it shows, how it asks (the test hook or a real Qt
// dialog) and which answers it accepts.
#pragma once

#include "NavItems.h"

#include "platform/NavigationTesting.h"

#include <QFileDialog>
#include <QStringList>

namespace navigation {

class NavChooser {
public:
    using Kind = toolbox::testing::NavDialogKind;

    NavChooser(Kind kind, const NavDialogOptions* options, const AEDesc* defaultLocation);

    void SetCheck(const ItemCheck& check) { fCheck = check; }
    // The caller's event routine, told of update events while the dialog is up.
    void SetEventRoutine(NavEventUPP routine, void* callBackUD)
    {
        fEventRoutine = routine;
        fCallBackUD = callBackUD;
    }
    // Shows the dialog and fills the reply: noErr with validRecord false when cancelled.
    OSErr Run(NavReplyRecord* reply);

private:
    QStringList Ask() const;
    QStringList AskWithDialog() const;
    bool Acceptable(const QString& path) const;
    QString VolumeRootOf(const QString& path) const;

    Kind fKind;
    QString fTitle;
    QString fMessage;
    QString fActionLabel;
    QString fCancelLabel;
    QString fStartFolder;
    QString fSelectedName;
    bool fMultiple = false;
    bool fShowHidden = false;
    ItemCheck fCheck;
    NavEventUPP fEventRoutine = nullptr;
    void* fCallBackUD = nullptr;
};

} // namespace navigation
