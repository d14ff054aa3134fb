// A document base class for programs: opening a file replaces an untouched blank document, a
// save that does not happen keeps the file name, and printing prints a chosen view.
#pragma once

#include "BWClasses/BWDocumentBase.h"
#include "BWClasses/BWExport.h"

#include <QPointer>
#include <QWidget>

class BW_EXPORT BWDocument : public BWDocumentBase {
public:
    QString windowNibName() const override;
    void windowControllerDidLoadNib(QWidget* window) override;
    // Closes the current document first when it is blank and has no unsaved edits.
    bool initWithContentsOfFile(const QString& fileName, const QString& type) override;
    // Runs the base's save dialog with documentDidSave as its answer and the current file name
    // as the context; the caller's `didSave` and `context` are not used.
    void runModalSavePanelForSaveOperation(BWSaveOperation operation, DidSave didSave,
        const QVariant& context) override;
    // When the save did not happen, takes back the file name passed as `context`.
    void documentDidSave(BWDocumentBase* document, bool didSave, const QVariant& context);
    // Prints printableView with the document's print information.
    bool printShowingPrintPanel(bool showPanels) override;
    bool isBlank() const { return blank; }

protected:
    // A new, empty document: subclasses set it; cleared once the window has loaded.
    bool blank = false;
    // The view to print; not owned.
    QPointer<QWidget> printableView;
};
