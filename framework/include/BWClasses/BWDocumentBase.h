// The base of the framework's documents: a file name and type, a count of unsaved edits, one
// window, reading and writing through data representations, the save dialog, printing and
// closing. Documents register with the shared BWDocumentController while they are open.
#pragma once

#include "BWClasses/BWExport.h"
#include "BWClasses/BWPrintInfo.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

enum class BWSaveOperation { kSave, kSaveAs, kSaveTo };
enum class BWDocumentChange { kDone, kUndone, kCleared };

class BW_EXPORT BWDocumentBase : public QObject {
public:
    using DidSave = std::function<void(BWDocumentBase* document, bool didSave, const QVariant& context)>;

    BWDocumentBase();
    ~BWDocumentBase() override;

    // A new, untitled document of `type`, registered with the document controller.
    virtual bool initUntitled(const QString& type);
    // Reads `fileName`; on success the document is registered with the controller. False when
    // the file cannot be read or its contents are refused.
    virtual bool initWithContentsOfFile(const QString& fileName, const QString& type);

    QString fileName() const { return fFileName; }
    void setFileName(const QString& fileName) { fFileName = fileName; }
    QString fileType() const { return fFileType; }
    // The file's name without its folder, or "Untitled".
    QString displayName() const;

    bool isDocumentEdited() const { return fChangeCount != 0; }
    void updateChangeCount(BWDocumentChange change);

    // The name of the window's form; empty for a plain window.
    virtual QString windowNibName() const;
    // Makes the document's window (once), then windowControllerDidLoadNib.
    void makeWindowControllers();
    void showWindows();
    QWidget* window() const { return fWindow; }
    virtual void windowControllerDidLoadNib(QWidget* window);

    // Reading and writing whole files through the data representation.
    virtual bool readFromFile(const QString& fileName, const QString& type);
    virtual bool writeToFile(const QString& fileName, const QString& type);
    // The document's contents as bytes of `type`; false when it cannot make them (the default).
    virtual bool dataRepresentationOfType(const QString& type, QByteArray* data);
    // Takes the contents from bytes of `type`; false when they are refused (the default).
    virtual bool loadDataRepresentation(const QByteArray& data, const QString& type);

    // Asks where to save with the save dialog; when a place is chosen, takes it as the file
    // name and writes there. Then calls `didSave` with whether the document was saved and
    // `context`.
    virtual void runModalSavePanelForSaveOperation(BWSaveOperation operation, DidSave didSave,
        const QVariant& context);

    BWPrintInfo& printInfo() { return fPrintInfo; }
    // Prints the document; true when something was printed. The base prints nothing.
    virtual bool printShowingPrintPanel(bool showPanels);

    // Closes the window, leaves the document controller and deletes the document later.
    virtual void close();

protected:
    // Makes the window; the base makes a plain one named after windowNibName.
    virtual QWidget* makeWindow();

private:
    QString fFileName;
    QString fFileType;
    int fChangeCount = 0;
    QPointer<QWidget> fWindow;
    BWPrintInfo fPrintInfo;
    bool fClosed = false;
};
