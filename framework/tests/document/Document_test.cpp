/*
 * Tests document behaviour against the shared document controller: when opening a file closes a
 * blank untitled document, that unreadable files register nothing, the default window, Save As
 * through a hooked save panel, and printing a view to PDF through a hooked print panel. The tests
 * rely on the fixture closing every document and flushing deferred deletes before and after each
 * test. The save and print fixtures clear their hooks before that cleanup.
 */
#include "DocumentFixture.h"

#include "BWClasses/BWGraphView.h"
#include "BWClasses/BWPrintOperation.h"
#include "BWClasses/BWSavePanel.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QPointer>
#include <QWidget>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

TextDocument* NewUntitled(bool blank)
{
    auto* document = new TextDocument;
    // The tests expect the document to be in the controller's list from here on; the blank mark is
    // set only when asked for.
    document->initUntitled("text");
    if (blank)
        document->MarkBlank();
    return document;
}

} // namespace

TEST_F(DocumentTest, OpeningAFileReplacesOnlyAnUntouchedBlankDocument)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.WriteFile("notes.txt", "hello").string());
    // Each case except the first adds one condition that keeps the blank document open.
    struct Case { const char* name; bool blank; bool edited; bool windowLoaded; bool closes; } cases[] = {
        {"blank and untouched", true, false, false, true},
        {"blank but edited", true, true, false, false},
        {"not blank", false, false, false, false},
        {"blank until its window loaded", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloseAll();
        // QPointer becomes null when the document is deleted, which is how the test detects a
        // close.
        QPointer<TextDocument> first = NewUntitled(c.blank);
        if (c.edited)
            first->updateChangeCount(BWDocumentChange::kDone);
        if (c.windowLoaded) {
            first->makeWindowControllers();
            // Loading the window clears the blank mark, which is why this case expects the
            // document to survive.
            EXPECT_FALSE(first->isBlank());
        }
        auto* opened = new TextDocument;
        ASSERT_TRUE(opened->initWithContentsOfFile(path, "text"));
        EXPECT_EQ(opened->text, "hello");
        EXPECT_EQ(opened->fileName(), path);
        // Closed documents are deleted later; flushing DeferredDelete events here is what makes
        // first become null.
        DeleteClosed();
        auto documents = BWDocumentController::sharedDocumentController()->documents();
        if (c.closes) {
            EXPECT_TRUE(first.isNull());
            EXPECT_EQ(documents, QList<BWDocumentBase*>{opened});
        } else {
            ASSERT_FALSE(first.isNull());
            // The expected order lists the newly opened document before the older one.
            EXPECT_EQ(documents, (QList<BWDocumentBase*>{opened, first.data()}));
        }
        EXPECT_EQ(BWDocumentController::sharedDocumentController()->currentDocument(), opened);
    }
}

TEST_F(DocumentTest, OnlyTheCurrentDocumentIsConsidered)
{
    TempDir dir;
    const QString path = QString::fromStdString(dir.WriteFile("a.txt", "a").string());
    QPointer<TextDocument> blank = NewUntitled(true);
    QPointer<TextDocument> other = NewUntitled(false);  // opened later: current
    auto* opened = new TextDocument;
    ASSERT_TRUE(opened->initWithContentsOfFile(path, "text"));
    // The blank document survives because it is not current when the file opens.
    DeleteClosed();
    EXPECT_FALSE(blank.isNull());
    EXPECT_FALSE(other.isNull());
}

TEST_F(DocumentTest, AFileThatCannotBeReadOpensNothing)
{
    TempDir dir;
    const QString refused = QString::fromStdString(dir.WriteFile("r.txt", "refuse me").string());
    const QString missing = QString::fromStdString((dir.Path() / "missing.txt").string());
    for (const QString& path : {refused, missing}) {
        auto* document = new TextDocument;
        // Covers both a load the document refuses (text starting with refuse) and a file that does
        // not exist.
        EXPECT_FALSE(document->initWithContentsOfFile(path, "text"));
        EXPECT_FALSE(BWDocumentController::sharedDocumentController()->documents().contains(document));
        // The document was never registered, so the test deletes it itself; CloseAll would not
        // reach it.
        delete document;
    }
}

TEST_F(DocumentTest, WindowIsNamedAfterTheDocumentForm)
{
    TextDocument* document = NewUntitled(false);
    EXPECT_EQ(document->windowNibName(), "BWDocument");
    document->showWindows();
    ASSERT_NE(document->window(), nullptr);
    EXPECT_EQ(document->window()->objectName(), "BWDocument");
    EXPECT_EQ(document->window()->windowTitle(), "Untitled");
}

