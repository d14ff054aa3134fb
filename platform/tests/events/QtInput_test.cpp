// Real Qt key and mouse events delivered to a real (offscreen) window and read back as event
// records: virtual key codes, character codes, modifiers, the key map and the mouse button.
#include "platform/Events.h"
#include "platform/ToolboxTesting.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

class QtInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rect fields run top, left, bottom, right, so the window's content origin is global (50,
        // 100); the mouse tests add that offset to widget-local points.
        Rect bounds{100, 50, 300, 350};
        // The title is a Pascal string whose first byte is its length, 5.
        fWindow = NewCWindow(nullptr, &bounds, (const unsigned char*)"\x05Input", true,
            documentProc, kFirstWindowOfClass, true, nullptr);
        // Test input is sent straight to the Qt widget behind the window rather than through a
        // platform event loop.
        fWidget = toolbox::testing::WidgetOf(fWindow);
        ASSERT_NE(fWidget, nullptr);
        // ResetInput runs in both SetUp and TearDown, so each test starts and ends with input
        // reset and nothing held or queued carries over to the next test.
        toolbox::testing::ResetInput();
    }
    void TearDown() override
    {
        DisposeWindow(fWindow);
        toolbox::testing::ResetInput();
    }

    // The next key-down or auto-key event.
    EventRecord NextKey()
    {
        // EXPECT rather than ASSERT: when no key event is queued, the zeroed record is still
        // returned and the caller's checks on it fail instead of the test stopping.
        EventRecord e{};
        EXPECT_TRUE(GetNextEvent(keyDownMask | autoKeyMask, &e));
        return e;
    }

    void MoveMouse(QPoint local)
    {
        // The global position is derived from the widget's own mapping, so the local and global
        // points of the move agree with where the window really is; sendEvent delivers it at once.
        QMouseEvent move(QEvent::MouseMove, local, fWidget->mapToGlobal(local), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fWidget, &move);
    }

    WindowRef fWindow = nullptr;
    QWidget* fWidget = nullptr;
};

// One row of the key table: the Qt key and modifiers pressed, then the expected virtual key code
// (message bits 8 to 15), character code (low byte) and modifier bits.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UInt16 keyCode;
    UInt8 charCode;
    EventModifiers expectModifiers;
};

TEST_F(QtInputTest, KeysBecomeVirtualKeyCodesAndCharacters)
{
    // Qt's Control maps to cmdKey and Alt to optionKey; keypad keys need KeypadModifier to get
    // their keypad codes (71, 76, 87) rather than the main-row ones.
    const KeyCase cases[] = {
        {Qt::Key_Left, Qt::NoModifier, 123, kLeftArrowCharCode, 0},
        {Qt::Key_Right, Qt::NoModifier, 124, kRightArrowCharCode, 0},
        {Qt::Key_Down, Qt::NoModifier, 125, kDownArrowCharCode, 0},
        {Qt::Key_Up, Qt::NoModifier, 126, kUpArrowCharCode, 0},
        {Qt::Key_Backspace, Qt::NoModifier, 51, kBackspaceCharCode, 0},
        {Qt::Key_Escape, Qt::NoModifier, 53, kEscapeCharCode, 0},
        {Qt::Key_Return, Qt::NoModifier, 36, kReturnCharCode, 0},
        {Qt::Key_Tab, Qt::NoModifier, 48, kTabCharCode, 0},
        {Qt::Key_Clear, Qt::KeypadModifier, 71, kClearCharCode, 0},
        {Qt::Key_Enter, Qt::KeypadModifier, 76, kEnterCharCode, 0},
        {Qt::Key_Home, Qt::NoModifier, 115, kHomeCharCode, 0},
        {Qt::Key_End, Qt::NoModifier, 119, kEndCharCode, 0},
        {Qt::Key_PageUp, Qt::NoModifier, 116, kPageUpCharCode, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 121, kPageDownCharCode, 0},
        {Qt::Key_Delete, Qt::NoModifier, 117, kDeleteCharCode, 0},
        {Qt::Key_A, Qt::NoModifier, 0, 'a', 0},
        {Qt::Key_V, Qt::ControlModifier, 9, 'v', cmdKey},
        {Qt::Key_Period, Qt::ControlModifier, 47, '.', cmdKey},
        {Qt::Key_E, Qt::AltModifier, 14, 'e', optionKey},
        {Qt::Key_5, Qt::KeypadModifier, 87, '5', 0},
    };
    for (const KeyCase& c : cases) {
        // Tracing by key code names the failing row, for example 123 for the left arrow.
        SCOPED_TRACE(c.keyCode);
        QTest::keyClick(fWidget, c.key, c.modifiers);
        EventRecord e = NextKey();
        EXPECT_EQ(e.what, keyDown);
        // keyCodeMask selects bits 8 to 15, so shifting right by 8 leaves the virtual code, e.g.
        // 123 for Key_Left.
        EXPECT_EQ((e.message & keyCodeMask) >> 8, c.keyCode);
        EXPECT_EQ(e.message & charCodeMask, c.charCode);
        // Only the four keyboard modifier bits are compared, so btnState and any other bits cannot
        // make a row fail.
        EXPECT_EQ(e.modifiers & (cmdKey | shiftKey | optionKey | controlKey), c.expectModifiers);
    }
    EventRecord e{};
    EXPECT_FALSE(GetNextEvent(keyUpMask, &e));  // key-ups are not posted
}

