// The save-changes question: Save, Don't Save or Cancel for one document, asked with a Qt
// message box (or answered by the test hook).
#pragma once

#include "platform/Navigation.h"

#include <QString>

namespace navigation {

class NavSaveChanges {
public:
    NavSaveChanges(const NavDialogOptions* options, NavAskSaveChangesAction action);

    QString Question() const;
    NavAskSaveChangesResult Ask() const;

private:
    NavAskSaveChangesResult AskWithMessageBox() const;

    QString fClientName;
    QString fDocumentName;
    NavAskSaveChangesAction fAction;
};

} // namespace navigation
