// What QuickDraw and the Window Manager read from resources: windows ('WIND'), pictures
// ('PICT' holding PNG), icons and cursors; and the theme drawing through the Qt style.
#include "QuickDrawFixture.h"

#include "platform/Appearance.h"
#include "platform/BigEndian.h"
#include "platform/Errors.h"
#include "platform/Icons.h"
#include "platform/Memory.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"

#include "TestEnvironment.h"

#include <QBuffer>
#include <QCursor>
#include <QPalette>
#include <QGuiApplication>

#include <string>
#include <vector>

namespace {

Handle HandleOf(const std::vector<UInt8>& bytes)
{
    Handle h = nullptr;
    // PtrToHand copies the bytes into a new handle. If it fails, h stays null.
    PtrToHand(bytes.data(), &h, long(bytes.size()));
    return h;
}

Handle PngHandle(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded into an in-memory buffer, not a file.
    image.save(&buffer, "PNG");
    return HandleOf(std::vector<UInt8>(png.begin(), png.end()));
}


QByteArray PngBytes(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QImage Filled(int side, Qt::GlobalColor colour)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Writes the most significant byte first, so 0x12345678 becomes 12 34 56 78.
void AppendBig32(QByteArray& bytes, UInt32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
}

// An icon family as the resource compiler writes it: 'icns', its size, then one element (type,
// size with its 8-byte head, PNG file) per image.
Handle IconFamily(const std::vector<std::pair<const char*, QImage>>& elements, int cutShort = 0)
{
    QByteArray body;
    for (const auto& [type, image] : elements) {
        const QByteArray png = PngBytes(image);
        body.append(type, 4);
        // The element size counts its own 8-byte head. A 100-byte PNG gives 108.
        AppendBig32(body, UInt32(png.size() + 8));
        body.append(png);
    }
    QByteArray all("icns", 4);
    // The family size counts the body plus the 8 bytes of 'icns' and this size field.
    AppendBig32(all, UInt32(body.size() + 8));
    all.append(body);
    // Dropping cutShort bytes from the end leaves the last element's stated size running past the
    // data. Zero keeps everything.
    all.chop(cutShort);
    return HandleOf(std::vector<UInt8>(all.begin(), all.end()));
}

std::vector<UInt8> WindRecord(Rect bounds, SInt16 procID, bool visible, bool goAway,
    UInt32 refCon, const std::string& title)
{
    // The layout is 18 fixed bytes: four 16-bit bounds, procID, visible, goAway and a 32-bit
    // refCon, all big-endian. Then come a length byte and the title. "Backup Set" gives 29 bytes.
    std::vector<UInt8> bytes(18 + 1 + title.size());
    UInt8* p = bytes.data();
    platform::PutBig16(p, UInt16(bounds.top));
    platform::PutBig16(p + 2, UInt16(bounds.left));
    platform::PutBig16(p + 4, UInt16(bounds.bottom));
    platform::PutBig16(p + 6, UInt16(bounds.right));
    platform::PutBig16(p + 8, UInt16(procID));
    // The flags are 16-bit words whose first byte carries the true value.
    platform::PutBig16(p + 10, visible ? 0x0100 : 0);
    platform::PutBig16(p + 12, goAway ? 0x0100 : 0);
    platform::PutBig32(p + 14, refCon);
    p[18] = UInt8(title.size());
    std::copy(title.begin(), title.end(), p + 19);
    return bytes;
}

class ResourceDrawingTest : public QuickDrawTest {
protected:
    // The base SetUp runs first so the window exists. Then a fresh resource file in the temporary
    // folder is made current, so Add and the Get calls both use it.
    void SetUp() override
    {
        QuickDrawTest::SetUp();
        const std::string path = (fDir.Path() / "toolbox.rsrc").string();
        CreateResFileAtPath(path.c_str());
        fFile = OpenResFileAtPath(path.c_str(), 3);
        // An ASSERT in SetUp stops the test before its body runs.
        ASSERT_NE(fFile, -1);
        UseResFile(fFile);
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp.
        CloseResFile(fFile);
        QuickDrawTest::TearDown();
    }
    void Add(Handle h, const char (&type)[5], SInt16 id)
    {
        AddResource(h, FOUR_CHAR(type), id, (const unsigned char*)"\0");
        // AddResource reports nothing itself, so ResError is checked straight afterwards.
        ASSERT_EQ(ResError(), noErr);
    }

    testsupport::TempDir fDir;
    SInt16 fFile = -1;
};

TEST_F(ResourceDrawingTest, GetNewCWindowTakesEveryFieldFromTheResource)
{
    // The bounds are top 60, left 40, bottom 260 and right 440, and the content rectangle must
    // match exactly. zoomDocProc should give zoom and grow features, goAway a close box, and
    // 0x1234 the refCon.
    Add(HandleOf(WindRecord(Rect{60, 40, 260, 440}, zoomDocProc, false, true, 0x1234,
            "Backup Set")), "WIND", 128);
    WindowRef w = GetNewCWindow(128, nullptr, kFirstWindowOfClass);
    ASSERT_NE(w, nullptr);
    Rect content;
    GetWindowBounds(w, kWindowContentRgn, &content);
    EXPECT_TRUE((content.top == 60 && content.left == 40 && content.bottom == 260
        && content.right == 440));
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_EQ(GetWRefCon(w), reinterpret_cast<SRefCon>(uintptr_t(0x1234)));
    Str255 title;
    GetWTitle(w, title);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(title + 1), title[0]), "Backup Set");
    UInt32 features = 0;
    GetWindowFeatures(w, &features);
    EXPECT_TRUE(features & kWindowCanZoom);
    EXPECT_TRUE(features & kWindowCanGrow);
    Rect close;
    GetWindowBounds(w, kWindowCloseBoxRgn, &close);
    EXPECT_FALSE(EmptyRect(&close));
    EXPECT_EQ(GetPortTextFont(GetWindowPort(w)), 0);
    DisposeWindow(w);
}