TEST_F(QtInputTest, ShiftedLettersKeepTheirCase)
{
    // Shift plus A gives the upper-case character but the same virtual key code, 0, as a plain 'a'
    // in the table above.
    QTest::keyClick(fWidget, 'A', Qt::ShiftModifier);
    EventRecord e = NextKey();
    EXPECT_EQ(e.message & charCodeMask, unsigned('A'));
    EXPECT_EQ((e.message & keyCodeMask) >> 8, 0u);
    EXPECT_TRUE(e.modifiers & shiftKey);
}

TEST_F(QtInputTest, TextBeyondAsciiArrivesAsItsUtf8Bytes)
{
    // A press whose text is outside ASCII is posted as one key event per UTF-8 byte, and the loop
    // below reads them back in byte order.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QCoreApplication::sendEvent(fWidget, &press);
    const QByteArray bytes = QStringLiteral("\u00e9").toUtf8();
    for (char b : bytes)
        EXPECT_EQ(NextKey().message & charCodeMask, UInt8(b));
}

TEST_F(QtInputTest, AutoRepeatGivesAutoKey)
{
    // The final argument marks the press as auto-repeated, which must yield autoKey instead of
    // keyDown.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true);
    QCoreApplication::sendEvent(fWidget, &repeat);
    EventRecord e = NextKey();
    EXPECT_EQ(e.what, autoKey);
    EXPECT_EQ(e.message & charCodeMask, unsigned('x'));
}

TEST_F(QtInputTest, KeyMapFollowsHeldKeys)
{
    // The KeyMap holds one bit per virtual key code: code n is bit n % 8 of byte n / 8, so Escape
    // (53) is bit 5 of byte 6.
    KeyMap keys;
    QTest::keyPress(fWidget, Qt::Key_Escape);
    GetKeys(keys);
    const UInt8* bytes = reinterpret_cast<const UInt8*>(keys);
    EXPECT_TRUE(bytes[53 / 8] & (1 << (53 % 8)));
    // Qt's Control is the command key here: it sets bit 55 of the map and cmdKey in the current
    // modifiers while held.
    QTest::keyPress(fWidget, Qt::Key_Control);
    GetKeys(keys);
    EXPECT_TRUE(bytes[55 / 8] & (1 << (55 % 8)));
    EXPECT_TRUE(GetCurrentKeyModifiers() & cmdKey);
    QTest::keyRelease(fWidget, Qt::Key_Control);
    QTest::keyRelease(fWidget, Qt::Key_Escape);
    GetKeys(keys);
    // Sixteen bytes cover all 128 key codes; after both releases every one must be clear.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_FALSE(GetCurrentKeyModifiers() & cmdKey);
}

