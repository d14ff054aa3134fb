// A document window and the application's menus in the bar: an application menu (128), File
// (129) with command keys, Edit (130), and a submenu (200) reached from File's item 5.
#pragma once

#include "platform/Events.h"
#include "platform/MenuTesting.h"
#include "platform/Menus.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>

namespace menutest {

// A Pascal string made from a C++ string.
class P {
public:
    explicit P(const std::string& text)
    {
        fBytes[0] = UInt8(text.size());
        std::copy(text.begin(), text.end(), fBytes + 1);
    }
    operator const unsigned char*() const { return fBytes; }

private:
    Str255 fBytes{};
};

inline std::string ItemText(MenuRef menu, MenuItemIndex item)
{
    Str255 text;
    GetMenuItemText(menu, item, text);
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Runs `step` on the first pop-up menu that opens while `call` runs.
inline void WhenMenuOpens(std::function<void(QMenu*)> step)
{
    QTimer::singleShot(0, [step] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        step(popup);
    });
}

// The action of a visible menu whose text starts with `text`.
inline QAction* ActionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text().startsWith(text))
            return a;
    return nullptr;
}

inline void ClickAction(QMenu* menu, QAction* action)
{
    ASSERT_NE(action, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
        menu->actionGeometry(action).center());
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        toolbox::testing::ResetInput();
        fApple = NewMenu(128, P("\x14"));
        AppendMenu(fApple, P("About Mirrorlane;-"));
        fFile = NewMenu(129, P("File"));
        AppendMenu(fFile, P("New/N;Open\xE2\x80\xA6/O;-;Close/W"));
        AppendMenuItemText(fFile, P("Aliases & c"));
        fEdit = NewMenu(130, P("Edit"));
        AppendMenu(fEdit, P("Undo/Z;-;Cut/X;Copy/C;Paste"));
        fSub = NewMenu(200, P("Aliases"));
        AppendMenu(fSub, P("Keep;Resolve/R;Ignore"));
        SetMenuItemHierarchicalID(fFile, 5, 200);
        InsertMenu(fApple, 0);
        InsertMenu(fFile, 0);
        InsertMenu(fEdit, 0);
        InsertMenu(fSub, hierMenu);
        DrawMenuBar();
    }
    void TearDown() override
    {
        if (fWindow)
            DisposeWindow(fWindow);
        for (MenuRef m : {fApple, fFile, fEdit, fSub})
            DisposeMenu(m);
        DisableMenuCommand(nullptr, kHICommandPreferences);
        HiliteMenu(0);
        toolbox::testing::ResetInput();
    }

    WindowRef OpenWindow(SInt16 procID = documentProc)
    {
        Rect bounds{100, 60, 300, 460};
        fWindow = NewCWindow(nullptr, &bounds, P("Set"), true, procID,
            kFirstWindowOfClass, true, nullptr);
        return fWindow;
    }

    QMenuBar* Bar() { return toolbox::testing::WindowMenuBar(fWindow); }

    // The title action of a menu in the window's bar.
    QAction* Title(const QString& text)
    {
        for (QAction* a : Bar()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    // Clicks a title of the window's bar and reads the mouse-down it posts.
    EventRecord ClickTitle(const QString& text)
    {
        QAction* title = Title(text);
        EXPECT_NE(title, nullptr);
        if (title)
            QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier,
                Bar()->actionGeometry(title).center());
        EventRecord e{};
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        return e;
    }

    MenuRef fApple = nullptr;
    MenuRef fFile = nullptr;
    MenuRef fEdit = nullptr;
    MenuRef fSub = nullptr;
    WindowRef fWindow = nullptr;
};

} // namespace menutest
