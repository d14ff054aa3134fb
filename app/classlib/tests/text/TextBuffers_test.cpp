// Text buffers: the plain buffer, and the spilling buffer with its temporary file.
#include "../support/ClasslibFixtures.h"
#include "../support/SmallVolume.h"

#include "files/SystemFolders.h"
#include "text/TTextBuffer.h"
#include "text/TTextBufferDumpableToTempFile.h"
#include "text/TTextBufferTemporaryFile.h"
#include "text/TTextBufferUsingTempMem.h"
#include "text/TTextService.h"

#include <cstdlib>
#include <fstream>

using namespace classlibtest;
namespace fs = std::filesystem;

namespace {

fs::path TemporaryItems()
{
    return SystemFolderPath(kTemporaryFolderType);
}

// Copies the whole handle by its handle size rather than by Length(), so it shows exactly what the
// buffer holds in memory, including any slack the handle might carry.
std::string TextOf(TTextBuffer* buffer)
{
    Handle h = buffer->TextHandle();
    return std::string(*h, size_t(GetHandleSize(h)));
}

// Builds the path from the temporary folder and the spill file's name, so it only holds while the
// spill spec still points into that folder.
std::string SpillPath(TTextBufferDumpableToTempFile* buffer)
{
    return (TemporaryItems() / Text(buffer->fSpillFile->fileSpec.name)).string();
}

// Each buffer made here must be released with Free, which for the spilling kind also deletes its
// spill file.
template <class Buffer>
Buffer* Make()
{
    auto* buffer = new Buffer;
    buffer->Init();
    return buffer;
}

// Emptying the temporary folder before each test lets every test expect the spill names to start
// again at "TempTextBuffer 1".
class TextBufferTest : public ::testing::Test {
protected:
    void SetUp() override { fs::remove_all(TemporaryItems()); }
    // Collects the alerts raised while the test runs, so a test can require none or check the
    // error code of the first.
    AlertRecorder recorder;
};

TEST_F(TextBufferTest, AppendsGrowTheTextByExactlyWhatTheyAdd)
{
    // Both buffer kinds run the same checks; the cast gives the braced list one element type.
    for (TTextBuffer* buffer : {Make<TTextBuffer>(), static_cast<TTextBuffer*>(Make<TTextBufferUsingTempMem>())}) {
        EXPECT_EQ(buffer->Length(), 0u);
        Str255 s;
        // An empty string appends nothing, so Length stays 0.
        SetText(s, "");
        buffer->AppendString(s);
        EXPECT_EQ(buffer->Length(), 0u);
        buffer->AppendReturn();
        EXPECT_EQ(TextOf(buffer), "\r");
        SetText(s, "line");
        buffer->AppendString(s);
        buffer->AppendByte('!');
        EXPECT_EQ(TextOf(buffer), "\rline!");
        // The handle is sized exactly to the text: one return, four letters and one byte make 6.
        EXPECT_EQ(GetHandleSize(buffer->TextHandle()), 6);
        buffer->Clear();
        EXPECT_EQ(buffer->Length(), 0u);
        buffer->Free();
    }
}

TEST_F(TextBufferTest, ASpillingBufferKeepsLessThanTheThresholdInMemory)
{
    auto* buffer = Make<TTextBufferDumpableToTempFile>();
    // The default threshold is 50000 bytes; the loop below writes 300 lines of 201 bytes, 60300 in
    // all.
    EXPECT_EQ(buffer->fSpillThreshold, 50000u);
    EXPECT_EQ(Text(buffer->fSpillFile->fileSpec.name), "TempTextBuffer 1");
    Str255 s;
    SetText(s, std::string(200, 'a'));
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        buffer->AppendString(s);
        buffer->AppendReturn();
        expected += std::string(200, 'a') + "\r";
        ASSERT_LT(buffer->Length(), 50000u);
    }
    // 248 lines of 201 bytes and the text of the next reach 50048 bytes: that much went to the
    // file at once.
    EXPECT_EQ(fs::file_size(SpillPath(buffer)), 50048u);
    // Together the file content and the in-memory text must give the whole text in order, with
    // nothing lost or doubled.
    EXPECT_EQ(testsupport::ReadFile(SpillPath(buffer)) + TextOf(buffer), expected);
    buffer->Free();
    EXPECT_TRUE(recorder.alerts.empty());
}

