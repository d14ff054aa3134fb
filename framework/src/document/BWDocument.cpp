/*
 * Specialises the document base for programs. Its window is named BWDocument and loading it clears
 * the blank flag. Opening a file first closes a current BWDocument that is blank and unedited. The
 * outcome of the save dialog puts back the earlier file name when nothing was written. Printing
 * passes printableView and the print information to a BWPrintOperation.
 */
#include "BWClasses/BWDocument.h"

#include "BWClasses/BWDocumentController.h"
#include "BWClasses/BWPrintOperation.h"

QString BWDocument::windowNibName() const
{
    return QStringLiteral("BWDocument");
}

void BWDocument::windowControllerDidLoadNib(QWidget* window)
{
    BWDocumentBase::windowControllerDidLoadNib(window);
    blank = false;
}

bool BWDocument::initWithContentsOfFile(const QString& fileName, const QString& type)
{
    // Only a BWDocument has a blank flag, and the check against this stops a document closing
    // itself; close() only queues deletion, so the pointer is still usable here.
    BWDocumentBase* current = BWDocumentController::sharedDocumentController()->currentDocument();
    auto* document = dynamic_cast<BWDocument*>(current);
    if (document && document != this && !document->isDocumentEdited() && document->isBlank())
        document->close();
    return BWDocumentBase::initWithContentsOfFile(fileName, type);
}

void BWDocument::runModalSavePanelForSaveOperation(BWSaveOperation operation, DidSave,
    const QVariant&)
{
    // The name before the dialog travels as the context because the base takes the chosen path as
    // its file name before writing; when the write fails or is cancelled, documentDidSave restores
    // it.
    BWDocumentBase::runModalSavePanelForSaveOperation(operation,
        [this](BWDocumentBase* document, bool didSave, const QVariant& context) {
            documentDidSave(document, didSave, context);
        },
        QVariant(fileName()));
}

void BWDocument::documentDidSave(BWDocumentBase*, bool didSave, const QVariant& context)
{
    if (!didSave)
        setFileName(context.toString());
}

bool BWDocument::printShowingPrintPanel(bool showPanels)
{
    BWPrintOperation operation(printableView, printInfo());
    operation.setShowPanels(showPanels);
    return operation.runOperation();
}
