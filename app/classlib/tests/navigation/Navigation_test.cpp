// The choosers and the save-changes question on the platform's Navigation Services: what each
// dialog is asked to show (start folder, selection, prompt), which answers it accepts, and what
// a choice or a cancel leaves in the reply. The dialogs are answered by the platform's test
// hook, and once each by clicking a real Qt dialog.
#include "../support/WindowFixtures.h"

#include "navigation/TNavigationServices.h"
#include "platform/NavigationTesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <functional>

using namespace classlibtest;
using toolbox::testing::NavDialogAnswer;
using toolbox::testing::NavDialogKind;
using toolbox::testing::NavDialogRequest;

namespace {

// The prompts are stored in order folder, disk, server, file, application; the tests expect them
// as the dialogs' default messages.
std::vector<ResourceSpec> NavigationResources()
{
    std::vector<ResourceSpec> r = WindowTestResources();
    r.push_back({FOUR_CHAR("STR#"), kNavigationStringsId,
        StringList({"Choose a folder", "Choose a disk", "Choose a server", "Choose a file",
            "Choose an application"})});
    return r;
}

// Runs `act` on the modal dialog once it is up (the chooser may turn the event loop before it
// opens the dialog).
void WhenModalUp(std::function<void(QWidget*)> act)
{
    // A zero-interval timer checks on each event loop turn until a visible modal widget exists. It
    // then stops, schedules its own deletion and runs act exactly once.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// Counts Draw calls before drawing as usual.
class TDrawCounting : public TWindow {
public:
    void Draw() override
    {
        ++fDraws;
        TWindow::Draw();
    }
    int fDraws = 0;
};

class NavigationTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // Clears the remembered location, so one test's choice cannot set the start folder of the
        // next.
        TNavigationServices::ForgetRememberedLocation();
        fNav = new TNavigationServices;
        fNav->Init();
        // The hook stands in for the real dialog. It records each request and answers with
        // fAnswerPath, or with no paths (a cancel) when that is empty, plus fSaveAnswer for the
        // save question.
        toolbox::testing::SetNavDialogHook([this](const NavDialogRequest& request) {
            fRequests.push_back(request);
            NavDialogAnswer answer;
            if (!fAnswerPath.empty())
                answer.paths = {QString::fromStdString(fAnswerPath.string())};
            answer.saveAnswer = fSaveAnswer;
            return answer;
        });
        // Creates Sets/daily.mlset with type MrLs and notes.txt with type TEXT, so choosers that
        // filter by type see one match each.
        fFolder = fDir.Path() / "Sets";
        std::filesystem::create_directory(fFolder);
        fSet = fDir.WriteFile("Sets/daily.mlset", "x");
        SetType(fSet, FOUR_CHAR("MrLs"));
        fText = fDir.WriteFile("notes.txt", "y");
        SetType(fText, FOUR_CHAR("TEXT"));
    }
    void TearDown() override
    {
        // The hook is cleared before freeing, because it captures this fixture.
        toolbox::testing::SetNavDialogHook({});
        fNav->Free();
        LibraryTest::TearDown();
    }
    static void SetType(const std::filesystem::path& path, OSType type)
    {
        FSSpec spec = SpecFor(path);
        FInfo info{};
        ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
        info.fdType = type;
        ASSERT_EQ(FSpSetFInfo(&spec, &info), noErr);
    }
    // Two specs match when their volume, parent directory id and name are all equal.
    static void ExpectSpec(const FSSpec& actual, const std::filesystem::path& path)
    {
        const FSSpec expected = SpecFor(path);
        EXPECT_EQ(actual.vRefNum, expected.vRefNum);
        EXPECT_EQ(actual.parID, expected.parID);
        EXPECT_EQ(Text(actual.name), Text(expected.name));
    }
    static std::filesystem::path PathOf(const QString& path)
    {
        return std::filesystem::path(path.toStdString());
    }

    AppResources fNavResources{NavigationResources()};
    testsupport::TempDir fDir;
    TNavigationServices* fNav = nullptr;
    std::vector<NavDialogRequest> fRequests;
    std::filesystem::path fAnswerPath;
    NavAskSaveChangesResult fSaveAnswer = kNavAskSaveChangesCancel;
    std::filesystem::path fFolder, fSet, fText;
};

TEST_F(NavigationTest, GetFileStartsWhereThePreviousFileWasChosen)
{
    ChooserReply reply{};
    fAnswerPath = fSet;
    EXPECT_TRUE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    EXPECT_TRUE(reply.chosen);
    ExpectSpec(reply.spec, fSet);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::GetFile);
    EXPECT_FALSE(fRequests[0].multipleItems);

    fAnswerPath.clear();   // cancelled: the remembered place stays
    EXPECT_FALSE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    EXPECT_FALSE(reply.chosen);
    fNav->GetFile(0, FOUR_CHAR("MrLs"), reply);
    // Three dialogs were asked for. Both later ones start in Sets with daily.mlset selected, even
    // though the second was cancelled.
    ASSERT_EQ(fRequests.size(), 3u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(PathOf(fRequests[i].startFolder), fFolder);
        EXPECT_EQ(fRequests[i].selectedName, "daily.mlset");
    }
}