TEST_F(QtInputTest, MouseClicksArriveInGlobalCoordinates)
{
    QTest::mousePress(fWidget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
    EXPECT_TRUE(Button());
    EXPECT_FALSE(StillDown());  // the mouse-down is still waiting in the queue
    EventRecord e{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    // Once the mouse-down has been taken from the queue, StillDown reports true while the button
    // stays pressed.
    EXPECT_TRUE(StillDown());
    Point local{};
    // GetMouse answers in the current port's local coordinates, so the window's port is made
    // current first.
    SetPortWindowPort(fWindow);
    GetMouse(&local);
    EXPECT_EQ(local.h, 10);
    EXPECT_EQ(local.v, 20);
    // The event's where is global: content origin (left 50, top 100) plus the local point (10,
    // 20).
    EXPECT_EQ(e.where.h, 50 + 10);
    EXPECT_EQ(e.where.v, 100 + 20);
    // btnState is clear on the mouse-down and set on the mouse-up below, matching the classic
    // convention that the bit is set while the button is up.
    EXPECT_FALSE(e.modifiers & btnState);

    // Control held on release shows as cmdKey on the mouse-up, and h is 50 + 12 = 62.
    QTest::mouseRelease(fWidget, Qt::LeftButton, Qt::ControlModifier, QPoint(12, 21));
    EXPECT_FALSE(Button());
    ASSERT_TRUE(GetNextEvent(mUpMask, &e));
    EXPECT_EQ(e.where.h, 62);
    EXPECT_TRUE(e.modifiers & btnState);
    EXPECT_TRUE(e.modifiers & cmdKey);
}

TEST_F(QtInputTest, DoubleClickGivesTwoMouseDownsWithinTheDoubleClickTime)
{
    QTest::mouseClick(fWidget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(fWidget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EventRecord first{}, up{}, second{};
    // Two clicks queue down, up, down (and a final up); the first three are read in that order.
    ASSERT_TRUE(GetNextEvent(mDownMask | mUpMask, &first));
    EXPECT_EQ(first.what, mouseDown);
    ASSERT_TRUE(GetNextEvent(mDownMask | mUpMask, &up));
    EXPECT_EQ(up.what, mouseUp);
    ASSERT_TRUE(GetNextEvent(mDownMask | mUpMask, &second));
    EXPECT_EQ(second.what, mouseDown);
    // The two mouse-downs' tick times must lie within the double-click time, so a program would
    // count them as one double click.
    EXPECT_LE(second.when - first.when, GetDblTime());
    EXPECT_EQ(first.where.h, second.where.h);
}

TEST_F(QtInputTest, MouseMovesUpdateTheLocationForMouseMoved)
{
    RgnHandle region = NewRgn();
    // SetRectRgn takes left, top, right, bottom: a one-pixel region at global (80, 130), which is
    // local (30, 30) in this window.
    SetRectRgn(region, 50 + 30, 100 + 30, 50 + 31, 100 + 31);
    MoveMouse(QPoint(30, 30));
    EventRecord e{};
    // The mouse at local (30, 30) is inside the region, so waiting with no sleep gives no
    // mouse-moved event.
    EXPECT_FALSE(WaitNextEvent(osMask, &e, 0, region));
    MoveMouse(QPoint(31, 30));
    // Local (31, 30) is global h 81, outside the region because its right edge is exclusive, so an
    // OS event is posted.
    ASSERT_TRUE(WaitNextEvent(osMask, &e, 0, region));
    // The high byte of an OS event's message tells its kind.
    EXPECT_EQ(e.message >> 24, mouseMovedMessage);
    DisposeRgn(region);
}

TEST(KeyTranslateTest, GivesTheUsLayoutsCharacters)
{
    UInt32 state = 7;
    // With no layout data the US layout is used; the key code sits in the low 7 bits with modifier
    // bits above, and the state argument is reset to 0.
    EXPECT_EQ(KeyTranslate(nullptr, 0, &state), UInt32('a'));
    EXPECT_EQ(state, 0u);
    EXPECT_EQ(KeyTranslate(nullptr, UInt16(shiftKey | 0), &state), UInt32('A'));
    EXPECT_EQ(KeyTranslate(nullptr, UInt16(shiftKey | 18), &state), UInt32('!'));
    EXPECT_EQ(KeyTranslate(nullptr, UInt16(cmdKey | 47), &state), UInt32('.'));
    EXPECT_EQ(KeyTranslate(nullptr, 36, &state), UInt32(13));
    // The 0x80 bit marks a key-up, which translates to no character.
    EXPECT_EQ(KeyTranslate(nullptr, 0x80 | 0, &state), 0u);  // key-up
}

} // namespace
