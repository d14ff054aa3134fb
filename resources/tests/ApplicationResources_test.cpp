// The application's resource file as the build makes it.
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

std::string Contents(Handle h)
{
    return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string();
}

} // namespace

TEST(ApplicationResources, IdentifyMirrorlane)
{
    std::string path = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
    SInt16 ref = InitResources(path.c_str());
    ASSERT_GT(ref, 0) << ResError();
    EXPECT_EQ(CurResFile(), ref);
    // 0.1.0 in BCD, final, no prerelease, region 0 (United States), then the two strings.
    EXPECT_EQ(Contents(Get1Resource(FOUR_CHAR("vers"), 1)),
        std::string("\x00\x10\x80\x00\x00\x00\x05" "0.1.0\x11" "0.1.0, Mirrorlane", 30));
    EXPECT_EQ(Contents(Get1Resource(FOUR_CHAR("vers"), 2)),
        std::string("\x00\x10\x80\x00\x00\x00\x05" "0.1.0\x10" "Mirrorlane 0.1.0", 29));
    StringHandle name = GetString(4000);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(*name) + 1, (*name)[0]), "Mirrorlane");
    CloseResFile(ref);
}

TEST(ApplicationResources, CarryTheApplicationIconAtEverySizeTheDesktopAsks)
{
    std::string path = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
    SInt16 ref = InitResources(path.c_str());
    ASSERT_GT(ref, 0) << ResError();
    std::string family = Contents(Get1Resource(FOUR_CHAR("icns"), 128));
    ASSERT_GT(family.size(), 8u);
    EXPECT_EQ(family.substr(0, 4), "icns");
    // 16, 32, 128 and 256 pixel images, each a PNG file.
    for (const char* element : {"icp4", "icp5", "ic07", "ic08"}) {
        size_t at = family.find(element);
        ASSERT_NE(at, std::string::npos) << element;
        EXPECT_EQ(family.substr(at + 8, 4), "\x89PNG") << element;
    }
    CloseResFile(ref);
}

TEST(ApplicationResources, CarryThePicturesOfTheProgressBar)
{
    std::string path = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
    SInt16 ref = InitResources(path.c_str());
    ASSERT_GT(ref, 0) << ResError();
    // The animation frames while the amount of work is unknown, and the end of the filled part.
    for (SInt16 id = 4001; id <= 4005; ++id) {
        std::string picture = Contents(Get1Resource(FOUR_CHAR("PICT"), id));
        ASSERT_GT(picture.size(), 10u) << id;
        EXPECT_EQ(picture.substr(10, 4), "\x89PNG") << id;
    }
    CloseResFile(ref);
}

TEST(ApplicationResources, CarryEveryFileMessageAndTheUntitledName)
{
    std::string path = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
    SInt16 ref = InitResources(path.c_str());
    ASSERT_GT(ref, 0) << ResError();
    // Room on the disk, locked disk, locked file, the untitled name, the prompt for a file type
    // and the newer-version refusal.
    for (SInt16 item : {3, 4, 5, 8, 11, 12}) {
        Str255 text = {0};
        GetIndString(text, 2001, item);
        EXPECT_GT(text[0], 0) << item;
    }
    CloseResFile(ref);
}
