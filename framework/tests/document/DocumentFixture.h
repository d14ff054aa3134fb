// Documents for the tests: a text document that reads and writes its text, can be marked blank
// and has a view to print; and a fixture that starts with no open documents.
#pragma once

#include "BWClasses/BWDocument.h"
#include "BWClasses/BWDocumentController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

class TextDocument : public BWDocument {
public:
    QByteArray text;

    void MarkBlank() { blank = true; }
    void SetPrintableView(QWidget* view) { printableView = view; }

    bool loadDataRepresentation(const QByteArray& data, const QString&) override
    {
        if (data.startsWith("refuse"))
            return false;
        text = data;
        return true;
    }
    bool dataRepresentationOfType(const QString&, QByteArray* data) override
    {
        *data = text;
        return true;
    }
};

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override { CloseAll(); }
    void TearDown() override { CloseAll(); }

    static void DeleteClosed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void CloseAll()
    {
        for (BWDocumentBase* document : BWDocumentController::sharedDocumentController()->documents())
            document->close();
        DeleteClosed();
    }
};
