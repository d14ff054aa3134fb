// Resource files of items named by specifications: created whole in one file (the
// all-resource form), opened through the Resource Manager, and refused where they must be.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"
#include "platform/FileResources.h"
#include "platform/ForkStore.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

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
