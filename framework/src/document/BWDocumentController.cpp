/*
 * Keeps one process-wide list of open documents with the most recently added or activated one
 * first, so the front is the current document. Adding ignores null and duplicates, and activating
 * moves only a known document to the front.
 */
#include "BWClasses/BWDocumentController.h"

BWDocumentController* BWDocumentController::sharedDocumentController()
{
    static BWDocumentController controller;
    return &controller;
}

BWDocumentBase* BWDocumentController::currentDocument() const
{
    return fDocuments.isEmpty() ? nullptr : fDocuments.first();
}

void BWDocumentController::addDocument(BWDocumentBase* document)
{
    if (document && !fDocuments.contains(document))
        fDocuments.prepend(document);
}

void BWDocumentController::removeDocument(BWDocumentBase* document)
{
    fDocuments.removeAll(document);
}

void BWDocumentController::noteDocumentActivated(BWDocumentBase* document)
{
    if (fDocuments.removeAll(document) > 0)
        fDocuments.prepend(document);
}