TEST_F(ResourceDrawingTest, MissingOrShortWindowResourcesGiveNull)
{
    EXPECT_EQ(GetNewCWindow(999, nullptr, kFirstWindowOfClass), nullptr);
    EXPECT_EQ(QDError(), resNotFound);
    // The whole record is 18 + 1 + 5 = 24 bytes before it is cut to 20.
    std::vector<UInt8> shortRecord = WindRecord(Rect{0, 0, 10, 10}, 0, true, true, 0, "Title");
    shortRecord.resize(20);  // the title's length says 5, only 1 byte follows
    Add(HandleOf(shortRecord), "WIND", 129);
    EXPECT_EQ(GetNewCWindow(129, nullptr, kFirstWindowOfClass), nullptr);
}

TEST_F(ResourceDrawingTest, PicturesArePngImagesScaledIntoTheRectangle)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    Add(PngHandle(image), "PICT", 300);
    PicHandle pic = GetPicture(300);
    ASSERT_NE(pic, nullptr);
    Rect frame;
    QDGetPictureBounds(pic, &frame);
    EXPECT_TRUE((frame.top == 0 && frame.left == 0 && frame.bottom == 10 && frame.right == 20));
    // top 10, left 30, bottom 30, right 70 makes a 40 x 20 rectangle. The checks that follow
    // sample its top-left and bottom-right pixels and the pixels just outside on the right and
    // left.
    Rect target{10, 30, 30, 70};  // twice the size
    DrawPicture(pic, &target);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_EQ(Pixel(30, 10), QColor(Qt::red));
    EXPECT_EQ(Pixel(69, 29), QColor(Qt::red));
    EXPECT_TRUE(IsWhite(70, 29));
    EXPECT_TRUE(IsWhite(29, 10));
    // No resource has ID 301, so the result is null.
    EXPECT_EQ(GetPicture(301), nullptr);
}

TEST_F(ResourceDrawingTest, DataThatIsNoPngDrawsNothing)
{
    // Ten bytes that are not PNG: drawing must fail with paramErr and leave the whole 200 x 100
    // window white.
    Handle junk = HandleOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Rect target{0, 0, 50, 50};
    DrawPicture(reinterpret_cast<PicHandle>(junk), &target);
    EXPECT_EQ(QDError(), paramErr);
    EXPECT_EQ(Inked(QRect(0, 0, 200, 100)), 0);
    DisposeHandle(junk);
}

