// A file message reaches the person: without a hook it is put up in the message dialog, its
// text taken from the application's string list.
#include "files/FileMessages.h"

#include "platform/DialogTesting.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const unsigned char* s)
{
    return std::string(reinterpret_cast<const char*>(s + 1), s[0]);
}

TEST(FileMessages, WithoutAHookTheMessageDialogShowsTheText)
{
    const std::string resources = (testsupport::BinaryDir() / "app/mirrorlane.rsrc").string();
    ASSERT_GE(InitResources(resources.c_str()), 0);
    SetMessageDialogHook(nullptr);
    std::vector<SInt16> shown;
    std::string text;
    toolbox::testing::SetModalDialogHook([&](const toolbox::testing::ModalDialogInfo& info) {
        shown.push_back(info.resourceID);
        text = toolbox::testing::DialogItemDisplayText(info.dialog, 2).toStdString();
        return DialogItemIndex(1);
    });
    ShowFileMessage(kNewerFormatItem);
    toolbox::testing::SetModalDialogHook({});
    ASSERT_EQ(shown, (std::vector<SInt16>{4009}));
    Str255 expected;
    GetIndString(expected, kFileMessagesListId, kNewerFormatItem);
    ASSERT_GT(expected[0], 0);
    EXPECT_NE(text.find(Text(expected)), std::string::npos) << text;
}

} // namespace
