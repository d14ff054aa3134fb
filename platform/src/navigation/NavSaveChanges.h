// The save-changes question: Save, Don't Save or Cancel for one document, asked with a Qt
// message box (or answered by the test hook).
#pragma once

#include "platform/Navigation.h"

#include <QString>

namespace navigation {

class NavSaveChanges {
public:
    NavSaveChanges(const NavDialogOptions* options, NavAskSaveChangesAction action);

    // The caller's event routine, told of update events while the question is up.
    void SetEventRoutine(NavEventUPP routine, void* callBackUD)
    {
        fEventRoutine = routine;
        fCallBackUD = callBackUD;
    }
    QString Question() const;
    NavAskSaveChangesResult Ask() const;

private:
    NavAskSaveChangesResult AskWithMessageBox() const;

    QString fClientName;
    QString fDocumentName;
    NavAskSaveChangesAction fAction;
    NavEventUPP fEventRoutine = nullptr;
    void* fCallBackUD = nullptr;
};

} // namespace navigation
