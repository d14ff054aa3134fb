// Resource files of items named by specifications: created whole in one file (the
// all-resource form), opened through the Resource Manager, and refused where they must be.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"
#include "platform/FileResources.h"
#include "platform/ForkStore.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

TEST(ResourceFiles, CreatedDocumentIsOneFileWithTypeCreatorAndEmptyMap)
{
    testsupport::TempDir temp;
    Folder folder = FolderAt(temp.Path());
    FSSpec spec {};
    ASSERT_EQ(FSMakeFSSpec(folder.vRefNum, folder.dirID, PString("My Set"), &spec), fnfErr);
    FSpCreateResFile(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0);
    ASSERT_EQ(ResError(), noErr);
    EXPECT_TRUE(platform::ForkStore::IsAllResourceFile((temp.Path() / "My Set").string()));
    EXPECT_FALSE(fs::exists(temp.Path() / "._My Set"));
    FInfo info {};
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    EXPECT_EQ(info.fdType, FOUR_CHAR("MrLf"));
    EXPECT_EQ(info.fdCreator, FOUR_CHAR("MrLk"));
    HParamBlockRec pb {};
    pb.fileParam.ioVRefNum = spec.vRefNum;
    pb.fileParam.ioDirID = spec.parID;
    pb.fileParam.ioNamePtr = spec.name;
    ASSERT_EQ(PBHGetFInfoSync(&pb), noErr);
    EXPECT_EQ(pb.fileParam.ioFlLgLen, 0);
    EXPECT_GT(pb.fileParam.ioFlRLgLen, 0);

    SInt16 refNum = FSpOpenResFile(&spec, fsRdWrPerm);
    ASSERT_GE(refNum, 0) << ResError();
    EXPECT_EQ(Count1Types(), 0);
    CloseResFile(refNum);

    FSpCreateResFile(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0);
    EXPECT_EQ(ResError(), dupFNErr);
    EXPECT_TRUE(fs::exists(temp.Path() / "My Set"));
}

// A document keeps its data fork open while its resources are saved: the save must not replace
// the file under the open fork, or the data written afterwards goes to a deleted copy.
TEST(ResourceFiles, SavingResourcesWhileTheDataForkIsOpenKeepsLaterData)
{
    struct Case {
        const char* name;
        bool createResourcesFirst;  // the file is all-resource before the data fork opens
    };
    for (const Case& c : {Case{"empty file", false}, Case{"all-resource file", true}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir temp;
        Folder folder = FolderAt(temp.Path());
        FSSpec spec {};
        FSMakeFSSpec(folder.vRefNum, folder.dirID, PString("Doc"), &spec);
        if (c.createResourcesFirst) {
            FSpCreateResFile(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0);
        } else {
            ASSERT_EQ(FSpCreate(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0), noErr);
        }
        SInt16 dataRef = 0;
        ASSERT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &dataRef), noErr);

        if (!c.createResourcesFirst)
            FSpCreateResFile(&spec, FOUR_CHAR("MrLk"), FOUR_CHAR("MrLf"), 0);
        SInt16 resRef = FSpOpenResFile(&spec, fsRdWrPerm);
        ASSERT_GE(resRef, 0) << ResError();
        Handle h = NewHandle(4);
        std::memcpy(*h, "\x03" "abc", 4);
        AddResource(h, FOUR_CHAR("STR "), 128, PString(""));
        ASSERT_EQ(ResError(), noErr);
        CloseResFile(resRef);
        ASSERT_EQ(ResError(), noErr);

        long count = 5;
        ASSERT_EQ(FSWrite(dataRef, &count, "hello"), noErr);
        ASSERT_EQ(FSClose(dataRef), noErr);

        EXPECT_EQ(testsupport::ReadFile(temp.Path() / "Doc"), "hello");
        resRef = FSpOpenResFile(&spec, fsRdPerm);
        ASSERT_GE(resRef, 0) << ResError();
        Handle back = Get1Resource(FOUR_CHAR("STR "), 128);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(std::string(*back, GetHandleSize(back)), std::string("\x03" "abc"));
        CloseResFile(resRef);
    }
}

TEST(ResourceFiles, OpeningRefusesMissingFilesAndFilesWithoutResources)
{
    testsupport::TempDir temp;
    temp.WriteFile("plain", "data only");
    Folder folder = FolderAt(temp.Path());
    EXPECT_EQ(HOpenResFile(folder.vRefNum, folder.dirID, PString("missing"), fsRdPerm), -1);
    EXPECT_EQ(ResError(), fnfErr);
    EXPECT_EQ(HOpenResFile(folder.vRefNum, folder.dirID, PString("plain"), fsRdPerm), -1);
    EXPECT_EQ(ResError(), eofErr);
    // Giving a plain file a resource map puts it in the companion and leaves the data alone.
    HCreateResFile(folder.vRefNum, folder.dirID, PString("plain"));
    EXPECT_EQ(ResError(), noErr);
    EXPECT_EQ(testsupport::ReadFile(temp.Path() / "plain"), "data only");
    EXPECT_TRUE(fs::exists(temp.Path() / "._plain"));
    HCreateResFile(folder.vRefNum, 0x7FFFFFF0 - 1, PString("x"));
    EXPECT_NE(ResError(), noErr);
}

} // namespace
