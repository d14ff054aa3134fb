// The drop receivers, driven by real Qt drag events on a window: which drops each receiver
// takes, what it delivers, and the highlight around the window while a drag is over it.
#include "../support/WindowFixtures.h"

#include "drag/TDragAndDropSingleFile.h"
#include "drag/TDragAndDropSingleFileResolvingAliases.h"
#include "drag/TDragAndDropSingleFolderOrDisk.h"
#include "drag/TDragAndDropSingleFolderOrDiskResolvingAliases.h"
#include "platform/ToolboxTesting.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

using namespace classlibtest;

namespace {

// Each kind maps to one class in MakeReceiver; Base is the plain TDragAndDrop.
enum class Receiver { Base, File, FileResolving, Folder, FolderResolving };

TDragAndDrop* MakeReceiver(Receiver kind)
{
    switch (kind) {
    case Receiver::Base: return new TDragAndDrop;
    case Receiver::File: return new TDragAndDropSingleFile;
    case Receiver::FileResolving: return new TDragAndDropSingleFileResolvingAliases;
    case Receiver::Folder: return new TDragAndDropSingleFolderOrDisk;
    case Receiver::FolderResolving: return new TDragAndDropSingleFolderOrDiskResolvingAliases;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

class DragAndDropTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        // The Qt widget of the window, which receives the drag events sent below.
        fWidget = toolbox::testing::WidgetOf(fWindow->fWindowRef);
        ASSERT_NE(fWidget, nullptr);
        // Two files for the two-item case and a folder with a symlink to it as its alias. The last
        // link points at "Gone", which is never created, so that alias is broken.
        fFile = fDir.WriteFile("notes.txt", "x");
        fOther = fDir.WriteFile("more.txt", "y");
        fFolder = fDir.Path() / "Folder";
        std::filesystem::create_directory(fFolder);
        fFolderAlias = fDir.Path() / "Folder alias";
        std::filesystem::create_directory_symlink(fFolder, fFolderAlias);
        fBrokenAlias = fDir.Path() / "Gone alias";
        std::filesystem::create_directory_symlink(fDir.Path() / "Gone", fBrokenAlias);
    }
    void TearDown() override
    {
        // Frees the receiver only if the test has not already done so and cleared the pointer.
        if (fReceiver)
            fReceiver->Free();
        LibraryTest::TearDown();
    }
    void Install(Receiver kind)
    {
        fReceiver = MakeReceiver(kind);
        fReceiver->Init(fWindow);
    }
    // Enters the window, moves in it and drops; whether the drop was accepted. `inside` runs
    // while the drag is over the window.
    bool Drop(const std::vector<std::filesystem::path>& paths,
        const std::function<void()>& inside = {})
    {
        // Each path becomes a local file URL in the drag's data.
        QMimeData data;
        QList<QUrl> urls;
        for (const auto& p : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(p.string()));
        data.setUrls(urls);
        const QPoint at(50, 60);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &enter);
        // When entry is refused, no move or drop is sent. `inside` still runs, so a highlight
        // check also works for a refused drag.
        if (!enter.isAccepted()) {
            if (inside)
                inside();
            return false;
        }
        // The move comes 5 further right and down than the entry point; `inside` runs between this
        // move and the drop.
        QDragMoveEvent move(at + QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &move);
        if (inside)
            inside();
        QDropEvent drop(QPointF(at + QPoint(5, 5)), Qt::CopyAction, &data, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &drop);
        return drop.isAccepted();
    }
    // Gives the expected FSSpec to compare field by field with what the receiver delivered.
    static FSSpec SpecOf(const std::filesystem::path& path) { return SpecFor(path); }

    testsupport::TempDir fDir;
    TWindow* fWindow = nullptr;
    QWidget* fWidget = nullptr;
    TDragAndDrop* fReceiver = nullptr;
    std::filesystem::path fFile, fOther, fFolder, fFolderAlias, fBrokenAlias;
};