TEST_F(TextBufferTest, WithThresholdZeroEveryAppendGoesToTheFile)
{
    auto* buffer = Make<TTextBufferDumpableToTempFile>();
    // With a threshold of 0, each append goes to the file at once, so Length stays 0 after every
    // call.
    buffer->SetSpillThreshold(0);
    Str255 s;
    SetText(s, "first");
    buffer->AppendString(s);
    EXPECT_EQ(buffer->Length(), 0u);
    buffer->AppendReturn();
    EXPECT_EQ(buffer->Length(), 0u);
    buffer->AppendByte('x');
    EXPECT_EQ(buffer->Length(), 0u);
    EXPECT_EQ(testsupport::ReadFile(SpillPath(buffer)), "first\rx");
    buffer->Free();
}

TEST_F(TextBufferTest, FreeingDeletesTheSpillFileAndNamesAreNotReused)
{
    auto* first = Make<TTextBufferDumpableToTempFile>();
    auto* second = Make<TTextBufferDumpableToTempFile>();
    EXPECT_EQ(Text(second->fSpillFile->fileSpec.name), "TempTextBuffer 2");
    std::string firstPath = SpillPath(first);
    first->Free();
    EXPECT_FALSE(fs::exists(firstPath));
    // Freeing the first buffer deleted its file, yet the third buffer gets 3, not 1: the folder
    // takes name 1 and the second buffer still holds 2.
    fs::create_directory(TemporaryItems() / "TempTextBuffer 1");   // a folder also takes the name
    auto* third = Make<TTextBufferDumpableToTempFile>();
    EXPECT_EQ(Text(third->fSpillFile->fileSpec.name), "TempTextBuffer 3");
    second->Free();
    third->Free();
    // Freeing leaves a folder of the same name untouched; once that folder is gone, the temporary
    // folder must be empty, so both remaining spill files were deleted.
    EXPECT_TRUE(fs::is_empty(TemporaryItems() / "TempTextBuffer 1"));
    fs::remove(TemporaryItems() / "TempTextBuffer 1");
    EXPECT_TRUE(fs::is_empty(TemporaryItems()));
}

TEST_F(TextBufferTest, TheTemporaryItemsFolderIsPrivate)
{
    auto* buffer = Make<TTextBufferDumpableToTempFile>();
    // Masking with perms::all and comparing to owner_all requires exactly rwx for the owner and
    // nothing for group or others.
    auto perms = fs::status(TemporaryItems()).permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_all);
    buffer->Free();
}

TEST_F(TextBufferTest, ASpillThatFailsKeepsTheTextInMemory)
{
    SmallVolume volume("64k");
    if (!volume.Mounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    auto* buffer = Make<TTextBufferDumpableToTempFile>();
    // Point the open spill file at a file on the small volume, then fill the volume.
    TTextBufferTemporaryFile* spill = buffer->fSpillFile;
    // The original spill file is closed and deleted; then an empty file on the 64k volume takes
    // its place and is opened read-write under the spill's own reference number.
    FSClose(spill->dataForkRefNum);
    FSpDelete(&spill->fileSpec);
    std::ofstream(volume.Path() / "spill").close();
    spill->fileSpec = SpecFor(volume.Path() / "spill");
    ASSERT_EQ(FSpOpenDF(&spill->fileSpec, fsRdWrPerm, &spill->dataForkRefNum), noErr);
    // Each 250-byte append after 80 of them reaches 20000 bytes, so spills come in 20000-byte
    // blocks until the volume fills.
    buffer->SetSpillThreshold(20000);
    Str255 s;
    SetText(s, std::string(250, 'b'));
    std::string expected;
    for (int i = 0; i < 400; ++i) {
        buffer->AppendString(s);
        expected += std::string(250, 'b');
    }
    EXPECT_FALSE(recorder.alerts.empty());
    EXPECT_EQ(recorder.alerts.front().code, dskFulErr);
    std::string onDisk = testsupport::ReadFile(volume.Path() / "spill");
    // A block that did not fit stays in memory, so the file holds only whole blocks and memory
    // holds the rest.
    EXPECT_EQ(onDisk.size() % 20000, 0u) << "a failed spill leaves no partial block behind";
    EXPECT_EQ(onDisk + TextOf(buffer), expected);
    buffer->Free();
    // Free deletes whatever file the spill spec points to, here the one on the volume.
    EXPECT_FALSE(fs::exists(volume.Path() / "spill"));
}

TEST_F(TextBufferTest, TextServicesDoNothingOnThisPlatform)
{
    // Every call below completes without effect: Init with no document leaves fDocument null, and
    // the service still reports itself valid.
    EXPECT_FALSE(TTextService::TextServicesInUse());
    auto* service = new TTextService;
    service->Init(nullptr);
    EXPECT_TRUE(service->IsValid());
    service->ActivateService();
    service->FixInput();
    service->DeactivateService();
    EXPECT_EQ(service->fDocument, nullptr);
    service->Free();
}

} // namespace
