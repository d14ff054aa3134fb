// The save-changes question: its text and the three answers.
#include "NavFixture.h"

using namespace navtest;

namespace {

// Each pass calls Answer again, which replaces the previous hook. given is what the fake dialog
// answers, and 7 matches none of the three results, so it must come back as a cancel.
TEST_F(NavTest, SaveChangesReturnsThePersonsAnswer)
{
    struct Case {
        NavAskSaveChangesResult given;
        NavAskSaveChangesResult expected;
    } cases[] = {
        {kNavAskSaveChangesSave, kNavAskSaveChangesSave},
        {kNavAskSaveChangesDontSave, kNavAskSaveChangesDontSave},
        {kNavAskSaveChangesCancel, kNavAskSaveChangesCancel},
        {7, kNavAskSaveChangesCancel},   // anything else is a cancel
    };
    for (const Case& c : cases) {
        // No paths are needed, because this question involves no file.
        Answer({}, c.given);
        NavAskSaveChangesResult result = 0;
        EXPECT_EQ(NavAskSaveChanges(&fOptions, kNavSaveChangesClosingDocument, &result, nullptr, nullptr), noErr);
        EXPECT_EQ(result, c.expected);
    }
}

// Two calls record two requests in order: closing first, then quitting. The message quotes the
// document name in curly quotes, and the quitting form also names clientName.
TEST_F(NavTest, SaveChangesQuestionNamesTheDocumentAndTheOccasion)
{
    platform::PascalFromQString("Mirrorlane", fOptions.clientName);
    platform::PascalFromQString("Home Backup", fOptions.savedFileName);
    Answer({}, kNavAskSaveChangesSave);
    NavAskSaveChangesResult result = 0;
    // The return values are ignored here; only the recorded requests are checked.
    NavAskSaveChanges(&fOptions, kNavSaveChangesClosingDocument, &result, nullptr, nullptr);
    NavAskSaveChanges(&fOptions, kNavSaveChangesQuittingApplication, &result, nullptr, nullptr);
    ASSERT_EQ(fRequests.size(), 2u);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::AskSaveChanges);
    EXPECT_EQ(fRequests[0].action, NavAskSaveChangesAction(kNavSaveChangesClosingDocument));
    EXPECT_EQ(fRequests[0].selectedName, "Home Backup");
    EXPECT_TRUE(fRequests[0].message.contains(QString::fromUtf8("\u201CHome Backup\u201D")));
    EXPECT_TRUE(fRequests[0].message.endsWith("before closing?"));
    EXPECT_TRUE(fRequests[1].message.endsWith("before quitting Mirrorlane?"));
}

} // namespace
