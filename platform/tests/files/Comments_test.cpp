// Finder comments through the desktop-database calls, kept in user.xdg.comment where every
// freedesktop program (and getfattr) sees them.
#include "FilesTestSupport.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/xattr.h>

using namespace filestest;
namespace fs = std::filesystem;

namespace {

// SetUp skips every test when no desktop reference can be had; fDesktop holds the reference that
// Set and Get use.
class CommentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DTPBRec pb {};
        pb.ioVRefNum = fFolder.vRefNum;
        if (PBDTGetPath(&pb) != noErr)
            GTEST_SKIP() << "the temporary folder's file system keeps no user extended attributes";
        fDesktop = pb.ioDTRefNum;
    }
    OSErr Set(const std::string& name, const std::string& comment)
    {
        DTPBRec pb {};
        PString n(name);
        // A copy gives a writable buffer for ioDTBuffer.
        std::string text = comment;
        pb.ioDTRefNum = fDesktop;
        pb.ioNamePtr = n;
        pb.ioDirID = fFolder.dirID;
        pb.ioDTBuffer = text.data();
        pb.ioDTReqCount = SInt32(text.size());
        return PBDTSetCommentSync(&pb);
    }
    // The default request of 255 fits the 256-byte buffer; a larger request would overrun it.
    OSErr Get(const std::string& name, std::string* comment, SInt32 request = 255)
    {
        DTPBRec pb {};
        PString n(name);
        char buffer[256];
        pb.ioDTRefNum = fDesktop;
        pb.ioNamePtr = n;
        pb.ioDirID = fFolder.dirID;
        pb.ioDTBuffer = buffer;
        pb.ioDTReqCount = request;
        OSErr err = PBDTGetCommentSync(&pb);
        // ioDTActCount bytes are taken whatever the result, so a failed call that leaves the count
        // at zero gives an empty string.
        comment->assign(buffer, size_t(pb.ioDTActCount));
        return err;
    }
    testsupport::TempDir fTemp;
    Folder fFolder = FolderAt(fTemp.Path());
    SInt16 fDesktop = 0;
};

TEST_F(CommentsTest, CommentIsTheFreedesktopAttribute)
{
    fs::path file = fTemp.WriteFile("doc", "x");
    std::string comment;
    // Before any comment is set, the item exists but has no comment.
    EXPECT_EQ(Get("doc", &comment), afpItemNotFound);
    // The non-ASCII bytes are stored and read back unchanged.
    ASSERT_EQ(Set("doc", "Quarterly figures \xE2\x80\x94 final"), noErr);
    char value[64] = {};
    ssize_t length = getxattr(file.c_str(), "user.xdg.comment", value, sizeof value);
    EXPECT_EQ(std::string(value, size_t(std::max<ssize_t>(length, 0))), "Quarterly figures \xE2\x80\x94 final");
    ASSERT_EQ(Get("doc", &comment), noErr);
    EXPECT_EQ(comment, "Quarterly figures \xE2\x80\x94 final");
    // A request of 9 bytes returns only the first 9, "Quarterly", still with noErr.
    ASSERT_EQ(Get("doc", &comment, 9), noErr);
    EXPECT_EQ(comment, "Quarterly");
    // The comment lives only in the attribute; no "._" companion file is written.
    EXPECT_FALSE(fs::exists(fTemp.Path() / "._doc"));
    DTPBRec flush {};
    flush.ioDTRefNum = fDesktop;
    EXPECT_EQ(PBDTFlushSync(&flush), noErr);
}

TEST_F(CommentsTest, EmptyCommentRemovesItAndOthersComeFromOtherPrograms)
{
    fs::path file = fTemp.WriteFile("doc", "x");
    // 19 is the byte length of "from a file manager".
    ASSERT_EQ(setxattr(file.c_str(), "user.xdg.comment", "from a file manager", 19, 0), 0);
    std::string comment;
    ASSERT_EQ(Get("doc", &comment), noErr);
    EXPECT_EQ(comment, "from a file manager");
    // An empty comment removes the attribute, so getxattr then fails with -1.
    ASSERT_EQ(Set("doc", ""), noErr);
    EXPECT_EQ(getxattr(file.c_str(), "user.xdg.comment", nullptr, 0), -1);
    EXPECT_EQ(Get("doc", &comment), afpItemNotFound);
    // Setting a comment on a name that does not exist fails with fnfErr.
    EXPECT_EQ(Set("missing", "x"), fnfErr);
    fs::create_directory(fTemp.Path() / "Folder");
    ASSERT_EQ(Set("Folder", "a folder's comment"), noErr);
    ASSERT_EQ(Get("Folder", &comment), noErr);
    EXPECT_EQ(comment, "a folder's comment");
}

TEST_F(CommentsTest, UnknownDesktopReferenceIsRefused)
{
    DTPBRec pb {};
    // One of two values is picked so that the reference never equals fDesktop.
    pb.ioDTRefNum = fDesktop == -32767 ? -32766 : -32767;
    pb.ioDirID = fFolder.dirID;
    EXPECT_EQ(PBDTGetCommentSync(&pb), rfNumErr);
}

} // namespace