TEST_F(ResourceDrawingTest, IconsArePlottedCentredAndKeepTheirShape)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    Add(PngHandle(icon), "icns", 201);
    Rect square{0, 0, 32, 32};
    // kAlignNone scales the 16-pixel icon to fill the 32-pixel square, so both corners are blue.
    EXPECT_EQ(PlotIconID(&square, kAlignNone, kTransformNone, 201), noErr);
    EXPECT_EQ(Pixel(0, 0), QColor(Qt::blue));
    EXPECT_EQ(Pixel(31, 31), QColor(Qt::blue));
    Rect wide{40, 0, 56, 64};  // 64 x 16: a 16 x 16 icon in the middle
    // The 16 x 16 icon lands in columns 24 to 39. Column 10 stays white and column 30 is blue.
    PlotIconID(&wide, kAlignAbsoluteCenter, kTransformNone, 201);
    EXPECT_TRUE(IsWhite(10, 45));
    EXPECT_EQ(Pixel(30, 45), QColor(Qt::blue));
    IconSuiteRef suite = nullptr;
    ASSERT_EQ(GetIconSuite(&suite, 201, kSelectorAllSmallData), noErr);
    // Columns 100 to 115 and rows 70 to 85, so (108, 78) lies inside.
    Rect other{70, 100, 86, 116};
    EXPECT_EQ(PlotIconSuite(&other, kAlignNone, kTransformNone, suite), noErr);
    EXPECT_EQ(Pixel(108, 78), QColor(Qt::blue));
    DisposeIconSuite(suite, true);
    EXPECT_EQ(PlotIconID(&square, kAlignNone, kTransformNone, 202), resNotFound);
}

TEST_F(ResourceDrawingTest, APictureMayCarryTheClassicPictureHeader)
{
    // The resource compiler writes the picture's size and frame ahead of the PNG file.
    const QByteArray png = PngBytes(Filled(10, Qt::red));
    // Bytes 0 to 1 hold the size and bytes 2 to 9 the frame as big-endian top, left, bottom and
    // right. Setting bytes 7 and 9 gives bottom and right 10, while top and left stay 0.
    QByteArray bytes(10, '\0');
    bytes[1] = char(png.size() + 10);
    bytes[7] = 10;
    bytes[9] = 10;
    bytes.append(png);
    Add(HandleOf(std::vector<UInt8>(bytes.begin(), bytes.end())), "PICT", 302);
    PicHandle pic = GetPicture(302);
    ASSERT_NE(pic, nullptr);
    Rect frame;
    QDGetPictureBounds(pic, &frame);
    EXPECT_TRUE((frame.bottom == 10 && frame.right == 10));
    Rect target{0, 0, 10, 10};
    DrawPicture(pic, &target);
    EXPECT_EQ(QDError(), noErr);
    EXPECT_EQ(Pixel(5, 5), QColor(Qt::red));
}

TEST_F(ResourceDrawingTest, AnIconFamilyGivesTheElementThatSuitsTheSize)
{
    Add(IconFamily({{"icp4", Filled(16, Qt::red)}, {"icp5", Filled(32, Qt::green)}}), "icns", 203);
    struct Case {
        SInt16 side;
        Qt::GlobalColor expected;
    } cases[] = {{16, Qt::red}, {12, Qt::red}, {20, Qt::green}, {32, Qt::green}, {64, Qt::green}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        Rect box{0, 0, c.side, c.side};
        EXPECT_EQ(PlotIconID(&box, kAlignNone, kTransformNone, 203), noErr);
        // The centre pixel is sampled.
        EXPECT_EQ(Pixel(c.side / 2, c.side / 2), QColor(c.expected));
    }
}

TEST_F(ResourceDrawingTest, ADamagedIconFamilyDrawsNothing)
{
    struct Case {
        const char* name;
        Handle family;
    } cases[] = {
        {"element cut short", IconFamily({{"icp5", Filled(32, Qt::green)}}, 5)},
        {"no PNG in it", IconFamily({})},
    };
    // Each case gets its own ID so the resources in the one file do not collide.
    SInt16 id = 210;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(c.family, "icns", id);
        Rect box{0, 0, 32, 32};
        EXPECT_EQ(PlotIconID(&box, kAlignNone, kTransformNone, id), resNotFound);
        EXPECT_EQ(Inked(QRect(0, 0, 32, 32)), 0);
        ++id;
    }
}

TEST_F(ResourceDrawingTest, CursorsComeFromResourcesOrTheStandardShapes)
{
    // The classic cursor layout is 32 bytes of image, 32 bytes of mask, then the hot spot as
    // big-endian v and h at bytes 64 to 67. Here v is 0 and h is 1, which Qt reports as QPoint(1,
    // 0).
    std::vector<UInt8> curs(68, 0);
    curs[0] = 0x80;   // top-left pixel black
    curs[32] = 0xC0;  // mask
    curs[67] = 1;     // hot spot h = 1
    Add(HandleOf(curs), "CURS", 3685);
    CursHandle hand = GetCursor(3685);
    ASSERT_NE(hand, nullptr);
    SetCursor(*hand);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 0));
    // The standard watch ID maps to Qt's wait cursor. Further down, the globals' arrow, the theme
    // I-beam and InitCursor each replace the override cursor. ID 777 is absent, so it gives null.
    CursHandle watch = GetCursor(watchCursor);
    ASSERT_NE(watch, nullptr);
    SetCursor(*watch);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Cursor arrow;
    SetCursor(GetQDGlobalsArrow(&arrow));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    SetThemeCursor(kThemeIBeamCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    InitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    EXPECT_EQ(GetCursor(777), nullptr);
}