struct DropCase {
    const char* name;
    Receiver receiver;
    std::vector<std::string> items;   // names inside the test folder
    bool accepted;
    std::string delivered;            // the item fDroppedSpec names when accepted
};

class DropCases : public DragAndDropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropCases, TakesOnlyWhatTheReceiverAccepts)
{
    // After any drop the highlight must be off. A refused drop leaves the delivered name empty,
    // with its length byte at 0. An accepted one names the expected item by name, parent directory
    // id and volume.
    const DropCase& c = GetParam();
    Install(c.receiver);
    std::vector<std::filesystem::path> paths;
    for (const auto& item : c.items)
        paths.push_back(fDir.Path() / item);
    EXPECT_EQ(Drop(paths), c.accepted);
    EXPECT_FALSE(fReceiver->fHilited);
    if (!c.accepted) {
        EXPECT_EQ(fReceiver->fDroppedSpec.name[0], 0);
        return;
    }
    const FSSpec expected = SpecOf(fDir.Path() / c.delivered);
    EXPECT_EQ(Text(fReceiver->fDroppedSpec.name), c.delivered);
    EXPECT_EQ(fReceiver->fDroppedSpec.parID, expected.parID);
    EXPECT_EQ(fReceiver->fDroppedSpec.vRefNum, expected.vRefNum);
}

// Each case's name field becomes the test name.
INSTANTIATE_TEST_SUITE_P(Receivers, DropCases,
    ::testing::Values(
        DropCase{"BaseRefusesAFile", Receiver::Base, {"notes.txt"}, false, ""},
        DropCase{"FileTakesOneFile", Receiver::File, {"notes.txt"}, true, "notes.txt"},
        DropCase{"FileRefusesTwoFiles", Receiver::File, {"notes.txt", "more.txt"}, false, ""},
        DropCase{"FileRefusesAFolder", Receiver::File, {"Folder"}, false, ""},
        DropCase{"FileResolvingTakesAFolderAlias", Receiver::FileResolving, {"Folder alias"}, true,
            "Folder"},
        DropCase{"FileResolvingRefusesABrokenAlias", Receiver::FileResolving, {"Gone alias"}, false,
            ""},
        DropCase{"FolderTakesAFolder", Receiver::Folder, {"Folder"}, true, "Folder"},
        DropCase{"FolderRefusesAFile", Receiver::Folder, {"notes.txt"}, false, ""},
        DropCase{"FolderRefusesTwoFolders", Receiver::Folder, {"Folder", "Folder alias"}, false,
            ""},
        DropCase{"FolderResolvingDeliversTheAliasedFolder", Receiver::FolderResolving,
            {"Folder alias"}, true, "Folder"},
        DropCase{"FolderResolvingRefusesTwoItems", Receiver::FolderResolving,
            {"Folder", "notes.txt"}, false, ""}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(DragAndDropTest, TheHighlightShowsOnlyWhileAnAcceptableDragIsInside)
{
    Install(Receiver::File);
    // hilitedInside is read between the move and the drop: on for an acceptable file, off again
    // after the drop.
    bool hilitedInside = false;
    EXPECT_TRUE(Drop({fFile}, [&] { hilitedInside = fReceiver->fHilited; }));
    EXPECT_TRUE(hilitedInside);
    EXPECT_FALSE(fReceiver->fHilited);

    // Starts at true so the check proves the callback really wrote false for the refused folder.
    hilitedInside = true;
    EXPECT_FALSE(Drop({fFolder}, [&] { hilitedInside = fReceiver->fHilited; }));
    EXPECT_FALSE(hilitedInside);
}

TEST_F(DragAndDropTest, AFreedReceiverNoLongerTakesDrops)
{
    Install(Receiver::File);
    // Cleared after freeing so TearDown does not free it again; the freed receiver then refuses
    // the file.
    fReceiver->Free();
    fReceiver = nullptr;
    EXPECT_FALSE(Drop({fFile}));
}

} // namespace