TEST_F(NavigationTest, ChoosersRefuseItemsOfTheWrongKind)
{
    struct Case {
        const char* what;
        std::filesystem::path answer;
        std::function<bool(TNavigationServices*)> choose;
    } cases[] = {
        {"a file of another type", fText,
            [](TNavigationServices* nav) {
                ChooserReply reply{};
                // The chooser must both return false and leave reply.chosen false.
                return nav->GetFile(0, FOUR_CHAR("MrLs"), reply) || reply.chosen;
            }},
        {"a folder for a file", fFolder,
            [](TNavigationServices* nav) {
                ChooserReply reply{};
                nav->ChooseFileFiltered(nullptr, reply);
                return bool(reply.chosen);
            }},
        {"a document for an application", fText,
            [](TNavigationServices* nav) {
                ChooserReply reply{};
                nav->ChooseApplication(nullptr, reply);
                return bool(reply.chosen);
            }},
        {"a file for a folder", fText,
            [](TNavigationServices* nav) {
                ChooserReply reply{};
                nav->ChooseFolder(nullptr, reply);
                return reply.chosen || reply.isFolder;
            }},
        {"a local folder for a server volume", fFolder,
            [](TNavigationServices* nav) {
                SInt16 volume = 0;
                // A local folder answered to the server chooser must not count as a chosen volume.
                return bool(nav->ChooseNetworkVolume(&volume));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fAnswerPath = c.answer;
        EXPECT_FALSE(c.choose(fNav));
    }
    // Every case reached the dialog once, so each refusal happens after the answer comes back.
    EXPECT_EQ(fRequests.size(), std::size(cases));
    EXPECT_TRUE(fDialogsShown.empty());   // a refusal is a cancel, not an error
}

TEST_F(NavigationTest, ChooseFileTakesTheDefaultPromptsAndTypes)
{
    ChooserReply reply{};
    fAnswerPath = fText;
    fNav->ChooseFile(nullptr, FOUR_CHAR("TEXT"), reply);
    EXPECT_TRUE(reply.chosen);
    ExpectSpec(reply.spec, fText);
    fAnswerPath = fSet;
    // The length byte (10) prefixes the custom prompt. Since fSet has type MrLs, this TEXT-only
    // chooser refuses it.
    fNav->ChooseFile(reinterpret_cast<ConstStr255Param>("\x0APick a log"), FOUR_CHAR("TEXT"),
        reply);
    EXPECT_FALSE(reply.chosen);
    fNav->ChooseFile(nullptr, 0, reply);   // no type: any file
    EXPECT_TRUE(reply.chosen);
    ExpectSpec(reply.spec, fSet);
    fAnswerPath.clear();
    fNav->ChooseApplication(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    // Request 2, the untyped chooser, is not checked; the others show the default prompts or the
    // custom one.
    ASSERT_EQ(fRequests.size(), 4u);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::ChooseFile);
    EXPECT_EQ(fRequests[0].message, "Choose a file");
    EXPECT_EQ(fRequests[1].message, "Pick a log");
    EXPECT_EQ(fRequests[3].message, "Choose an application");
}

TEST_F(NavigationTest, ChooseFolderStartsAtTheReplysFolderAndReportsIt)
{
    ChooserReply reply{};
    // The folder already in reply.spec decides where the dialog starts.
    reply.spec = SpecFor(fFolder);
    fAnswerPath = fFolder;
    fNav->ChooseFolder(nullptr, reply);
    ASSERT_EQ(fRequests.size(), 1u);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::ChooseFolder);
    EXPECT_EQ(fRequests[0].message, "Choose a folder");
    // An existing folder is shown selected in its parent.
    EXPECT_EQ(PathOf(fRequests[0].startFolder), fDir.Path());
    EXPECT_EQ(fRequests[0].selectedName, "Sets");
    EXPECT_TRUE(reply.chosen);
    EXPECT_TRUE(reply.isFolder);
    // Sets lies inside the temporary directory, not at the top of a volume.
    EXPECT_FALSE(reply.atVolumeTop);
    ExpectSpec(reply.spec, fFolder);

    // A cancel clears both chosen and isFolder, even though the reply held a folder before.
    fAnswerPath.clear();
    fNav->ChooseFolder(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    EXPECT_FALSE(reply.isFolder);
}

TEST_F(NavigationTest, PutFileProposesTheNameAndHandsBackAReply)
{
    ChooserReply reply{};
    // The spec already in the reply supplies the start folder and the proposed name.
    reply.spec = SpecFor(fSet);
    fAnswerPath = fFolder / "weekly.mlset";
    NavSaveReply saveReply = nullptr;
    fNav->PutFile(0, FOUR_CHAR("MrLs"), reply, &saveReply);
    ASSERT_EQ(fRequests.size(), 1u);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::PutFile);
    EXPECT_EQ(PathOf(fRequests[0].startFolder), fFolder);
    EXPECT_EQ(fRequests[0].selectedName, "daily.mlset");
    EXPECT_TRUE(reply.chosen);
    EXPECT_EQ(Text(reply.spec.name), "weekly.mlset");
    // The new file is in Sets, like fSet, so they share a parent id.
    EXPECT_EQ(reply.spec.parID, SpecFor(fSet).parID);
    ASSERT_NE(saveReply, nullptr);
    EXPECT_TRUE(static_cast<NavReplyRecord*>(saveReply)->validRecord);
    // A chosen save hands back a reply that must be completed and then disposed of, in that order.
    fNav->CompleteSave(saveReply);
    fNav->DisposeSaveReply(saveReply);
    EXPECT_TRUE(fDialogsShown.empty());

    fAnswerPath.clear();
    fNav->PutFile(0, FOUR_CHAR("MrLs"), reply, &saveReply);
    EXPECT_FALSE(reply.chosen);
    // A cancelled save hands back no reply to dispose of.
    EXPECT_EQ(saveReply, nullptr);
}

TEST_F(NavigationTest, ChooseVolumeGivesTheVolumeOfTheChosenFolder)
{
    SInt16 volume = 0;
    fAnswerPath = fFolder;
    EXPECT_TRUE(fNav->ChooseVolume(&volume));
    EXPECT_EQ(volume, SpecFor(fFolder).vRefNum);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::ChooseVolume);
    EXPECT_EQ(fRequests[0].message, "Choose a disk");
    fAnswerPath.clear();
    volume = 0;
    // A cancel leaves the volume argument untouched.
    EXPECT_FALSE(fNav->ChooseVolume(&volume));
    EXPECT_EQ(volume, 0);
}