TEST_F(QuickDrawTest, ThemeFramesDrawOnTheirEdgesOnly)
{
    // Covers rows 10 to 89 and columns 10 to 189.
    Rect box{10, 10, 90, 190};
    ASSERT_EQ(DrawThemePrimaryGroup(&box, kThemeStateActive), noErr);
    // The frame starts at the rectangle's top edge, the inside is one even colour (the
    // style's own panel) unlike the edge, and nothing lies outside.
    const QColor inside = Pixel(100, 50);
    EXPECT_EQ(Pixel(30, 30), inside);
    EXPECT_EQ(Pixel(170, 70), inside);
    int edge = 0;
    // This counts columns 20 to 179 (160 of them) where row 10 or 11 differs from the inside
    // colour.
    for (int x = 20; x < 180; ++x)
        edge += Pixel(x, 10) != inside || Pixel(x, 11) != inside;
    EXPECT_GT(edge, 100);
    // Rows 0 to 9 above the frame and rows 90 to 99 below it must stay white.
    EXPECT_EQ(Inked(QRect(0, 0, 200, 10)), 0);
    EXPECT_EQ(Inked(QRect(0, 90, 200, 10)), 0);
}

TEST_F(QuickDrawTest, ListFrameLiesJustOutsideItsRectangle)
{
    Rect list{20, 20, 80, 180};
    DrawThemeListBoxFrame(&list, kThemeStateActive);
    // Row 19 across columns 19 to 180 lies one pixel outside the top edge. The inside, columns 21
    // to 178 and rows 21 to 78, must stay white.
    EXPECT_GT(Inked(QRect(19, 19, 162, 1)), 100);
    EXPECT_EQ(Inked(QRect(21, 21, 158, 58)), 0);
}

TEST_F(QuickDrawTest, SeparatorAndFocusRing)
{
    Rect line{48, 10, 52, 190};
    DrawThemeSeparator(&line, kThemeStateActive);
    // The separator band is rows 48 to 51 across columns 10 to 189, 720 pixels, of which more than
    // 150 must be inked.
    EXPECT_GT(Inked(QRect(10, 48, 180, 4)), 150);
    Rect field{10, 10, 30, 100};
    DrawThemeFocusRect(&field, true);
    // Rows 7 to 9 lie just above the field, so the ring is drawn outside it.
    EXPECT_GT(Inked(QRect(7, 7, 96, 3)), 50);
    // Drawing with false must erase the ring back to white.
    DrawThemeFocusRect(&field, false);
    EXPECT_EQ(Inked(QRect(7, 7, 96, 3)), 0);
}

TEST_F(QuickDrawTest, ThemeBackgroundsFollowThePalette)
{
    SetThemeWindowBackground(fWindow, kThemeBrushDialogBackgroundActive, false);
    Rect r{0, 0, 10, 10};
    // EraseRect fills with the theme background that was just set.
    EraseRect(&r);
    EXPECT_EQ(Pixel(5, 5), QGuiApplication::palette().color(QPalette::Active, QPalette::Window));
    RGBColor c{};
    GetThemeBrushAsColor(kThemeBrushDocumentWindowBackground, 32, true, &c);
    // Theme colours have 16-bit channels. Shifting by 8 compares them with 8-bit QColor values, so
    // 0xFFFF becomes 0xFF.
    EXPECT_EQ(QColor(c.red >> 8, c.green >> 8, c.blue >> 8),
        QGuiApplication::palette().color(QPalette::Active, QPalette::Base));
}

TEST(GetGrayTest, IsHalfwayBetweenTheColours)
{
    RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
    RGBColor fore{0, 0, 0};
    // The result is written into fore. Each channel is (0xFFFF + 0) / 2 = 0x7FFF. Green is not
    // checked.
    ASSERT_TRUE(GetGray(GetMainDevice(), &back, &fore));
    EXPECT_EQ(fore.red, 0x7FFF);
    EXPECT_EQ(fore.blue, 0x7FFF);
}

} // namespace
