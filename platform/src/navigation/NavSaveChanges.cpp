/*
 * Asks the save-changes question for one document. Question builds the text from the document
 * name, the client name and the action. Ask passes update events to the caller while the test
 * hook, or else a message box, gives the answer.
 */
#include "NavSaveChanges.h"

#include "NavEventPump.h"
#include "NavHookStore.h"

#include "platform/UnicodeText.h"

#include <QMessageBox>
#include <QPushButton>

namespace navigation {

NavSaveChanges::NavSaveChanges(const NavDialogOptions* options, NavAskSaveChangesAction action)
    : fAction(action)
{
    if (options) {
        fClientName = platform::QStringFromPascal(options->clientName);
        fDocumentName = platform::QStringFromPascal(options->savedFileName);
    }
}

QString NavSaveChanges::Question() const
{
    // E.g. document "Report" while closing gives: Do you want to save the changes you made in the
    // document “Report” before closing?
    QString document = fDocumentName.isEmpty() ? QStringLiteral("this document")
                                               : QStringLiteral("\u201C%1\u201D").arg(fDocumentName);
    QString question = QStringLiteral("Do you want to save the changes you made in the document %1")
                           .arg(document);
    if (fAction == kNavSaveChangesClosingDocument)
        return question + QStringLiteral(" before closing?");
    if (fAction == kNavSaveChangesQuittingApplication) {
        // Quitting with no client name ends with "before quitting the application?"; any other
        // action ends with "?".
        QString client = fClientName.isEmpty() ? QStringLiteral("the application") : fClientName;
        return question + QStringLiteral(" before quitting %1?").arg(client);
    }
    return question + QStringLiteral("?");
}

NavAskSaveChangesResult NavSaveChanges::Ask() const
{
    NavEventPump pump(fEventRoutine, fCallBackUD);
    const toolbox::testing::NavDialogHook& hook = InstalledHook();
    if (!hook)
        return AskWithMessageBox();
    // The hook sees the document name as the selected name, the question as the message and the
    // client name as the title.
    toolbox::testing::NavDialogRequest request{toolbox::testing::NavDialogKind::AskSaveChanges,
        {}, fDocumentName, Question(), fClientName, false, fAction};
    NavAskSaveChangesResult answer = hook(request).saveAnswer;
    // Any answer other than Save or Don't Save is taken as Cancel.
    bool known = answer == kNavAskSaveChangesSave || answer == kNavAskSaveChangesDontSave;
    return known ? answer : kNavAskSaveChangesCancel;
}

NavAskSaveChangesResult NavSaveChanges::AskWithMessageBox() const
{
    // The client name is the window title.
    QMessageBox box(QMessageBox::Warning, fClientName, Question());
    box.setInformativeText(QStringLiteral("Your changes will be lost if you don\u2019t save them."));
    QPushButton* save = box.addButton(QStringLiteral("Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QStringLiteral("Don\u2019t Save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Return picks Save and Escape picks Cancel; any outcome but a Save or Don't Save click ends
    // as Cancel.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return kNavAskSaveChangesSave;
    if (box.clickedButton() == dontSave)
        return kNavAskSaveChangesDontSave;
    return kNavAskSaveChangesCancel;
}

} // namespace navigation
