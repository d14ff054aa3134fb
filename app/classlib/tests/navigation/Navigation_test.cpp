// The choosers and the save-changes question: what each dialog is asked to show (start folder,
// selection, types, prompt) and what a choice or a cancel leaves in the reply. The dialogs are
// answered by the test hook, and once each by clicking a real Qt dialog.
#include "../support/WindowFixtures.h"

#include "navigation/NavigationTesting.h"
#include "navigation/TNavigationServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>

#include <filesystem>

using namespace classlibtest;

namespace {

std::vector<ResourceSpec> NavigationResources()
{
    std::vector<ResourceSpec> r = WindowTestResources();
    r.push_back({FOUR_CHAR("STR#"), kNavigationStringsId,
        StringList({"Choose a folder", "Choose a disk", "Choose a server", "Choose a file",
            "Choose an application"})});
    return r;
}

class NavigationTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        TNavigationServices::ForgetRememberedLocation();
        fNav = new TNavigationServices;
        fNav->Init();
        SetNavDialogHook([this](const NavDialogRequest& request) {
            fRequests.push_back(request);
            NavDialogAnswer answer;
            answer.chosen = !fAnswerPath.empty();
            answer.path = fAnswerPath.string();
            answer.reply = fReply;
            return answer;
        });
        fFolder = fDir.Path() / "Sets";
        std::filesystem::create_directory(fFolder);
        fSet = fDir.WriteFile("Sets/daily.mlset", "x");
        SetType(fSet, FOUR_CHAR("MrLs"));
        fText = fDir.WriteFile("notes.txt", "y");
        SetType(fText, FOUR_CHAR("TEXT"));
    }
    void TearDown() override
    {
        SetNavDialogHook({});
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
    static void ExpectSpec(const FSSpec& actual, const std::filesystem::path& path)
    {
        const FSSpec expected = SpecFor(path);
        EXPECT_EQ(actual.vRefNum, expected.vRefNum);
        EXPECT_EQ(actual.parID, expected.parID);
        EXPECT_EQ(Text(actual.name), Text(expected.name));
    }

    AppResources fNavResources{NavigationResources()};
    testsupport::TempDir fDir;
    TNavigationServices* fNav = nullptr;
    std::vector<NavDialogRequest> fRequests;
    std::filesystem::path fAnswerPath;
    SInt16 fReply = 0;
    std::filesystem::path fFolder, fSet, fText;
};

TEST_F(NavigationTest, GetFileStartsWhereThePreviousFileWasChosen)
{
    ChooserReply reply{};
    fAnswerPath = fSet;
    EXPECT_TRUE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    EXPECT_TRUE(reply.chosen);
    ExpectSpec(reply.spec, fSet);
    EXPECT_EQ(fRequests[0].types, std::vector<OSType>{FOUR_CHAR("MrLs")});

    fAnswerPath.clear();   // cancelled: the remembered place stays
    EXPECT_FALSE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    EXPECT_FALSE(reply.chosen);
    fNav->GetFile(0, FOUR_CHAR("MrLs"), reply);
    ASSERT_EQ(fRequests.size(), 3u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(std::filesystem::path(fRequests[i].location), fFolder);
        EXPECT_EQ(fRequests[i].selection, "daily.mlset");
    }
}

