// The Open Documents event: which sets open, which run, and whether the after-run action
// follows.
#include "ShellFixtures.h"

#include "../../../classlib/tests/support/ClasslibFixtures.h"
#include "appleevents/AppleEventHandlers.h"
#include "platform/AppleEvents.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

using shelltest::ShellFixture;
using shelltest::Sets;

namespace {

// Every test installs the real Apple event handlers over the shell fixture's sets, with the
// after-run action set to quit so that its effect shows in fQuit.
class OpenDocuments : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        InstallAppleEventHandlers();
        gPreferences->afterAutoRunAction = kAfterAutoRunQuit;
    }
    void TearDown() override
    {
        RemoveAppleEventHandlers();
        ShellFixture::TearDown();
    }

    // A file of the given type in the temporary folder.
    FSSpec MakeDocument(const std::string& name, OSType type = FOUR_CHAR("MrLf"))
    {
        // Only the creator and the file type are written. The tests below rely on each file's name
        // to choose how its set behaves, for example "manual", "stop" or "bad set".
        const FSSpec spec = classlibtest::SpecFor(fFolder.Path() / name);
        EXPECT_EQ(FSpCreate(&spec, FOUR_CHAR("MrLk"), type, 0), noErr);
        return spec;
    }

    // Sends Open Documents for the files and waits for the handler to finish.
    void Open(const std::vector<FSSpec>& documents)
    {
        AEDescList list{};
        // The list is created empty and not as a record; AEPutPtr with index 0 appends each FSSpec
        // at the end.
        ASSERT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
        for (const FSSpec& spec : documents)
            ASSERT_EQ(AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec), noErr);
        AppleEvent event{};
        AppleEvent reply{};
        AEInitializeDesc(&reply);
        ASSERT_EQ(platform::MakeSelfAppleEvent(kCoreEventClass, kAEOpenDocuments, &event), noErr);
        ASSERT_EQ(AEPutParamDesc(&event, keyDirectObject, &list), noErr);
        // With kAEWaitReply, AESend returns only after the handler has finished, so the state of
        // the sets can be checked right after.
        ASSERT_EQ(AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout,
                      nullptr, nullptr),
            noErr);
        // AEPutParamDesc put a copy of the list in the event, so the list and the event are
        // disposed separately.
        AEDisposeDesc(&list);
        AEDisposeDesc(&event);
        AEDisposeDesc(&reply);
    }

    testsupport::TempDir fFolder;
};

} // namespace

TEST_F(OpenDocuments, SetsMarkedToRunRunAndCloseThenTheAfterRunActionFollows)
{
    Open({MakeDocument("one"), MakeDocument("two")});
    EXPECT_EQ(Sets().runs, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Sets().openCount, 0);
    EXPECT_FALSE(openingDocuments);
    EXPECT_TRUE(App().fQuit);   // afterAutoRunAction 1: quit
}

TEST_F(OpenDocuments, ASetLeftUnrunKeepsItsWindowAndCancelsTheAction)
{
    Open({MakeDocument("one"), MakeDocument("two manual"), MakeDocument("three")});
    // The set "two manual" opens but does not run, so its window remains and no quit follows, even
    // though two sets ran.
    EXPECT_EQ(Sets().runs, (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(Sets().openCount, 1);
    EXPECT_FALSE(App().fQuit);
}

TEST_F(OpenDocuments, AStoppedRunEndsTheSequence)
{
    Open({MakeDocument("one"), MakeDocument("stop"), MakeDocument("three")});
    // The sets after the stopped one are opened but never run.
    EXPECT_EQ(Sets().runs, (std::vector<std::string>{"one", "stop"}));
    EXPECT_EQ(Sets().openCount, 2);   // the stopped set and the one never run
    EXPECT_FALSE(App().fQuit);
}

TEST_F(OpenDocuments, OtherFilesAndUnreadableSetsAreDroppedWithoutStoppingTheOthers)
{
    // The TEXT file and the unreadable set are skipped; the good set still runs and closes, and
    // the quit follows.
    Open({MakeDocument("notes", FOUR_CHAR("TEXT")), MakeDocument("bad set"), MakeDocument("good")});
    EXPECT_EQ(Sets().runs, (std::vector<std::string>{"good"}));
    EXPECT_EQ(Sets().openCount, 0);
    EXPECT_TRUE(App().fQuit);
}

TEST_F(OpenDocuments, NoActionFollowsWhenNothingRan)
{
    Open({MakeDocument("notes", FOUR_CHAR("TEXT"))});
    EXPECT_TRUE(Sets().runs.empty());
    EXPECT_FALSE(App().fQuit);
}

TEST_F(OpenDocuments, ActionTwoDoesNothing)
{
    // 2 is not one of the named after-run values, and with it the application does not quit.
    gPreferences->afterAutoRunAction = 2;
    Open({MakeDocument("one")});
    EXPECT_EQ(Sets().runs.size(), 1u);
    EXPECT_FALSE(App().fQuit);
}

TEST_F(OpenDocuments, NothingOpensOnceTheApplicationIsQuitting)
{
    // Once fQuit is set, the handler opens nothing.
    App().fQuit = true;
    Open({MakeDocument("one")});
    EXPECT_TRUE(Sets().runs.empty());
    EXPECT_EQ(Sets().openCount, 0);
}
