// Files and folders dragged onto a real (offscreen) window as Qt drag events with a
// text/uri-list: the tracking messages, the items and their 'hfs ' flavours, the drop and the
// highlight.
#include "platform/Drag.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Finder.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QUrl>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// Shared with both handlers through refCon. It holds the tracking messages in the order they
// arrive, the flavours Receive read, the result Receive returns, and whether Track shows the
// highlight.
struct Seen {
    std::vector<DragTrackingMessage> messages;
    std::vector<HFSFlavor> dropped;
    OSErr answer = noErr;
    bool hilite = false;
};

OSErr Track(DragTrackingMessage message, WindowRef window, void* refCon, DragRef drag)
{
    auto* seen = static_cast<Seen*>(refCon);
    seen->messages.push_back(message);
    // The highlight is shown only for in-window messages, and only when asked. The Qt side accepts
    // the drag only when it is shown.
    if (message == kDragTrackingInWindow && seen->hilite) {
        Rect port;
        GetWindowPortBounds(window, &port);
        RgnHandle rgn = NewRgn();
        RectRgn(rgn, &port);
        ShowDragHilite(drag, rgn, true);
        DisposeRgn(rgn);
    }
    return noErr;
}

OSErr Receive(WindowRef, void* refCon, DragRef drag)
{
    auto* seen = static_cast<Seen*>(refCon);
    UInt16 count = 0;
    CountDragItems(drag, &count);
    // Items are numbered from 1. Each index is turned into a reference number before its flavour
    // is read.
    for (UInt16 i = 1; i <= count; ++i) {
        DragItemRef item = 0;
        GetDragItemReferenceNumber(drag, i, &item);
        HFSFlavor flavor{};
        // size goes in as the buffer's capacity and comes back as the bytes written. Equal to
        // sizeof means a whole HFSFlavor arrived.
        Size size = sizeof flavor;
        EXPECT_EQ(GetFlavorData(drag, item, kDragFlavorTypeHFS, &flavor, &size, 0), noErr);
        EXPECT_EQ(size, Size(sizeof flavor));
        seen->dropped.push_back(flavor);
    }
    // dragNotAcceptedErr here makes Qt see the drop as refused.
    return seen->answer;
}

class DragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rect bounds{100, 100, 300, 400};
        // A Pascal title: the length byte 4 followed by "Drop".
        fWindow = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\x04" "Drop"),
            true, documentProc, kFirstWindowOfClass, true, nullptr);
        // The synthetic Qt drag events are sent to this widget.
        fWidget = toolbox::testing::WidgetOf(fWindow);
        ASSERT_NE(fWidget, nullptr);
        // A one-byte file and an empty folder in the temporary directory serve as the dragged
        // items.
        fFile = fDir.WriteFile("set.mlset", "x");
        std::filesystem::create_directory(fDir.Path() / "Folder");
        // Both handlers get &fSeen as refCon. fSeen outlives them, because they are removed in
        // TearDown.
        InstallTrackingHandler(Track, fWindow, &fSeen);
        InstallReceiveHandler(Receive, fWindow, &fSeen);
    }
    void TearDown() override
    {
        // The handlers are removed before the window is disposed of.
        RemoveTrackingHandler(Track, fWindow);
        RemoveReceiveHandler(Receive, fWindow);
        DisposeWindow(fWindow);
    }

    // The Qt events do not own the mime data. fData deletes the previous object and keeps this
    // one, so the returned pointer holds until the next call or until the fixture ends.
    QMimeData* Urls(const std::vector<std::filesystem::path>& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const auto& p : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(p.string()));
        data->setUrls(urls);
        fData.reset(data);
        return data;
    }
    // Enters, moves and drops; whether the drop was accepted.
    bool DragAndDrop(QMimeData* data)
    {
        // In the widget's local coordinates.
        const QPoint at(50, 60);
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &enter);
        // An unaccepted enter means no drag began, so the move and the drop are skipped.
        if (!enter.isAccepted())
            return false;
        QDragMoveEvent move(at + QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &move);
        QDropEvent drop(QPointF(at + QPoint(5, 5)), Qt::CopyAction, data, Qt::LeftButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &drop);
        // The drop counts as accepted only when the receive handler answered noErr, as the refused
        // case shows.
        return drop.isAccepted();
    }

    testsupport::TempDir fDir;
    std::filesystem::path fFile;
    WindowRef fWindow = nullptr;
    QWidget* fWidget = nullptr;
    Seen fSeen;
    std::unique_ptr<QMimeData> fData;
};

