// Window placement records: one per screen configuration, replaced when the configuration is
// met again, matched whatever the order of the screens, and damaged records passed over.
#include "DocumentTestSupport.h"

#include "settings/WindowPositions.h"

using namespace documenttest;
namespace fs = std::filesystem;

namespace {

// Resource type of the records. The tests read records back with Get1Resource and Count1Resources,
// so only the file made current in SetUp is looked at.
constexpr ResType kWPos = FOUR_CHAR("wPos");

// Encodes top, left, bottom and right as big-endian 16-bit values, 8 bytes in all. A negative
// value goes through UInt16, so -100 becomes 0xFF 0x9C.
Bytes RectBytes(SInt16 top, SInt16 left, SInt16 bottom, SInt16 right)
{
    Bytes out;
    for (SInt16 v : {top, left, bottom, right}) {
        out.push_back(UInt8(UInt16(v) >> 8));
        out.push_back(UInt8(v));
    }
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The first rect also becomes mainBounds, so the list must not be empty.
ScreenConfiguration Screens(std::initializer_list<Rect> rects)
{
    ScreenConfiguration config;
    config.screens = rects;
    config.mainBounds = *rects.begin();
    return config;
}

const Rect kLeft{0, 0, 800, 1200};
const Rect kRight{0, 1200, 1024, 2480};
const Rect kOther{0, -1280, 1024, 0};

class WindowPositionsTest : public ::testing::Test {
protected:
    // Each test gets a new resource file in its own temporary folder, opened read-write and made
    // current, so no test sees another test's records.
    void SetUp() override
    {
        path = dir.Path() / "Positions";
        CreateResFileAtPath(path.c_str());
        refNum = OpenResFileAtPath(path.c_str(), fsRdWrPerm);
        ASSERT_NE(refNum, kResFileNotOpened);
        UseResFile(refNum);
    }
    void TearDown() override { CloseResFile(refNum); }

    // Returns an empty vector when no record has that id, so a comparison fails instead of
    // dereferencing a null handle.
    Bytes Record(SInt16 id)
    {
        Handle h = Get1Resource(kWPos, id);
        if (!h)
            return {};
        const auto* p = reinterpret_cast<const UInt8*>(*h);
        Bytes out(p, p + GetHandleSize(h));
        ReleaseResource(h);
        return out;
    }
    // Plants raw bytes as a record with an empty name, bypassing StoreWindowPosition, so hand-made
    // damaged records can be tested.
    void AddRecord(SInt16 id, const Bytes& bytes)
    {
        Handle h = NewHandle(Size(bytes.size()));
        std::memcpy(*h, bytes.data(), bytes.size());
        const unsigned char empty[1] = {0};
        AddResource(h, kWPos, id, empty);
        ASSERT_EQ(ResError(), noErr);
    }

    testsupport::TempDir dir;
    fs::path path;
    SInt16 refNum = kResFileNotOpened;
};

TEST_F(WindowPositionsTest, ARecordHoldsTheWindowRelativeToItsScreenAndEveryScreen)
{
    // Mostly on the right-hand screen.
    StoreWindowPosition(Rect{100, 1100, 500, 1900}, Screens({kLeft, kRight}));
    // The window overlaps kLeft by 100 pixels (1100 to 1200) and kRight by 700 (1200 to 1900), so
    // it is stored relative to kRight: left 1100 - 1200 = -100, right 1900 - 1200 = 700. Next come
    // the 1-based index of that screen (2), the screen count (2), eight zero bytes, and the
    // screens in the order given.
    Bytes expected = Concat({RectBytes(100, -100, 500, 700), Short(2), Short(2), Bytes(8, 0),
        RectBytes(0, 0, 800, 1200), RectBytes(0, 1200, 1024, 2480)});
    // Records have a fixed size whatever the screen count, and the unused tail is zero.
    expected.resize(kWindowPositionSize, 0);
    EXPECT_EQ(Record(0), expected);

    // The same screens in another order find it at the same place.
    Rect found{};
    // kRight now comes first, yet the record still matches and the window comes back in global
    // coordinates.
    ASSERT_TRUE(FindWindowPosition(Screens({kRight, kLeft}), &found));
    EXPECT_EQ(RectBytes(found.top, found.left, found.bottom, found.right),
        RectBytes(100, 1100, 500, 1900));
    // A subset of the screens, or a different second screen, matches no record.
    EXPECT_FALSE(FindWindowPosition(Screens({kLeft}), &found));
    EXPECT_FALSE(FindWindowPosition(Screens({kLeft, kOther}), &found));
}

TEST_F(WindowPositionsTest, EachConfigurationKeepsItsOwnRecord)
{
    StoreWindowPosition(Rect{10, 10, 110, 210}, Screens({kLeft, kRight}));
    StoreWindowPosition(Rect{20, -1000, 120, -800}, Screens({kLeft, kOther}));
    // Each distinct set of screens gets its own id.
    EXPECT_EQ(Count1Resources(kWPos), 2);
    // Met again, the first configuration's record is replaced under its id.
    StoreWindowPosition(Rect{30, 1300, 130, 1500}, Screens({kRight, kLeft}));
    EXPECT_EQ(Count1Resources(kWPos), 2);

    Rect found{};
    ASSERT_TRUE(FindWindowPosition(Screens({kLeft, kRight}), &found));
    // The replaced record holds the last window stored for that set of screens.
    EXPECT_EQ(RectBytes(found.top, found.left, found.bottom, found.right), RectBytes(30, 1300, 130, 1500));
    ASSERT_TRUE(FindWindowPosition(Screens({kOther, kLeft}), &found));
    EXPECT_EQ(RectBytes(found.top, found.left, found.bottom, found.right), RectBytes(20, -1000, 120, -800));
}

TEST_F(WindowPositionsTest, ASingleDeviceKeepsPlainGlobalCoordinates)
{
    ScreenConfiguration single = Screens({Rect{0, 0, 900, 1440}});
    single.singleDevice = true;
    // With singleDevice set, the window is stored as given with index 1 and count 1, and the one
    // screen follows at byte 20.
    StoreWindowPosition(Rect{50, 60, 450, 760}, single);
    Bytes record = Record(0);
    ASSERT_EQ(record.size(), size_t(kWindowPositionSize));
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 12), Concat({RectBytes(50, 60, 450, 760), Short(1), Short(1)}));
    EXPECT_EQ(Bytes(record.begin() + 20, record.begin() + 28), RectBytes(0, 0, 900, 1440));

