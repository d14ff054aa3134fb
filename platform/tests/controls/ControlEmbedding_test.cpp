// The root control, containers and what hiding, deactivating, moving and disposing of a
// container does to the controls it holds.
#include "ControlFixture.h"

#include "platform/Errors.h"

using namespace toolboxtest;

namespace {

// The root is made before any control, so every control that Make creates goes into the root.
class ControlEmbeddingTest : public ControlTest {
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        ASSERT_EQ(CreateRootControl(fWindow, &fRoot), noErr);
    }
    ControlRef fRoot = nullptr;
};

// GetRootControl returns the fixture's root and the new button's parent is that root. Sub-control
// indexes start at 1, so with one child, index 2 gives paramErr. A second root is refused.
TEST_F(ControlEmbeddingTest, NewControlsGoIntoTheRoot)
{
    ControlRef root = nullptr;
    EXPECT_EQ(GetRootControl(fWindow, &root), noErr);
    EXPECT_EQ(root, fRoot);
    ControlRef button = Make(pushButProc, {10, 10, 30, 100}, "OK");
    ControlRef parent = nullptr;
    EXPECT_EQ(GetSuperControl(button, &parent), noErr);
    EXPECT_EQ(parent, fRoot);
    UInt16 count = 0;
    EXPECT_EQ(CountSubControls(fRoot, &count), noErr);
    EXPECT_EQ(count, 1);
    ControlRef first = nullptr;
    EXPECT_EQ(GetIndexedSubControl(fRoot, 1, &first), noErr);
    EXPECT_EQ(first, button);
    EXPECT_EQ(GetIndexedSubControl(fRoot, 2, &first), paramErr);
    EXPECT_EQ(CreateRootControl(fWindow, &root), errRootAlreadyExists);
}

// A window that got a control before a root has none, and it can no longer get one.
TEST_F(ControlEmbeddingTest, RootComesBeforeAnyControl)
{
    Rect bounds{100, 600, 300, 900};
    WindowRef other = NewCWindow(nullptr, &bounds, PStr("Other"), false, documentProc,
        kFirstWindowOfClass, false, nullptr);
    Rect r{10, 10, 30, 100};
    NewControl(other, &r, PStr("OK"), true, 0, 0, 1, pushButProc, nullptr);
    ControlRef root = nullptr;
    EXPECT_EQ(GetRootControl(other, &root), errNoRootControl);
    EXPECT_EQ(CreateRootControl(other, &root), errControlsAlreadyExist);
    DisposeWindow(other);
}

TEST_F(ControlEmbeddingTest, ContainersPassOnVisibilityAndActivation)
{
    // The check box's rectangle lies inside the group's rectangle, and AutoEmbedControl puts it
    // into the group.
    ControlRef group = Make(kControlGroupBoxTextTitleProc, {10, 10, 200, 300}, "Options");
    ControlRef box = Make(checkBoxProc, {30, 20, 50, 200}, "Ignore aliases");
    ASSERT_EQ(AutoEmbedControl(box, fWindow), noErr);
    ControlRef parent = nullptr;
    GetSuperControl(box, &parent);
    EXPECT_EQ(parent, group);

    HideControl(group);
    EXPECT_FALSE(IsControlVisible(box));
    ControlRef found = nullptr;
    // Point is vertical first: (40, 30) lies inside the box, yet a hidden container's child is not
    // found.
    EXPECT_EQ(FindControl(Point{40, 30}, fWindow, &found), kControlNoPart);
    ShowControl(group);
    EXPECT_TRUE(IsControlVisible(box));

    DeactivateControl(fRoot);
    EXPECT_FALSE(IsControlActive(box));
    EXPECT_EQ(GetControlHilite(box), kControlInactivePart);
    ActivateControl(fRoot);
    EXPECT_TRUE(IsControlActive(box));
    // A control deactivated on its own stays so when its container comes back.
    DeactivateControl(box);
    DeactivateControl(group);
    ActivateControl(group);
    EXPECT_FALSE(IsControlActive(box));
}