TEST_F(DragTest, ADropReachesTheHandlersWithEachItemsFlavour)
{
    FSRef ref;
    FSSpec spec;
    // Path to FSRef to FSSpec, so that the type and creator can be set. The dropped HFSFlavor must
    // carry them.
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(fFile.c_str()), &ref, nullptr), noErr);
    ASSERT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr);
    FInfo info{};
    FSpGetFInfo(&spec, &info);
    info.fdType = FOUR_CHAR("MrLf");
    info.fdCreator = FOUR_CHAR("MrLn");
    ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);

    fSeen.hilite = true;
    EXPECT_TRUE(DragAndDrop(Urls({fFile, fDir.Path() / "Folder"})));
    // The enter brings the two enter messages and one in-window message, the move a second
    // in-window message, and the drop the two leave messages.
    EXPECT_EQ(fSeen.messages, (std::vector<DragTrackingMessage>{kDragTrackingEnterHandler,
        kDragTrackingEnterWindow, kDragTrackingInWindow, kDragTrackingInWindow,
        kDragTrackingLeaveWindow, kDragTrackingLeaveHandler}));
    ASSERT_EQ(fSeen.dropped.size(), 2u);
    EXPECT_EQ(fSeen.dropped[0].fileType, FOUR_CHAR("MrLf"));
    EXPECT_EQ(fSeen.dropped[0].fileCreator, FOUR_CHAR("MrLn"));
    EXPECT_EQ(fSeen.dropped[0].fileSpec.parID, spec.parID);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fSeen.dropped[0].fileSpec.name + 1),
                  fSeen.dropped[0].fileSpec.name[0]), "set.mlset");
    // The folder is reported with type 'fold'.
    EXPECT_EQ(fSeen.dropped[1].fileType, FOUR_CHAR("fold"));
}

TEST_F(DragTest, ARefusedDropIsNotAcceptedAndNonFilesAreNotDragsAtAll)
{
    fSeen.answer = dragNotAcceptedErr;
    fSeen.hilite = true;
    EXPECT_FALSE(DragAndDrop(Urls({fFile})));
    // Receive still ran and saw the item, though its answer refused the drop.
    EXPECT_EQ(fSeen.dropped.size(), 1u);

    fSeen = Seen{};
    // A URL that is not a local file makes no drag: the enter is refused and no handler hears
    // anything.
    auto* web = new QMimeData;
    web->setUrls({QUrl("https://example.org/")});
    fData.reset(web);
    EXPECT_FALSE(DragAndDrop(web));
    EXPECT_TRUE(fSeen.messages.empty());
}

TEST_F(DragTest, TheDragIsAnsweredNoWhereTheWindowShowsNoHighlight)
{
    // The other program hears "no" while the drag moves, before it lets go, so that it never
    // counts a drop that the window would refuse as taken.
    QMimeData* data = Urls({fFile});
    for (bool hilite : {false, true}) {
        SCOPED_TRACE(hilite ? "highlighted" : "not highlighted");
        fSeen = Seen{};
        fSeen.hilite = hilite;
        QDragEnterEvent enter(QPoint(50, 60), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &enter);
        // The enter and the move are accepted exactly when the highlight is shown.
        EXPECT_EQ(enter.isAccepted(), hilite);
        QDragMoveEvent move(QPoint(55, 65), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &move);
        EXPECT_EQ(move.isAccepted(), hilite);
        // Each round ends with a leave, so the next enter starts a new drag.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(fWidget, &leave);
    }
}

TEST_F(DragTest, AWindowWithoutHandlersRefusesTheDrag)
{
    // With the receive handler gone, the drop is refused. Removing it again gives
    // handlerNotFoundErr, and installing it twice gives duplicateHandlerErr.
    RemoveReceiveHandler(Receive, fWindow);
    EXPECT_FALSE(DragAndDrop(Urls({fFile})));
    EXPECT_EQ(RemoveReceiveHandler(Receive, fWindow), handlerNotFoundErr);
    EXPECT_EQ(InstallReceiveHandler(Receive, fWindow, &fSeen), noErr);
    EXPECT_EQ(InstallReceiveHandler(Receive, fWindow, &fSeen), duplicateHandlerErr);
}

TEST_F(DragTest, TheHighlightFramesThePortUntilHidden)
{
    fSeen.hilite = true;
    Rect all;
    GetWindowPortBounds(fWindow, &all);
    // Validating the whole port first means any update found later comes from hiding the
    // highlight.
    ValidWindowRect(fWindow, &all);
    QMimeData* data = Urls({fFile});
    QDragEnterEvent enter(QPoint(50, 60), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fWidget, &enter);
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    const QImage image = toolbox::testing::WindowImage(fWindow);
    // The port is 300 wide, so x = 1 and x = 298 fall on the frame at the left and right edges,
    // and x = 150 lies inside it.
    EXPECT_EQ(image.pixelColor(1, 100), highlight);    // the left edge
    EXPECT_EQ(image.pixelColor(298, 100), highlight);  // the right edge
    EXPECT_NE(image.pixelColor(150, 100), highlight);  // not the middle
    EventRecord update{};
    // While the highlight is shown, no update is pending.
    EXPECT_FALSE(CheckUpdate(&update));
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(fWidget, &leave);
    EXPECT_TRUE(CheckUpdate(&update));                 // the frame is drawn again on update
    EXPECT_EQ(reinterpret_cast<WindowRef>(update.message), fWindow);
}

TEST_F(DragTest, CallsWithoutACurrentDragFail)
{
    UInt16 count = 0;
    // With no drag in progress, a made-up reference and a null one are both refused.
    EXPECT_EQ(CountDragItems(reinterpret_cast<DragRef>(0x1234), &count), badDragRefErr);
    EXPECT_EQ(HideDragHilite(nullptr), badDragRefErr);
}

} // namespace