    Rect found{};
    ASSERT_TRUE(FindWindowPosition(single, &found));
    EXPECT_EQ(RectBytes(found.top, found.left, found.bottom, found.right), RectBytes(50, 60, 450, 760));
    // Only mainBounds changes here, and that alone stops the record matching.
    single.mainBounds = Rect{0, 0, 1080, 1920};
    EXPECT_FALSE(FindWindowPosition(single, &found));
}

TEST_F(WindowPositionsTest, TooManyScreensStoreNothing)
{
    ScreenConfiguration many;
    for (SInt16 i = 0; i < 10; ++i)
        many.screens.push_back(Rect{0, SInt16(i * 100), 100, SInt16(i * 100 + 100)});
    StoreWindowPosition(Rect{0, 0, 50, 50}, many);
    // Ten screens do not fit in a record, so nothing is written; nine do.
    EXPECT_EQ(Count1Resources(kWPos), 0);
    many.screens.pop_back();
    StoreWindowPosition(Rect{0, 0, 50, 50}, many);
    EXPECT_EQ(Count1Resources(kWPos), 1);
}

TEST_F(WindowPositionsTest, DamagedRecordsArePassedOver)
{
    // A well-formed single-screen record: rect at bytes 0 to 7, index at 8 and 9, count at 10 and
    // 11, zeros up to 20, and the screen at 20 to 27. Each copy below breaks one rule.
    Bytes base = Concat({RectBytes(1, 2, 3, 4), Short(1), Short(1), Bytes(8, 0), RectBytes(0, 0, 800, 1200)});
    Bytes tooMany = base;
    tooMany[11] = 12;   // twelve screens in a 92-byte record
    Bytes noScreen = base;
    noScreen[9] = 0;    // screen index 0
    // Ends at byte 24, halfway through the only screen rect.
    Bytes cut(base.begin(), base.begin() + 24);
    Bytes indexBeyond = base;
    indexBeyond[9] = 3; // index past the screen count
    AddRecord(0, tooMany);
    AddRecord(1, noScreen);
    AddRecord(2, cut);
    AddRecord(3, indexBeyond);

    Rect found{};
    // None of the four is used, though each names kLeft.
    EXPECT_FALSE(FindWindowPosition(Screens({kLeft}), &found));
    StoreWindowPosition(Rect{5, 6, 7, 8}, Screens({kLeft}));
    // The new record gets a fifth id instead of overwriting a damaged one, and record 0 stays byte
    // for byte as planted.
    EXPECT_EQ(Count1Resources(kWPos), 5);
    EXPECT_EQ(Record(0), tooMany);
    ASSERT_TRUE(FindWindowPosition(Screens({kLeft}), &found));
    EXPECT_EQ(RectBytes(found.top, found.left, found.bottom, found.right), RectBytes(5, 6, 7, 8));
}

} // namespace
