// Where a set's window opens: a saved set brings its window back to the place it had when it
// was saved, on the screens it was saved on; a place that lies off every screen is not used.
#include "MainWindowTestSupport.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"
#include "settings/TMirrorlaneFile.h"

#include <QRect>

#include <algorithm>

using namespace mainwindowtest;

namespace {

constexpr int kMenuBar = 22;

Rect ContentOf(TMirrorlaneWindow* window)
{
    Rect bounds{};
    EXPECT_TRUE(window->GetWindowBounds(bounds));
    return bounds;
}

class MainWindowPlacesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Two screens side by side, the second one lower.
        toolbox::testing::SetScreens({QRect(0, 0, 1280, 800), QRect(1280, 100, 1024, 768)}, kMenuBar);
        fSetFile = fDir.Path() / "Daily.mlset";
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        toolbox::testing::SetScreens({}, 0);
    }

    // Saves the window's set as a new document at fSetFile and closes the window.
    void SaveAndClose(TMirrorlaneWindow* window)
    {
        const FSSpec folder = SpecOf(fDir.Path());
        Str255 name;
        ToPascal(fSetFile.filename().string(), name);
        FSSpec file{};
        ASSERT_EQ(FSMakeFSSpec(folder.vRefNum, DirIdOf(fDir.Path()), name, &file), fnfErr);
        window->document->fileSpec = file;
        window->document->onDisk = false;
        ASSERT_TRUE(window->document->WriteToDisk());
        window->document->isDirty = false;
        Close(window);
    }

    // Opens fSetFile in a new window, as the application's Open command does.
    TMirrorlaneWindow* Open()
    {
        TMirrorlaneWindow* window = NewWindow();
        window->document->fileSpec = SpecOf(fSetFile);
        EXPECT_TRUE(window->document->ReadFromDisk());
        return window;
    }

    void Close(TMirrorlaneWindow* window)
    {
        window->Free();
        fWindows.erase(std::find(fWindows.begin(), fWindows.end(), window));
    }

    static SInt32 DirIdOf(const fs::path& folder)
    {
        FSRef ref;
        FSCatalogInfo info{};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr), noErr);
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr), noErr);
        return SInt32(info.nodeID);
    }

    fs::path fSetFile;
};

} // namespace

TEST_F(MainWindowPlacesTest, AReopenedSetFindsItsWindowWhereItWasSaved)
{
    struct Case {
        const char* name;
        Point topLeft;
    } cases[] = {
        {"on the main screen", Point{180, 90}},
        {"on the second screen", Point{300, 1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMirrorlaneWindow* window = NewSetWindow();
        MoveWindow(window->fWindowRef, c.topLeft.h, c.topLeft.v, false);
        const Rect saved = ContentOf(window);
        ASSERT_EQ(saved.top, c.topLeft.v);
        ASSERT_EQ(saved.left, c.topLeft.h);
        SaveAndClose(window);

        TMirrorlaneWindow* reopened = Open();
        const Rect placed = ContentOf(reopened);
        EXPECT_EQ(placed.top, saved.top);
        EXPECT_EQ(placed.left, saved.left);
        EXPECT_EQ(placed.bottom - placed.top, saved.bottom - saved.top);
        EXPECT_EQ(placed.right - placed.left, saved.right - saved.left);
        reopened->document->isDirty = true;  // stays open when the next window opens
        Close(reopened);
        fs::remove(fSetFile);
    }
}

TEST_F(MainWindowPlacesTest, APlaceOffEveryScreenBringsTheWindowBackOnScreen)
{
    TMirrorlaneWindow* window = NewSetWindow();
    // Below the second screen and right of the main one: on neither.
    MoveWindow(window->fWindowRef, 1400, 2000, false);
    ASSERT_EQ(ContentOf(window).top, 2000);
    SaveAndClose(window);

    TMirrorlaneWindow* reopened = Open();
    const Rect placed = ContentOf(reopened);
    bool onAScreen = false;
    for (const QRect& screen : {QRect(0, 0, 1280, 800), QRect(1280, 100, 1024, 768)})
        onAScreen = onAScreen || screen.contains(QRect(placed.left, placed.top, placed.right - placed.left,
                                                    placed.bottom - placed.top));
    EXPECT_TRUE(onAScreen) << placed.top << "," << placed.left;
}
