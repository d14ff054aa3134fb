// The registry of dialog user items.
#include "../support/WindowFixtures.h"

#include "controls/TUserItemsArray.h"
#include "controls/UserItems.h"

namespace classlibtest {
namespace {

using UserItemsTest = LibraryTest;

int gFirstDraws = 0;
int gSecondDraws = 0;

TEST_F(UserItemsTest, UnregisteringRemovesTheLatestRegistrationOnly)
{
    DialogRef dialog = GetNewDialog(kUserItemDialogId, nullptr, kFirstWindowOfClass);
    ASSERT_TRUE(dialog != nullptr);
    gFirstDraws = 0;
    gSecondDraws = 0;
    // The registry is global and may already hold entries, so counts are taken relative to this
    // value.
    const UInt32 before = gUserItems->Count();
    // Two draw routines are registered for the same item 3, and drawing runs both of them.
    RegisterUserItem(dialog, 3, [](DialogRef, SInt16, const Rect&) { ++gFirstDraws; }, nullptr);
    RegisterUserItem(dialog, 3, [](DialogRef, SInt16, const Rect&) { ++gSecondDraws; }, nullptr);
    ASSERT_EQ(gUserItems->Count(), before + 2);
    DrawUserItemsOf(dialog);
    EXPECT_EQ(gFirstDraws, 1);
    EXPECT_EQ(gSecondDraws, 1);

    // Unregistering removes only the later registration, so only the first routine draws from here
    // on.
    UnregisterUserItem(dialog, 3);
    EXPECT_EQ(gUserItems->Count(), before + 1);
    DrawUserItemsOf(dialog);
    EXPECT_EQ(gFirstDraws, 2);
    EXPECT_EQ(gSecondDraws, 1);

    // Nothing registered for another item: nothing happens.
    UnregisterUserItem(dialog, 2);
    EXPECT_EQ(gUserItems->Count(), before + 1);
    UnregisterUserItem(dialog, 3);
    EXPECT_EQ(gUserItems->Count(), before);
    DisposeDialog(dialog);
}

} // namespace
} // namespace classlibtest
