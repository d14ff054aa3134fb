// The file, folder, volume and save choosers answered through the test hook: what each accepts,
// what its reply holds and where it starts.
#include "NavFixture.h"

#include "platform/Events.h"
#include "platform/Windows.h"

using namespace navtest;

namespace {

TEST_F(NavTest, DefaultOptionsAreTheStandardFlagsWithEmptyTexts)
{
    EXPECT_EQ(fOptions.dialogOptionFlags, NavDialogOptionFlags(kNavDefaultNavDlogOptions));
    EXPECT_EQ(fOptions.message[0], 0);
    EXPECT_EQ(fOptions.savedFileName[0], 0);
    // A null options pointer is refused with paramErr.
    EXPECT_EQ(NavGetDefaultDialogOptions(nullptr), paramErr);
    EXPECT_EQ(NavLoad(), noErr);
    EXPECT_TRUE(NavServicesAvailable());
}

// chosen is whether the reply should come back valid for a file of fileType.
struct TypeCase {
    const char* what;
    std::vector<OSType> listed;   // empty with useList: a list of no types
    bool useList;
    OSType fileType;
    bool chosen;
};

// Lets gtest name each parameter case by its what text in its output.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.what;
}

class GetFileTypeTest : public NavTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(GetFileTypeTest, TypeListDecidesWhetherTheFileCanBeChosen)
{
    const TypeCase& c = GetParam();
    QString file = TypedFile("item", c.fileType);
    // Without useList no list is passed, and files of any type are accepted.
    NavTypeListHandle list = c.useList ? TypeList(c.listed) : nullptr;
    Answer({file});
    for (auto call : {&NavGetFile, &NavChooseFile}) {
        EXPECT_EQ(call(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, list, nullptr), noErr);
        EXPECT_EQ(bool(fReply.validRecord), c.chosen) << c.what;
        long count = -1;
        if (c.chosen) {
            ASSERT_EQ(AECountItems(&fReply.selection, &count), noErr);
            EXPECT_EQ(count, 1);
        }
        // Each call disposes of its reply, so the next call starts from an empty one.
        NavDisposeReply(&fReply);
    }
    if (list)
        DisposeHandle(reinterpret_cast<Handle>(list));
}

// An empty list filters nothing, just like no list, while a type missing from a non-empty list is
// refused.
INSTANTIATE_TEST_SUITE_P(Types, GetFileTypeTest, ::testing::Values(
    TypeCase{"no list", {}, false, FOUR_CHAR("BINA"), true},
    TypeCase{"listed type", {FOUR_CHAR("TEXT")}, true, FOUR_CHAR("TEXT"), true},
    TypeCase{"second of two", {FOUR_CHAR("APPL"), FOUR_CHAR("MrLf")}, true, FOUR_CHAR("MrLf"), true},
    TypeCase{"unlisted type", {FOUR_CHAR("TEXT")}, true, FOUR_CHAR("BINA"), false},
    TypeCase{"list of no types", {}, true, FOUR_CHAR("BINA"), true}));

TEST_F(NavTest, TypeListLongerThanItsHandleReadsOnlyTheTypesHeld)
{
    QString file = TypedFile("item", FOUR_CHAR("BINA"));
    NavTypeListHandle list = TypeList({FOUR_CHAR("TEXT")});
    (*list)->osTypeCount = 500;   // claims far more types than the handle holds
    Answer({file});
    EXPECT_EQ(NavGetFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, list, nullptr), noErr);
    EXPECT_FALSE(fReply.validRecord);
    DisposeHandle(reinterpret_cast<Handle>(list));
}

