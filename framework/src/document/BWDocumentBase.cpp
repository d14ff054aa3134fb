/*
 * Implements the document base. Initialising registers the document with the shared controller.
 * The window is made once and watched, so the controller's current document follows the window
 * that was activated last. Reading and writing go through the data-representation methods that
 * subclasses override, and the save dialog decides the file name. close() leaves the controller,
 * hides the window and defers deletion to the event loop; the destructor deletes the window the
 * document still holds.
 */
#include "BWClasses/BWDocumentBase.h"

#include "BWClasses/BWDocumentController.h"
#include "BWClasses/BWSavePanel.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QWidget>

namespace {

// Tells the document controller when a document's window comes to the front.
class ActivationWatcher : public QObject {
public:
    ActivationWatcher(BWDocumentBase* document, QObject* parent) : QObject(parent), fDocument(document) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            BWDocumentController::sharedDocumentController()->noteDocumentActivated(fDocument);
        // The base filter returns false, so the activation event still reaches the window.
        return QObject::eventFilter(watched, event);
    }

private:
    BWDocumentBase* fDocument;
};

} // namespace

BWDocumentBase::BWDocumentBase() = default;

BWDocumentBase::~BWDocumentBase()
{
    // Also leaves the controller for documents deleted without close(). The window has no parent,
    // so the document deletes it; the QPointer is null if the window is already gone.
    BWDocumentController::sharedDocumentController()->removeDocument(this);
    delete fWindow.data();
}

bool BWDocumentBase::initUntitled(const QString& type)
{
    fFileType = type;
    BWDocumentController::sharedDocumentController()->addDocument(this);
    return true;
}

bool BWDocumentBase::initWithContentsOfFile(const QString& fileName, const QString& type)
{
    // A file that is unreadable or refused leaves the name, type and controller untouched, so the
    // caller can simply drop the document.
    if (!readFromFile(fileName, type))
        return false;
    fFileName = fileName;
    fFileType = type;
    fChangeCount = 0;
    BWDocumentController::sharedDocumentController()->addDocument(this);
    return true;
}

QString BWDocumentBase::displayName() const
{
    return fFileName.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(fFileName).fileName();
}

void BWDocumentBase::updateChangeCount(BWDocumentChange change)
{
    switch (change) {
    case BWDocumentChange::kDone: ++fChangeCount; break;
    // Undoing past the last save makes the count negative, which still counts as edited because
    // isDocumentEdited only tests for nonzero: save, then undo once, and the count is -1.
    case BWDocumentChange::kUndone: --fChangeCount; break;
    case BWDocumentChange::kCleared: fChangeCount = 0; break;
    }
}

QString BWDocumentBase::windowNibName() const
{
    return {};
}

void BWDocumentBase::makeWindowControllers()
{
    // showWindows calls this on every show, so a window is made only while none exists.
    if (fWindow)
        return;
    fWindow = makeWindow();
    // A subclass's makeWindow may return null; the document then has no window and no load
    // callback is made.
    if (!fWindow)
        return;
    // The watcher is a child of the window and is deleted with it.
    fWindow->installEventFilter(new ActivationWatcher(this, fWindow));
    windowControllerDidLoadNib(fWindow);
}

void BWDocumentBase::showWindows()
{
    makeWindowControllers();
    if (fWindow) {
        // The title is set on each show, so a file name changed by a save appears next time.
        fWindow->setWindowTitle(displayName());
        fWindow->show();
        fWindow->raise();
    }
}

void BWDocumentBase::windowControllerDidLoadNib(QWidget*)
{
}

QWidget* BWDocumentBase::makeWindow()
{
    auto* window = new QWidget;
    window->setObjectName(windowNibName());
    window->resize(480, 360);
    return window;
}

bool BWDocumentBase::readFromFile(const QString& fileName, const QString& type)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return loadDataRepresentation(file.readAll(), type);
}

bool BWDocumentBase::writeToFile(const QString& fileName, const QString& type)
{
    QByteArray data;
    // The bytes are made before the file is opened, so a subclass that cannot produce them leaves
    // the file on disk untouched.
    if (!dataRepresentationOfType(type, &data))
        return false;
    // Written beside the old file and renamed over it, so that a failed save keeps the old one.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is abandoned so the old file stays; commit() performs the replacement and can
    // still fail.
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool BWDocumentBase::dataRepresentationOfType(const QString&, QByteArray*)
{
    return false;
}

bool BWDocumentBase::loadDataRepresentation(const QByteArray&, const QString&)
{
    return false;
}

void BWDocumentBase::runModalSavePanelForSaveOperation(BWSaveOperation operation, DidSave didSave,
    const QVariant& context)
{
    const QString title = operation == BWSaveOperation::kSaveTo ? QStringLiteral("Save a Copy")
                                                                : QStringLiteral("Save");
    // The dialog starts at the current path, or at "Untitled" for a document that was never saved.
    const QString chosen = BWSavePanel::runModal(title, fFileName.isEmpty() ? displayName() : fFileName);
    bool saved = false;
    if (!chosen.isEmpty()) {
        // Save and Save As take the chosen path before writing, even when the write then fails.
        // Save To writes a copy and keeps both the name and the change count.
        if (operation != BWSaveOperation::kSaveTo)
            fFileName = chosen;
        saved = writeToFile(chosen, fFileType);
        if (saved && operation != BWSaveOperation::kSaveTo)
            fChangeCount = 0;
    }
    // The callback also runs on cancel, with saved false; an empty function is skipped.
    if (didSave)
        didSave(this, saved, context);
}

bool BWDocumentBase::printShowingPrintPanel(bool)
{
    return false;
}

void BWDocumentBase::close()
{
    // A second close does nothing, so deleteLater is queued only once.
    if (fClosed)
        return;
    fClosed = true;
    BWDocumentController::sharedDocumentController()->removeDocument(this);
    // This only closes the window; the widget itself is deleted by the destructor.
    if (fWindow)
        fWindow->close();
    deleteLater();
}
