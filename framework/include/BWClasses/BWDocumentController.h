// Keeps the open documents of the program. The current document is the one whose window was
// activated last, or else the one opened last.
#pragma once

#include "BWClasses/BWExport.h"

#include <QList>

class BWDocumentBase;

class BW_EXPORT BWDocumentController {
public:
    static BWDocumentController* sharedDocumentController();

    // The open documents, the current one first.
    QList<BWDocumentBase*> documents() const { return fDocuments; }
    BWDocumentBase* currentDocument() const;

    void addDocument(BWDocumentBase* document);
    void removeDocument(BWDocumentBase* document);
    // Makes `document` current (its window came to the front).
    void noteDocumentActivated(BWDocumentBase* document);

private:
    QList<BWDocumentBase*> fDocuments;
};