TEST_F(NavTest, GetFileReplyNamesTheChosenFile)
{
    QString file = TypedFile("Report.txt", FOUR_CHAR("TEXT"));
    Answer({file});
    ASSERT_EQ(NavGetFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    EXPECT_FALSE(fReply.replacing);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    FSSpec expected = Spec(file);
    EXPECT_EQ(specs[0].vRefNum, expected.vRefNum);
    EXPECT_EQ(specs[0].parID, expected.parID);
    EXPECT_EQ(Name(specs[0]), "Report.txt");
    ASSERT_EQ(fRequests.size(), 1u);
    EXPECT_EQ(fRequests[0].kind, NavDialogKind::GetFile);
    // With no default location the chooser starts in the home folder.
    EXPECT_EQ(fRequests[0].startFolder, QDir::homePath());   // no default location
}

TEST_F(NavTest, ChoosersRefuseWhatTheyCannotChoose)
{
    QString folder = Folder("Sub");
    QString file = TypedFile("File", FOUR_CHAR("TEXT"));
    // The flag is cleared so that the two-file answer is refused.
    fOptions.dialogOptionFlags &= ~NavDialogOptionFlags(kNavAllowMultipleFiles);   // set by default
    struct Case {
        const char* what;
        NavDialogKind kind;
        QStringList paths;
    } cases[] = {
        {"cancel", NavDialogKind::GetFile, {}},
        {"folder as file", NavDialogKind::GetFile, {folder}},
        {"missing file", NavDialogKind::ChooseFile, {Path("Missing")}},
        {"two files without the multiple flag", NavDialogKind::GetFile, {file, file}},
        {"file as folder", NavDialogKind::ChooseFolder, {file}},
        {"missing folder", NavDialogKind::ChooseFolder, {Path("Gone")}},
        {"missing volume item", NavDialogKind::ChooseVolume, {Path("Gone")}},
    };
    // Every refusal, cancel included, still returns noErr. It shows only as an invalid reply with
    // an empty selection.
    for (const Case& c : cases) {
        Answer(c.paths);
        OSErr err = noErr;
        if (c.kind == NavDialogKind::GetFile)
            err = NavGetFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
        else if (c.kind == NavDialogKind::ChooseFile)
            err = NavChooseFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
        else if (c.kind == NavDialogKind::ChooseFolder)
            err = NavChooseFolder(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr);
        else
            err = NavChooseVolume(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr);
        EXPECT_EQ(err, noErr) << c.what;
        EXPECT_FALSE(fReply.validRecord) << c.what;
        EXPECT_TRUE(Selection().empty()) << c.what;
        NavDisposeReply(&fReply);
    }
}

TEST_F(NavTest, MultipleFlagLetsSeveralFilesBeChosenInOrder)
{
    QString a = TypedFile("A", FOUR_CHAR("TEXT"));
    QString b = TypedFile("B", FOUR_CHAR("TEXT"));
    fOptions.dialogOptionFlags |= kNavAllowMultipleFiles;
    // The selection keeps the order of the answer, B before A, not name order.
    Answer({b, a});
    ASSERT_EQ(NavGetFile(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(Name(specs[0]), "B");
    EXPECT_EQ(Name(specs[1]), "A");
    EXPECT_TRUE(fRequests[0].multipleItems);
}

// Keeps what the filter saw on its last call and the answer it should give.
struct FilterRecord {
    int calls = 0;
    NavFileOrFolderInfo info = {};
    std::string name;
    bool answer = false;
};

// The name is read only when the item is an FSSpec descriptor whose data can be fetched. The
// returned answer decides whether the item is accepted.
Boolean RecordingFilter(AEDesc* item, void* info, void* callBackUD, NavFilterModes)
{
    auto* record = static_cast<FilterRecord*>(callBackUD);
    ++record->calls;
    record->info = *static_cast<NavFileOrFolderInfo*>(info);
    FSSpec spec = {};
    if (item->descriptorType == typeFSS && AEGetDescData(item, &spec, sizeof spec) == noErr)
        record->name = platform::QStringFromPascal(spec.name).toStdString();
    return record->answer;
}

TEST_F(NavTest, ItemFilterSeesTheItemAndDecides)
{
    QString file = TypedFile("Doc", FOUR_CHAR("TEXT"), FOUR_CHAR("ttxt"));
    for (bool answer : {false, true}) {
        FilterRecord record;
        record.answer = answer;
        Answer({file});
        NavObjectFilterUPP filter = NewNavObjectFilterUPP(RecordingFilter);
        ASSERT_EQ(NavChooseFile(nullptr, &fReply, &fOptions, nullptr, nullptr, filter, nullptr, &record), noErr);
        DisposeNavObjectFilterUPP(filter);
        EXPECT_EQ(bool(fReply.validRecord), answer);
        // The filter runs once for the one answered file.
        EXPECT_EQ(record.calls, 1);
        EXPECT_EQ(record.name, "Doc");
        EXPECT_FALSE(record.info.isFolder);
        EXPECT_EQ(record.info.fileType, OSType(FOUR_CHAR("TEXT")));
        EXPECT_EQ(record.info.fileCreator, OSType(FOUR_CHAR("ttxt")));
        NavDisposeReply(&fReply);
    }
}

// Three requests follow. A file location opens its folder with the file selected, and a folder
// location opens the folder itself. With kNavSelectDefaultLocation set, it opens the parent with
// the folder selected.
TEST_F(NavTest, DefaultLocationSetsTheStartFolderAndSelection)
{
    QString folder = Folder("Projects/Current");
    QString file = TypedFile("Projects/Current/Notes", FOUR_CHAR("TEXT"));
    AEDesc fileLocation = Location(file);
    AEDesc folderLocation = Location(folder);
    // An empty answer cancels each call, so only the recorded requests are checked.
    Answer({});

    NavGetFile(&fileLocation, &fReply, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr);
    NavChooseFolder(&folderLocation, &fReply, &fOptions, nullptr, nullptr, nullptr);
    fOptions.dialogOptionFlags |= kNavSelectDefaultLocation;
    NavChooseFolder(&folderLocation, &fReply, &fOptions, nullptr, nullptr, nullptr);

    ASSERT_EQ(fRequests.size(), 3u);
    EXPECT_EQ(fRequests[0].startFolder, folder);
    EXPECT_EQ(fRequests[0].selectedName, "Notes");
    EXPECT_EQ(fRequests[1].startFolder, folder);   // opened, nothing selected
    EXPECT_EQ(fRequests[1].selectedName, "");
    EXPECT_EQ(fRequests[2].startFolder, Path("Projects"));   // selected in its parent
    EXPECT_EQ(fRequests[2].selectedName, "Current");
    AEDisposeDesc(&fileLocation);
    AEDisposeDesc(&folderLocation);
}

TEST_F(NavTest, ChooseFolderRepliesWithTheFolder)
{
    QString folder = Folder("Backups");
    // The message set in the options reaches the request shown to the user.
    platform::PascalFromQString("Pick the folder", fOptions.message);
    Answer({folder});
    ASSERT_EQ(NavChooseFolder(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    FSSpec expected = Spec(folder);
    EXPECT_EQ(specs[0].parID, expected.parID);
    EXPECT_EQ(Name(specs[0]), "Backups");
    EXPECT_EQ(fRequests[0].message, "Pick the folder");
}

TEST_F(NavTest, ChooseVolumeRepliesWithTheRootOfTheItemsVolume)
{
    QString folder = Folder("Deep/Inside");
    Answer({folder});
    ASSERT_EQ(NavChooseVolume(nullptr, &fReply, &fOptions, nullptr, nullptr, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(specs[0].vRefNum, Spec(folder).vRefNum);
    // fsRtParID as parent marks the volume's root, on the folder's own volume.
    EXPECT_EQ(specs[0].parID, SInt32(fsRtParID));
}

TEST_F(NavTest, PutFileNamesANewFileInTheChosenFolder)
{
    QString folder = Folder("Out");
    platform::PascalFromQString("Untitled", fOptions.savedFileName);
    // The answer names a file that does not yet exist inside an existing folder.
    Answer({Path("Out/Report")});
    ASSERT_EQ(NavPutFile(nullptr, &fReply, &fOptions, nullptr, FOUR_CHAR("TEXT"), FOUR_CHAR("MrLn"), nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    EXPECT_FALSE(fReply.replacing);
    // The preset savedFileName is offered as the selected name.
    EXPECT_EQ(fRequests[0].selectedName, "Untitled");
    std::vector<FSSpec> specs = Selection();
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_EQ(Name(specs[0]), "Report");
    // The item specification is ready for creating the file.
    FSSpec made;
    // fnfErr shows the spec names a file not yet created.
    EXPECT_EQ(FSMakeFSSpec(specs[0].vRefNum, specs[0].parID, specs[0].name, &made), fnfErr);
    EXPECT_EQ(FSpCreate(&specs[0], FOUR_CHAR("MrLn"), FOUR_CHAR("TEXT"), 0), noErr);
    EXPECT_TRUE(QFileInfo::exists(Path("Out/Report")));
    EXPECT_EQ(NavCompleteSave(&fReply, kNavTranslateInPlace), noErr);
    EXPECT_EQ(NavDisposeReply(&fReply), noErr);
    // Once the reply is disposed of, NavCompleteSave refuses it with paramErr.
    EXPECT_EQ(NavCompleteSave(&fReply, kNavTranslateInPlace), paramErr);
    EXPECT_EQ(NavDisposeReply(&fReply), noErr);   // twice is harmless
}

TEST_F(NavTest, PutFileOverAnExistingFileIsReplacing)
{
    QString file = TypedFile("Existing", FOUR_CHAR("TEXT"));
    Answer({file});
    ASSERT_EQ(NavPutFile(nullptr, &fReply, &fOptions, nullptr, 0, 0, nullptr), noErr);
    ASSERT_TRUE(fReply.validRecord);
    EXPECT_TRUE(fReply.replacing);
}

TEST_F(NavTest, PutFileRefusesAFolderOrAMissingFolder)
{
    QString folder = Folder("AFolder");
    // Both the folder itself and a name in a missing folder are refused.
    for (const QString& path : {folder, Path("NoSuchFolder/Name")}) {
        Answer({path});
        EXPECT_EQ(NavPutFile(nullptr, &fReply, &fOptions, nullptr, 0, 0, nullptr), noErr);
        EXPECT_FALSE(fReply.validRecord) << path.toStdString();
        NavDisposeReply(&fReply);
    }
}

TEST_F(NavTest, NullReplyIsAParameterError)
{
    EXPECT_EQ(NavGetFile(nullptr, nullptr, &fOptions, nullptr, nullptr, nullptr, nullptr, nullptr), paramErr);
    EXPECT_EQ(NavAskSaveChanges(&fOptions, kNavSaveChangesClosingDocument, nullptr, nullptr, nullptr), paramErr);
    EXPECT_EQ(NavDisposeReply(nullptr), paramErr);
}

} // namespace

namespace {

// redraw says whether the callback should clear the update it sees.
struct SeenUpdates {
    std::vector<WindowRef> windows;
    bool redraw = true;
};

// Records each update event and, unless told not to, redraws the window as a caller would.
void RecordUpdates(NavEventCallbackMessage message, NavCBRecPtr params, void* seen)
{
    // An ASSERT failure here only returns from the callback, not from the test.
    ASSERT_EQ(message, kNavCBEvent);
    const EventRecord* event = params->eventData.eventDataParms.event;
    ASSERT_EQ(event->what, updateEvt);
    auto* record = static_cast<SeenUpdates*>(seen);
    // An update event's message holds the window it is for.
    auto* window = reinterpret_cast<WindowRef>(event->message);
    record->windows.push_back(window);
    if (record->redraw) {
        BeginUpdate(window);
        EndUpdate(window);
    }
}

TEST_F(NavTest, TheEventRoutineIsToldOfEachWindowNeedingAnUpdate)
{
    const Rect bounds{100, 100, 200, 300};
    WindowRef window = NewCWindow(nullptr, &bounds, reinterpret_cast<const unsigned char*>("\1W"),
        true, documentProc, kFirstWindowOfClass, false, nullptr);
    for (bool redraw : {true, false}) {
        SCOPED_TRACE(redraw ? "redrawn" : "left alone");
        EventRecord event{};
        // Pending events are drained and redrawn first, so the only update left is the one made
        // below.
        while (GetNextEvent(everyEvent, &event)) {
            if (event.what == updateEvt) {
                BeginUpdate(window);
                EndUpdate(window);
            }
        }
        // The rect covers the whole content: bounds {100, 100, 200, 300} are 100 high and 200
        // wide.
        const Rect all{0, 0, 100, 200};
        InvalWindowRect(window, &all);
        SeenUpdates seen;
        seen.redraw = redraw;
        Answer({});
        ASSERT_EQ(NavChooseFolder(nullptr, &fReply, &fOptions, NewNavEventUPP(RecordUpdates),
                      nullptr, &seen), noErr);
        // Once, even when the routine leaves the window in need of an update.
        EXPECT_EQ(seen.windows, std::vector<WindowRef>{window});
        // Without a redraw the update event is still pending once the chooser returns.
        EXPECT_EQ(bool(EventAvail(updateMask, &event)), !redraw);
    }
    DisposeWindow(window);
}

} // namespace