class SaveTest : public DocumentTest {
protected:
    void TearDown() override
    {
        // The hook is set through a static call, so it is cleared first to keep it from answering
        // for later tests.
        BWSavePanel::setTestHook(nullptr);
        DocumentTest::TearDown();
    }
    // Saves `document` with the panel answering `chosen`; returns whether the caller's own
    // callback was called.
    static bool Save(BWDocumentBase* document, const QString& chosen)
    {
        // The hook stands in for the dialog: it ignores its argument and returns chosen, and an
        // empty string acts as cancel.
        BWSavePanel::setTestHook([chosen](const QString&) { return chosen; });
        bool called = false;
        document->runModalSavePanelForSaveOperation(BWSaveOperation::kSaveAs,
            [&called](BWDocumentBase*, bool, const QVariant&) { called = true; }, QVariant("mine"));
        // This reports called as it stands when runModalSavePanelForSaveOperation returns.
        return called;
    }
};

TEST_F(SaveTest, CancellingKeepsTheFileName)
{
    TextDocument* untitled = NewUntitled(false);
    Save(untitled, "");
    EXPECT_EQ(untitled->fileName(), "");
    EXPECT_EQ(untitled->displayName(), "Untitled");

    TempDir dir;
    const QString path = QString::fromStdString(dir.WriteFile("kept.txt", "kept").string());
    auto* titled = new TextDocument;
    ASSERT_TRUE(titled->initWithContentsOfFile(path, "text"));
    // Cancelling must also keep an existing file name, not clear it.
    Save(titled, "");
    EXPECT_EQ(titled->fileName(), path);
}

TEST_F(SaveTest, AFailedSaveTakesBackTheFileName)
{
    TempDir dir;
    // The folder does not exist, so the write must fail.
    const QString unwritable = QString::fromStdString((dir.Path() / "no-such-folder" / "x.txt").string());
    TextDocument* document = NewUntitled(false);
    document->text = "data";
    document->updateChangeCount(BWDocumentChange::kDone);
    Save(document, unwritable);
    EXPECT_EQ(document->fileName(), "");
    EXPECT_TRUE(document->isDocumentEdited());

    // The plain base keeps the name it could not save under.
    class Plain : public BWDocumentBase {
    } plain;
    plain.initUntitled("text");
    Save(&plain, unwritable);
    EXPECT_EQ(plain.fileName(), unwritable);
}

TEST_F(SaveTest, ASaveWritesAndTakesTheNewName)
{
    TempDir dir;
    const QString path = QString::fromStdString((dir.Path() / "saved.txt").string());
    TextDocument* document = NewUntitled(false);
    document->text = "saved text";
    document->updateChangeCount(BWDocumentChange::kDone);
    const bool callerCalled = Save(document, path);
    EXPECT_EQ(document->fileName(), path);
    EXPECT_FALSE(document->isDocumentEdited());
    EXPECT_EQ(ReadFile(path.toStdString()), "saved text");
    EXPECT_FALSE(callerCalled);  // the document answers the dialog itself
}

class PrintTest : public DocumentTest {
protected:
    void TearDown() override
    {
        BWPrintOperation::setPanelTestHook(nullptr);
        DocumentTest::TearDown();
    }
};

TEST_F(PrintTest, PrintsThePrintableViewWithOrWithoutThePanel)
{
    TempDir dir;
    const QString pdf = QString::fromStdString((dir.Path() / "out.pdf").string());
    BWGraphView graph;
    graph.resize(400, 300);
    TextDocument* document = NewUntitled(false);
    document->SetPrintableView(&graph);
    // Printing goes to this PDF path, so the test can check the file.
    document->printInfo().outputFileName = pdf;

    int panels = 0;
    bool accept = false;
    // The hook counts how often the panel is shown and answers with accept, read at call time
    // through the reference capture.
    BWPrintOperation::setPanelTestHook([&](BWPrintInfo&) { ++panels; return accept; });
    EXPECT_FALSE(document->printShowingPrintPanel(true));  // cancelled in the panel
    EXPECT_EQ(panels, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    // Without the panel the hook is not consulted, so panels stays at 1.
    EXPECT_TRUE(document->printShowingPrintPanel(false));  // no panel
    EXPECT_EQ(panels, 1);
    // A PDF file starts with %PDF-, which shows that something was written.
    EXPECT_EQ(ReadFile(pdf.toStdString()).substr(0, 5), "%PDF-");

    // Removed so that the next print is seen to create the file again.
    QFile::remove(pdf);
    accept = true;
    EXPECT_TRUE(document->printShowingPrintPanel(true));
    EXPECT_EQ(panels, 2);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(PrintTest, WithoutAViewNothingIsPrinted)
{
    TempDir dir;
    TextDocument* document = NewUntitled(false);
    document->printInfo().outputFileName = QString::fromStdString((dir.Path() / "none.pdf").string());
    EXPECT_FALSE(document->printShowingPrintPanel(false));
    {
        // gone is destroyed at the closing brace, leaving the document with a view that no longer
        // exists; printing must still produce nothing.
        QWidget gone;
        document->SetPrintableView(&gone);
    }
    EXPECT_FALSE(document->printShowingPrintPanel(false));
    EXPECT_FALSE(QFile::exists(document->printInfo().outputFileName));
}