TEST_F(NavigationTest, AskSaveChangesNamesTheDocumentAndPassesTheAnswer)
{
    const FSSpec document = SpecFor(fSet);
    struct Case {
        NavAskSaveChangesResult answer;
        SInt16 context;
        SInt16 expected;
    };
    // Each answer from the hook maps to a user reply; 0 is none of the three known answers and is
    // treated as a cancel.
    const Case cases[] = {
        {kNavAskSaveChangesSave, kNavSaveChangesClosingDocument, kNavUserReplySave},
        {kNavAskSaveChangesDontSave, kNavSaveChangesQuittingApplication, kNavUserReplyDontSave},
        {kNavAskSaveChangesCancel, kNavSaveChangesClosingDocument, kNavUserReplyCancel},
        {0, kNavSaveChangesClosingDocument, kNavUserReplyCancel},   // an unknown answer
    };
    for (const Case& c : cases) {
        fSaveAnswer = c.answer;
        EXPECT_EQ(fNav->AskSaveChanges(document, c.context), c.expected);
        const NavDialogRequest& asked = fRequests.back();
        EXPECT_EQ(asked.kind, NavDialogKind::AskSaveChanges);
        EXPECT_EQ(asked.title, "Mirrorlane");
        EXPECT_EQ(asked.selectedName, "daily.mlset");
        EXPECT_EQ(asked.action, NavAskSaveChangesAction(c.context));
        // The question names the document, and its action is the context passed in, cast to the
        // action type.
        EXPECT_TRUE(asked.message.contains("daily.mlset"));
    }
}

TEST_F(NavigationTest, WindowsNeedingAnUpdateRedrawWhileAChooserIsUp)
{
    auto* window = Track(new TDrawCounting);
    window->Init(kDocumentWindowId);
    window->Show();
    Pump();
    const int before = window->fDraws;
    // InvalidateAll leaves the window needing an update. While the chooser runs, the window is
    // drawn once and no update event is left queued.
    window->InvalidateAll();
    ChooserReply reply{};
    fNav->ChooseFolder(nullptr, reply);
    EXPECT_EQ(window->fDraws, before + 1);
    EventRecord event{};
    EXPECT_FALSE(EventAvail(updateMask, &event));
}

TEST_F(NavigationTest, TheRealOpenDialogReturnsTheFileClickedOpen)
{
    // Clearing the hook makes GetFile open a real file dialog, which WhenModalUp fills in with
    // fSet and accepts.
    toolbox::testing::SetNavDialogHook({});
    WhenModalUp([this](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no open dialog";
            // Closing an unexpected modal lets the chooser return, so the test fails rather than
            // waiting forever.
            modal->close();
            return;
        }
        dialog->selectFile(QString::fromStdString(fSet.string()));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ChooserReply reply{};
    EXPECT_TRUE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    ExpectSpec(reply.spec, fSet);
}

TEST_F(NavigationTest, TheRealSaveChangesQuestionAnswersTheButtonClicked)
{
    toolbox::testing::SetNavDialogHook({});
    WhenModalUp([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "no open question";
            modal->close();
            return;
        }
        // Clicks the button with the destructive role, which the question must report as "don't
        // save".
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
    });
    EXPECT_EQ(fNav->AskSaveChanges(SpecFor(fSet), kNavSaveChangesClosingDocument),
        kNavUserReplyDontSave);
}

} // namespace