TEST_F(NavigationTest, ChoosersRefuseItemsOfTheWrongKind)
{
    ChooserReply reply{};
    fAnswerPath = fText;   // not of the type asked for
    EXPECT_FALSE(fNav->GetFile(0, FOUR_CHAR("MrLs"), reply));
    EXPECT_FALSE(reply.chosen);
    fAnswerPath = fFolder;   // a folder is no file
    fNav->ChooseFileFiltered(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    fAnswerPath = fText;   // a file is no folder
    fNav->ChooseFolder(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    SInt16 volume = 0;
    fAnswerPath = fFolder;   // a local folder is on no server
    EXPECT_FALSE(fNav->ChooseNetworkVolume(&volume));
}

TEST_F(NavigationTest, ChooseFileTakesTheDefaultPromptsAndTypes)
{
    ChooserReply reply{};
    fAnswerPath = fText;
    fNav->ChooseFile(nullptr, FOUR_CHAR("TEXT"), reply);
    EXPECT_TRUE(reply.chosen);
    ExpectSpec(reply.spec, fText);
    fNav->ChooseFile(reinterpret_cast<ConstStr255Param>("\x0APick a log"), 0, reply);
    fAnswerPath.clear();
    fNav->ChooseApplication(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    ASSERT_EQ(fRequests.size(), 3u);
    EXPECT_EQ(fRequests[0].prompt, "Choose a file");
    EXPECT_EQ(fRequests[0].types, std::vector<OSType>{FOUR_CHAR("TEXT")});
    EXPECT_EQ(fRequests[1].prompt, "Pick a log");
    EXPECT_TRUE(fRequests[1].types.empty());
    EXPECT_EQ(fRequests[2].prompt, "Choose an application");
    EXPECT_EQ(fRequests[2].types, std::vector<OSType>{FOUR_CHAR("APPL")});
}

TEST_F(NavigationTest, ChooseFolderStartsAtTheReplysFolderAndReportsIt)
{
    ChooserReply reply{};
    reply.spec = SpecFor(fFolder);
    fAnswerPath = fFolder;
    fNav->ChooseFolder(nullptr, reply);
    ASSERT_EQ(fRequests.size(), 1u);
    EXPECT_EQ(fRequests[0].prompt, "Choose a folder");
    EXPECT_EQ(std::filesystem::path(fRequests[0].location), fDir.Path());
    EXPECT_EQ(fRequests[0].selection, "Sets");
    EXPECT_TRUE(reply.chosen);
    EXPECT_TRUE(reply.isFolder);
    EXPECT_FALSE(reply.atVolumeTop);
    ExpectSpec(reply.spec, fFolder);

    fAnswerPath.clear();
    fNav->ChooseFolder(nullptr, reply);
    EXPECT_FALSE(reply.chosen);
    EXPECT_FALSE(reply.isFolder);
}

TEST_F(NavigationTest, PutFileProposesTheNameAndHandsBackAReply)
{
    ChooserReply reply{};
    reply.spec = SpecFor(fSet);
    fAnswerPath = fFolder / "weekly.mlset";
    NavSaveReply saveReply = nullptr;
    fNav->PutFile(0, FOUR_CHAR("MrLs"), reply, &saveReply);
    ASSERT_EQ(fRequests.size(), 1u);
    EXPECT_EQ(std::filesystem::path(fRequests[0].location), fFolder);
    EXPECT_EQ(fRequests[0].selection, "daily.mlset");
    EXPECT_TRUE(reply.chosen);
    EXPECT_EQ(Text(reply.spec.name), "weekly.mlset");
    EXPECT_EQ(reply.spec.parID, SpecFor(fSet).parID);
    ASSERT_NE(saveReply, nullptr);
    fNav->CompleteSave(saveReply);
    fNav->DisposeSaveReply(saveReply);

    fAnswerPath.clear();
    fNav->PutFile(0, FOUR_CHAR("MrLs"), reply, &saveReply);
    EXPECT_FALSE(reply.chosen);
    EXPECT_EQ(saveReply, nullptr);
}

TEST_F(NavigationTest, ChooseVolumeGivesTheVolumeOfTheChosenFolder)
{
    SInt16 volume = 0;
    fAnswerPath = fFolder;
    EXPECT_TRUE(fNav->ChooseVolume(&volume));
    EXPECT_EQ(volume, SpecFor(fFolder).vRefNum);
    EXPECT_EQ(fRequests[0].prompt, "Choose a disk");
    fAnswerPath.clear();
    EXPECT_FALSE(fNav->ChooseVolume(&volume));
}

TEST_F(NavigationTest, AskSaveChangesNamesTheDocumentAndPassesTheAnswer)
{
    const FSSpec document = SpecFor(fSet);
    struct Case {
        SInt16 answer, context, expected;
    };
    for (const Case& c : {Case{kNavUserReplySave, kNavSaveChangesClosingDocument, kNavUserReplySave},
             Case{kNavUserReplyDontSave, kNavSaveChangesQuittingApplication, kNavUserReplyDontSave},
             Case{kNavUserReplyCancel, kNavSaveChangesClosingDocument, kNavUserReplyCancel},
             Case{0, kNavSaveChangesClosingDocument, kNavUserReplyCancel}}) {
        fReply = c.answer;
        EXPECT_EQ(fNav->AskSaveChanges(document, c.context), c.expected);
        EXPECT_EQ(fRequests.back().clientName, "Mirrorlane");
        EXPECT_EQ(fRequests.back().context, c.context);
        EXPECT_NE(fRequests.back().prompt.find("daily.mlset"), std::string::npos);
    }
}

TEST_F(NavigationTest, TheRealOpenDialogReturnsTheFileClickedOpen)
{
    SetNavDialogHook({});
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no open dialog";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        dialog->selectFile(QString::fromStdString(fSet.string()));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ChooserReply reply{};
    EXPECT_TRUE(fNav->GetFile(0, 0, reply));
    ExpectSpec(reply.spec, fSet);
}

TEST_F(NavigationTest, TheRealSaveChangesQuestionAnswersTheButtonClicked)
{
    SetNavDialogHook({});
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no open question";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        box->button(QMessageBox::Discard)->click();
    });
    EXPECT_EQ(fNav->AskSaveChanges(SpecFor(fSet), kNavSaveChangesClosingDocument),
        kNavUserReplyDontSave);
}

} // namespace
