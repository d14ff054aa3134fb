// The information and message dialogs of the application's resource file, answered through the
// modal dialog hook.
#include "drawing/InfoDialogs.h"
#include "drawing/WebAddresses.h"

#include "platform/DialogTesting.h"
#include "platform/InternetConfig.h"
#include "platform/Resources.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QString>

#include <vector>

namespace {

// The resource id of each modal dialog shown and the text of its item 2.
struct Shown {
    SInt16 resourceID;
    QString text;
};

class InfoDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application's resource file is loaded from the build directory, so the real dialogs
        // are used.
        const std::string path = (testsupport::BinaryDir() / "app" / "mirrorlane.rsrc").string();
        ASSERT_NE(InitResources(path.c_str()), kResFileNotOpened);
        // Every modal dialog is recorded and answered with item 1 at once, so nothing waits.
        toolbox::testing::SetModalDialogHook([this](const toolbox::testing::ModalDialogInfo& info) {
            fShown.push_back({info.resourceID,
                toolbox::testing::DialogItemDisplayText(info.dialog, 2)});
            return DialogItemIndex(1);
        });
    }
    // Clears the hook so later tests do not record into this fixture.
    void TearDown() override { toolbox::testing::SetModalDialogHook({}); }

    std::vector<Shown> fShown;
};

} // namespace

TEST_F(InfoDialogsTest, EachDialogShowsTheParameterTextUntilOK)
{
    ParamText(reinterpret_cast<const unsigned char*>("\x0dSave it first"), nullptr, nullptr,
        nullptr);
    ShowInfoDialog();
    ShowMessageDialog();
    ASSERT_EQ(fShown.size(), 2u);
    EXPECT_EQ(fShown[0].resourceID, kInfoDialogId);
    EXPECT_EQ(fShown[1].resourceID, kMessageDialogId);
    EXPECT_EQ(fShown[0].text, QStringLiteral("Save it first"));
    EXPECT_EQ(fShown[1].text, QStringLiteral("Save it first"));
    // An id with no dialog answers 0 and records nothing.
    EXPECT_EQ(ShowOKDialog(1), 0);   // no such dialog: nothing shown, nothing waits
    EXPECT_EQ(fShown.size(), 2u);
}

TEST_F(InfoDialogsTest, AnAddressThatCannotBeOpenedIsToldInTheMessageDialog)
{
    // With Internet Config started, this address is refused with icNoURLErr and the failure
    // appears in the message dialog with a fixed text.
    StartInternetConfig(FOUR_CHAR("MrLk"));
    Str255 address = "\x12" "ftp://example.org/";
    EXPECT_EQ(OpenURL(address), icNoURLErr);
    StopInternetConfig();
    ASSERT_EQ(fShown.size(), 1u);
    EXPECT_EQ(fShown[0].resourceID, kMessageDialogId);
    EXPECT_EQ(fShown[0].text, QStringLiteral("The web address could not be opened."));
}
