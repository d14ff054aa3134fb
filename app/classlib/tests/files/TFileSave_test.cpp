// Saving documents: untitled documents through the save dialog, replacing files, the version
// resources, the checks before a write, vanished documents and stationery.
#include "FilesTestSupport.h"

#include "../support/SmallVolume.h"

#include <fstream>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh scripted navigation object and a fresh untitled test document; the app
// resources, alert recorder and temporary directory are members, so they outlive both objects,
// which TearDown frees before the members are destroyed.
class TFileSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        nav = ScriptedNavigation::Make();
        doc = TTestDocument::Make();
    }
    void TearDown() override
    {
        if (doc)
            doc->Free();
        nav->Free();
    }
    // The next save dialog answers with path.
    void ChoosePlace(const fs::path& path)
    {
        // With choosePlace set, the next save dialog answers with placeToSave; with it cleared, as
        // in the cancel tests, the dialog is cancelled and the save reports failure.
        nav->choosePlace = true;
        nav->placeToSave = SpecFor(path);
    }

    AppResources app;
    AlertRecorder recorder;
    testsupport::TempDir dir;
    ScriptedNavigation* nav = nullptr;
    TTestDocument* doc = nullptr;
};

// The first save of a dirty untitled document asks for a place exactly once, then writes the text,
// the Finder type and creator, and the version and name resources into the new file.
TEST_F(TFileSaveTest, UntitledDocumentIsSavedWhereTheDialogSays)
{
    fs::path path = dir.Path() / "Set A";
    ChoosePlace(path);
    doc->MarkDirty();
    ASSERT_TRUE(doc->Save());

    EXPECT_EQ(nav->putFileCalls, 1);
    EXPECT_EQ(nav->completedSaves, 1);
    EXPECT_EQ(nav->openReplies, 0);
    EXPECT_TRUE(doc->onDisk);
    EXPECT_FALSE(doc->isDirty);
    // A nonzero reference number shows that the data fork is left open after the save.
    EXPECT_NE(doc->dataForkRefNum, 0);
    EXPECT_EQ(testsupport::ReadFile(path), "document text");
    FInfo info = FinderInfoOf(path);
    EXPECT_EQ(info.fdType, FOUR_CHAR("MrLf"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("MrLk"));
    EXPECT_EQ(ReadForkResource(path, FOUR_CHAR("fVer"), 128), (Bytes{0, 3}));
    EXPECT_EQ(ReadForkResource(path, FOUR_CHAR("vers"), 1), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(ReadForkResource(path, FOUR_CHAR("vers"), 2), (Bytes{9, 8, 7}));
    EXPECT_EQ(ReadForkResource(path, FOUR_CHAR("STR "), -16396), PascalBytes("Mirrorlane"));
    EXPECT_TRUE(recorder.alerts.empty());

    // A second save writes in place, without a dialog.
    doc->content = "changed";
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(nav->putFileCalls, 1);
    EXPECT_EQ(testsupport::ReadFile(path), "changed");
}

TEST_F(TFileSaveTest, CancellingTheSaveDialogLeavesTheDocumentUntitled)
{
    // A cancelled dialog makes Save return false, with nothing written and the document still
    // dirty and untitled.
    nav->choosePlace = false;
    doc->MarkDirty();
    EXPECT_FALSE(doc->Save());
    EXPECT_FALSE(doc->onDisk);
    EXPECT_TRUE(doc->isDirty);
    EXPECT_EQ(doc->writes, 0);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST_F(TFileSaveTest, SavingOverAnExistingFileReplacesIt)
{
    // The old contents are longer than the 13 bytes of "document text", so an exact match shows
    // the file was replaced rather than partly overwritten.
    fs::path path = dir.WriteFile("Existing", "old contents that are longer");
    ChoosePlace(path);
    ASSERT_TRUE(doc->SaveAs());
    EXPECT_EQ(testsupport::ReadFile(path), "document text");
    EXPECT_EQ(FinderInfoOf(path).fdType, FOUR_CHAR("MrLf"));
}

// A leading '.' and each ':' become '-', and the third name is cut to 31 bytes, ending at "than".
TEST_F(TFileSaveTest, ChosenNamesAreMadeLegal)
{
    struct Case {
        std::string chosen;
        std::string saved;
    };
    const Case cases[] = {
        {".hidden", "-hidden"},
        {"a:b:c", "a-b-c"},
        {"A name that is much longer than thirty-one bytes", "A name that is much longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Each case uses a new document, so every SaveAs starts from an untitled one.
        TTestDocument* other = TTestDocument::Make();
        ChoosePlace(dir.Path() / "placeholder");
        // ChoosePlace sets the folder; the name is then overwritten with the raw chosen text, so
        // the dialog returns it unchanged.
        SetText(nav->placeToSave.name, c.chosen);
        ASSERT_TRUE(other->SaveAs());
        EXPECT_EQ(Text(other->fileSpec.name), c.saved);
        EXPECT_TRUE(fs::exists(dir.Path() / c.saved));
        other->Free();
    }
}

// The file is deleted after the first save, so Save has to ask again: the dialog count reaches 2,
// and no alert is raised.
TEST_F(TFileSaveTest, ADocumentThatVanishedIsSavedThroughTheDialog)
{
    fs::path first = dir.Path() / "First";
    ChoosePlace(first);
    ASSERT_TRUE(doc->SaveAs());
    fs::remove(first);

    fs::path second = dir.Path() / "Second";
    ChoosePlace(second);
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(nav->putFileCalls, 2);
    EXPECT_EQ(testsupport::ReadFile(second), "document text");
    EXPECT_TRUE(recorder.alerts.empty()) << recorder.alerts.front().code;
}

TEST_F(TFileSaveTest, AFailedSaveAsKeepsTheDocumentWhereItWas)
{
    fs::path original = dir.Path() / "Original";
    ChoosePlace(original);
    ASSERT_TRUE(doc->SaveAs());

    fs::path sealed = dir.Path() / "sealed";
    fs::create_directory(sealed);
    ChoosePlace(sealed / "Copy");
    // An immutable folder makes it impossible to create "Copy" inside it; the ASSERT ends the test
    // if the command fails. The flag is cleared before any check, because the ASSERT_NE below
    // could return early and leave a folder the temporary directory cannot remove.
    ASSERT_EQ(std::system(("chattr +i '" + sealed.string() + "'").c_str()), 0);
    Boolean saved = doc->SaveAs();
    std::system(("chattr -i '" + sealed.string() + "'").c_str());

    EXPECT_FALSE(saved);
    EXPECT_FALSE(recorder.alerts.empty());
    EXPECT_EQ(Text(doc->fileSpec.name), "Original");
    EXPECT_TRUE(doc->onDisk);
    ASSERT_NE(doc->dataForkRefNum, 0);
    // 13 is the length of "document text": the document is still attached to the open original
    // file.
    EXPECT_EQ(doc->DataLength(), 13u);
    EXPECT_EQ(nav->openReplies, 0);
    EXPECT_EQ(nav->completedSaves, 1);
}

TEST_F(TFileSaveTest, ALockedFileIsNotWritten)
{
    fs::path path = dir.Path() / "Locked";
    ChoosePlace(path);
    ASSERT_TRUE(doc->SaveAs());
    FSSpec spec = SpecFor(path);
    // The lock is removed at once after the Save attempt, before the checks, so a failed check
    // cannot leave a locked file behind.
    ASSERT_EQ(FSpSetFLock(&spec), noErr);

    doc->content = "new";
    doc->MarkDirty();
    EXPECT_FALSE(doc->Save());
    FSpRstFLock(&spec);

    EXPECT_EQ(recorder.messages, std::vector<std::string>{"File locked"});
    EXPECT_TRUE(doc->isDirty);
    EXPECT_EQ(testsupport::ReadFile(path), "document text");
}

TEST_F(TFileSaveTest, AFullVolumeStopsTheSave)
{
    // Tests that need a mounted volume are skipped when it cannot be mounted.
    SmallVolume volume("64k");
    if (!volume.Mounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    {
        std::ofstream filler(volume.Path() / "filler", std::ios::binary);
        std::string block(4096, 'x');
        // At most 64 blocks of 4096 bytes (262144 bytes); the loop condition stops at the first
        // write that fails.
        for (int i = 0; i < 64 && filler.write(block.data(), block.size()); ++i) {
        }
    }
    ChoosePlace(volume.Path() / "Doc");
    doc->MarkDirty();
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"No room"});
    EXPECT_FALSE(doc->onDisk);
    EXPECT_TRUE(doc->isDirty);
    // The failed save must leave no partly written "Doc" behind.
    EXPECT_FALSE(fs::exists(volume.Path() / "Doc"));
}

TEST_F(TFileSaveTest, ALockedVolumeStopsTheSave)
{
    SmallVolume volume("64k", true);
    if (!volume.Mounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    ChoosePlace(volume.Path() / "Doc");
    EXPECT_FALSE(doc->SaveAs());
    EXPECT_EQ(recorder.messages, std::vector<std::string>{"Disk locked"});
}

TEST_F(TFileSaveTest, AStationeryPadIsSavedThroughTheDialog)
{
    fs::path pad = dir.Path() / "Pad";
    ChoosePlace(pad);
    ASSERT_TRUE(doc->SaveAs());
    FSSpec spec = SpecFor(pad);
    FInfo info{};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    // Setting kIsStationery in the Finder flags turns the saved file into a pad.
    info.fdFlags |= kIsStationery;
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    // The first document is freed so that the pad is opened by a new document through
    // ReadFromDisk.
    doc->Free();

    doc = TTestDocument::Make();
    doc->fileSpec = spec;
    ASSERT_TRUE(doc->ReadFromDisk());
    // CheckStationery detaches the document from the pad: it is no longer on disk, its data fork
    // is closed, and it is renamed "Untitled".
    doc->CheckStationery();
    EXPECT_FALSE(doc->onDisk);
    EXPECT_EQ(doc->dataForkRefNum, 0);
    EXPECT_EQ(Text(doc->fileSpec.name), "Untitled");

    fs::path copy = dir.Path() / "From pad";
    ChoosePlace(copy);
    doc->content = "filled in";
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(Text(nav->proposed.name), "Untitled");
    EXPECT_EQ(testsupport::ReadFile(copy), "filled in");
    // The pad still holds its original text, so the filled-in copy went only to the newly chosen
    // file.
    EXPECT_EQ(testsupport::ReadFile(pad), "document text");
}

// A clean document closes without asking, so lastContext stays 0. Argument 1 asks in the
// closing-document context and 2 in the quitting context. Cancel and a cancelled save dialog both
// keep the document open; Don't Save closes it without writing.
TEST_F(TFileSaveTest, ConfirmCloseAsksOnlyForChangedDocuments)
{
    EXPECT_TRUE(doc->ConfirmClose(1));
    EXPECT_EQ(nav->lastContext, 0);

    doc->MarkDirty();
    nav->answer = kNavUserReplyCancel;
    EXPECT_FALSE(doc->ConfirmClose(1));
    EXPECT_EQ(nav->lastContext, kNavSaveChangesClosingDocument);

    nav->answer = kNavUserReplyDontSave;
    EXPECT_TRUE(doc->ConfirmClose(2));
    EXPECT_EQ(nav->lastContext, kNavSaveChangesQuittingApplication);
    EXPECT_EQ(doc->writes, 0);

    nav->answer = kNavUserReplySave;
    nav->choosePlace = false;
    EXPECT_FALSE(doc->ConfirmClose(1)) << "a cancelled save dialog keeps the document open";
    ChoosePlace(dir.Path() / "Closed");
    EXPECT_TRUE(doc->ConfirmClose(1));
    EXPECT_EQ(testsupport::ReadFile(dir.Path() / "Closed"), "document text");
}

} // namespace
