// Folders dropped on the set window: real Qt drag events on the window's widget go through the
// platform's Drag Manager to the window's drop target, which frames the box under the mouse and
// stores the dropped folder as the source or the destination.
#include "MainWindowTestSupport.h"

#include "mainwindow/TMLDragAndDrop.h"
#include "mainwindow/TStartButton.h"
#include "platform/Aliases.h"
#include "platform/ToolboxTesting.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <vector>

using namespace mainwindowtest;

namespace {

// Returns an empty string when there is no alias or its name can't be read, so a missing folder
// compares unequal to any real folder name.
std::string AliasName(AliasHandle alias)
{
    Str63 name;
    if (!alias || GetAliasInfo(alias, asiAliasName, name) != noErr)
        return {};
    return Text(name);
}

// Point holds v before h, so a rect with top 10, left 20, bottom 50 and right 120 gives v 30, h
// 70; the integer division drops any half pixel.
Point CentreOf(const Rect& r)
{
    return Point{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
}

class MainWindowDropsTest : public MainWindowTest {
protected:
    // Besides the fixture's Source and Backup folders, makes a folder to drop, a second folder, a
    // symbolic link named "Dropped alias" that points at the first, and a plain file, so the cases
    // can drop each kind of item.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        fFolder = fDir.Path() / "Dropped";
        fs::create_directories(fFolder);
        fs::create_directories(fDir.Path() / "Other");
        fs::create_directory_symlink(fFolder, fDir.Path() / "Dropped alias");
        Write(fDir.Path() / "notes.txt", "x", 0);
    }

    // Drags the items over the window through the points (local to the window) and drops them
    // at the last one; `atPoint` runs after the move to each point. Whether the drop was taken.
    bool Drag(TMirrorlaneWindow* window, const std::vector<Point>& points,
        const std::vector<std::string>& names, const std::function<void(size_t)>& atPoint = {})
    {
        QWidget* widget = toolbox::testing::WidgetOf(window->fWindowRef);
        EXPECT_NE(widget, nullptr);
        if (!widget || points.empty())
            return false;
        // The widget may carry a menu band above the window's content.
        Rect port{};
        GetWindowPortBounds(window->fWindowRef, &port);
        // Example: a widget 420 high over a port 400 high gives a band of 20, so local point h 30,
        // v 50 on a port whose top-left is 0,0 becomes widget point (30, 70).
        const int band = widget->height() - (port.bottom - port.top);
        auto at = [&](Point p) { return QPoint(p.h - port.left, p.v - port.top + band); };

        // The mime data must outlive all three events, since each event only points at it; each
        // name is resolved under the temporary directory and sent as a file URL.
        QMimeData data;
        QList<QUrl> urls;
        for (const std::string& name : names)
            urls << QUrl::fromLocalFile(QString::fromStdString((fDir.Path() / name).string()));
        data.setUrls(urls);
        // Enter goes to the first point, then a move goes to every point, the first one included,
        // so atPoint always sees the state after a move.
        QDragEnterEvent enter(at(points.front()), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        for (size_t i = 0; i < points.size(); ++i) {
            QDragMoveEvent move(at(points[i]), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &move);
            if (atPoint)
                atPoint(i);
        }
        // The drop lands on the last point; isAccepted reports whether the window's drop target
        // took it.
        QDropEvent drop(QPointF(at(points.back())), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        return drop.isAccepted();
    }

    // Lands 20 below the source box's bottom and 20 right of its left edge; the cases rely on this
    // point being in neither box.
    Point Outside(TMirrorlaneWindow* window)
    {
        return Point{SInt16(window->sourceRect.bottom + 20), SInt16(window->sourceRect.left + 20)};
    }

    fs::path fFolder;
};

} // namespace

TEST_F(MainWindowDropsTest, AFolderDroppedOnABoxBecomesItsFolder)
{
    // Where picks the point: a box's centre or Outside. boxWhileOver is the box expected while the
    // mouse hovers, and source and destination are the folder names expected afterwards.
    enum Where { kSource, kDestination, kOutside };
    struct Case {
        const char* name;
        Where where;
        std::vector<std::string> items;
        bool taken;
        SInt16 boxWhileOver;
        std::string source;
        std::string destination;
    } cases[] = {
        {"a folder on the source box", kSource, {"Dropped"}, true, kSourceTargetBox, "Dropped", "Backup"},
        {"a folder on the destination box", kDestination, {"Dropped"}, true, kDestinationTargetBox,
            "Source", "Dropped"},
        {"an alias to a folder", kDestination, {"Dropped alias"}, true, kDestinationTargetBox, "Source",
            "Dropped"},
        {"a file", kSource, {"notes.txt"}, false, kNoTargetBox, "Source", "Backup"},
        {"two folders", kSource, {"Dropped", "Other"}, false, kNoTargetBox, "Source", "Backup"},
        {"a folder outside both boxes", kOutside, {"Dropped"}, false, kNoTargetBox, "Source", "Backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMirrorlaneWindow* window = NewSetWindow();
        // These values are set before the drag so the checks after it can show that the drop did
        // not change them.
        window->document->lastBackupDate = 12345;
        window->document->sourceAvailable = false;
        window->document->destinationAvailable = false;
        const Point point = c.where == kSource ? CentreOf(window->sourceRect)
            : c.where == kDestination          ? CentreOf(window->destinationRect)
                                               : Outside(window);
        SInt16 boxWhileOver = -1;
        bool framed = false;
        // The callback samples the target while the mouse is over the point; after the drop, both
        // the box and the frame must be cleared again in every case.
        const bool taken = Drag(window, {point}, c.items, [&](size_t) {
            boxWhileOver = window->dropTarget->targetBox;
            framed = window->dropTarget->fHilited;
        });
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(boxWhileOver, c.boxWhileOver);
        EXPECT_EQ(framed, c.boxWhileOver != kNoTargetBox);
        EXPECT_EQ(window->dropTarget->targetBox, kNoTargetBox);
        EXPECT_FALSE(window->dropTarget->fHilited);
        EXPECT_EQ(AliasName(window->document->sourceAlias), c.source);
        EXPECT_EQ(AliasName(window->document->destinationAlias), c.destination);
        // Only a drop that was taken marks the set dirty.
        EXPECT_EQ(bool(window->document->isDirty), c.taken);
        // A drop keeps the date of the last run and the availability flags.
        EXPECT_EQ(window->document->lastBackupDate, 12345u);
        EXPECT_FALSE(window->document->sourceAvailable);
        EXPECT_FALSE(window->document->destinationAvailable);
        window->document->isDirty = true;  // stays open when the next window opens
    }
}

TEST_F(MainWindowDropsTest, TheFrameFollowsTheMouseFromBoxToBoxAndLeavesOutsideThem)
{
    TMirrorlaneWindow* window = NewSetWindow();
    // Three moves: the source box, the destination box, then outside both. The drop lands outside,
    // so it is refused and neither the folders nor the dirty flag change.
    const std::vector<Point> path = {CentreOf(window->sourceRect), CentreOf(window->destinationRect),
        Outside(window)};
    std::vector<SInt16> boxes;
    std::vector<bool> framed;
    EXPECT_FALSE(Drag(window, path, {"Dropped"}, [&](size_t) {
        boxes.push_back(window->dropTarget->targetBox);
        framed.push_back(window->dropTarget->fHilited);
    }));
    EXPECT_EQ(boxes, (std::vector<SInt16>{kSourceTargetBox, kDestinationTargetBox, kNoTargetBox}));
    EXPECT_EQ(framed, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(AliasName(window->document->sourceAlias), "Source");
    EXPECT_EQ(AliasName(window->document->destinationAlias), "Backup");
    EXPECT_FALSE(window->document->isDirty);
}

TEST_F(MainWindowDropsTest, DroppingBothFoldersOnANewSetEnablesStartAndShowsThem)
{
    // NewWindow gives a set with no folders, so Start stays off after the first drop and turns on
    // only once the second folder arrives.
    TMirrorlaneWindow* window = NewWindow();
    EXPECT_FALSE(window->startButton->IsEnabled());
    EXPECT_TRUE(Drag(window, {CentreOf(window->sourceRect)}, {"Dropped"}));
    EXPECT_FALSE(window->startButton->IsEnabled());
    EXPECT_TRUE(Drag(window, {CentreOf(window->destinationRect)}, {"Other"}));
    EXPECT_TRUE(window->startButton->IsEnabled());
    EXPECT_EQ(Text(window->texts[kSourceLine1Text]), "Dropped");
    EXPECT_EQ(Text(window->texts[kDestinationLine1Text]), "Other");
}

TEST_F(MainWindowDropsTest, ADropDuringARunIsRefused)
{
    TMirrorlaneWindow* window = NewSetWindow();
    // With a run marked as going on, the drop is refused; the flag is cleared again at once so the
    // checks run with no run marked.
    gRunState.backupRunning = true;
    EXPECT_FALSE(Drag(window, {CentreOf(window->sourceRect)}, {"Dropped"}));
    gRunState.backupRunning = false;
    EXPECT_EQ(AliasName(window->document->sourceAlias), "Source");
    EXPECT_FALSE(window->document->isDirty);
}