// Embedding must not make a cycle, must not use a non-container as the parent and must not move
// the root. Counting the sub-controls of a push button fails the same way.
TEST_F(ControlEmbeddingTest, EmbeddingErrors)
{
    ControlRef group = Make(kControlGroupBoxTextTitleProc, {10, 10, 200, 300}, "Group");
    ControlRef inner = Make(kControlUserPaneProc, {20, 20, 100, 100}, "");
    ControlRef button = Make(pushButProc, {30, 30, 50, 90}, "OK");
    EXPECT_EQ(EmbedControl(inner, group), noErr);
    EXPECT_EQ(EmbedControl(button, inner), noErr);
    // The group holds inner, and inner holds button, so putting group into either of them would
    // make it contain itself.
    EXPECT_EQ(EmbedControl(group, button), errCantEmbedIntoSelf);
    EXPECT_EQ(EmbedControl(group, inner), errCantEmbedIntoSelf);
    ControlRef other = Make(checkBoxProc, {120, 20, 140, 100}, "Box");
    EXPECT_EQ(EmbedControl(other, button), errControlIsNotEmbedder);
    EXPECT_EQ(EmbedControl(fRoot, group), errCantEmbedRoot);
    EXPECT_EQ(CountSubControls(button, nullptr), errControlIsNotEmbedder);
}

TEST_F(ControlEmbeddingTest, MovingAContainerMovesWhatItHolds)
{
    ControlRef group = Make(kControlGroupBoxTextTitleProc, {10, 10, 100, 200}, "Group");
    ControlRef button = Make(pushButProc, {30, 30, 50, 90}, "OK");
    EmbedControl(button, group);
    // MoveControl takes the new top-left corner. The group's corner goes from (10, 10) to h 50, v
    // 110, which moves it 40 across and 100 down, so the button's left goes 30 to 70 and its top
    // 30 to 130.
    MoveControl(group, 50, 110);
    Rect r;
    GetControlBounds(button, &r);
    EXPECT_EQ(r.left, 70);
    EXPECT_EQ(r.top, 130);
    // SizeControl sets width 300 and height 40 from the corner at h 50, v 110, so right becomes
    // 350 and bottom becomes 150.
    SizeControl(group, 300, 40);
    GetControlBounds(group, &r);
    EXPECT_EQ(r.right, 350);
    EXPECT_EQ(r.bottom, 150);
}

// Disposing of the group also disposes of the button inside it, while the loose button stays as
// the root's only child. KillControls then removes every control, the root included.
TEST_F(ControlEmbeddingTest, DisposingOfAContainerDisposesOfWhatItHolds)
{
    ControlRef group = Make(kControlGroupBoxTextTitleProc, {10, 10, 100, 200}, "Group");
    ControlRef button = Make(pushButProc, {30, 30, 50, 90}, "OK");
    ControlRef loose = Make(pushButProc, {130, 30, 150, 90}, "Cancel");
    EmbedControl(button, group);
    DisposeControl(group);
    EXPECT_FALSE(IsValidControlHandle(button));
    EXPECT_TRUE(IsValidControlHandle(loose));
    UInt16 count = 0;
    CountSubControls(fRoot, &count);
    EXPECT_EQ(count, 1);
    KillControls(fWindow);
    EXPECT_FALSE(IsValidControlHandle(loose));
    EXPECT_FALSE(IsValidControlHandle(fRoot));
}

// Disposing of a window makes its controls invalid, and NewControl with the disposed window
// returns nullptr.
TEST(ControlWindowTest, DisposingOfTheWindowDisposesOfItsControls)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef window = NewCWindow(nullptr, &bounds, PStr("W"), false, documentProc,
        kFirstWindowOfClass, false, nullptr);
    Rect r{10, 10, 30, 100};
    ControlRef c = NewControl(window, &r, PStr("OK"), true, 0, 0, 1, pushButProc, nullptr);
    ASSERT_TRUE(IsValidControlHandle(c));
    DisposeWindow(window);
    EXPECT_FALSE(IsValidControlHandle(c));
    EXPECT_EQ(NewControl(window, &r, PStr("OK"), true, 0, 0, 1, pushButProc, nullptr), nullptr);
}

} // namespace
