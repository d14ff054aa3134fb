// The help book's registration and the pages it may open, and the addresses Internet Config
// refuses. Nothing here reaches the desktop: every case is refused before it would.
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Help.h"
#include "platform/InternetConfig.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

OSStatus Register(const std::filesystem::path& folder)
{
    FSRef ref;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &ref, nullptr) != noErr)
        return paramErr;
    return AHRegisterHelpBook(&ref);
}

} // namespace

TEST(HelpBook, RegistersTheBookBesideOrUnderShareAndOpensOnlyItsOwnPages)
{
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "bin");
    EXPECT_EQ(Register(dir.Path() / "bin"), fnfErr);
    EXPECT_EQ(platform::RegisteredHelpFolder(), "");
    EXPECT_EQ(AHGotoPage(nullptr, nullptr, nullptr), fnfErr);

    dir.WriteFile("share/mirrorlane/help/index.html", "<html></html>");
    dir.WriteFile("secret.html", "no");
    ASSERT_EQ(Register(dir.Path() / "bin"), noErr);
    EXPECT_EQ(platform::RegisteredHelpFolder(), (dir.Path() / "share/mirrorlane/help").string());

    for (const char* page : {"\x0f../../secret.html", "\x0bmissing.htm", "\x0b/etc/passwd"}) {
        EXPECT_EQ(AHGotoPage(nullptr, reinterpret_cast<const unsigned char*>(page), nullptr),
            fnfErr) << page + 1;
    }
}

TEST(InternetConfig, RefusesEverythingButWebAddresses)
{
    ICInstance instance = nullptr;
    ASSERT_EQ(ICStart(&instance, FOUR_CHAR("MrLk")), noErr);
    const std::string refused[] = {"file:///etc/passwd", "mailto:a@b.c", "javascript:x",
        "http://", "not an address", "", "ssh://host/"};
    for (const std::string& text : refused) {
        long start = 0, end = long(text.size());
        EXPECT_EQ(ICLaunchURL(instance, nullptr, text.data(), long(text.size()), &start, &end),
            icNoURLErr) << text;
    }
    // A selection outside the text is a parameter error, never a read past it.
    const char text[] = "https://example.org";
    long start = 5, end = 500;
    EXPECT_EQ(ICLaunchURL(instance, nullptr, text, 19, &start, &end), paramErr);
    EXPECT_EQ(ICStop(instance), noErr);
}
