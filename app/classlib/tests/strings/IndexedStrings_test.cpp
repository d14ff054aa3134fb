#include "strings/IndexedStrings.h"

#include "StringsTestSupport.h"
#include "TestEnvironment.h"
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace stringstest;

namespace {

// A resource file of its own, open and current for the length of a test, holding string list
// 200 ("one", "two", "três") and a damaged list 201 too short for its count.
class IndexedStringsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string path = (fDir.Path() / "strings.rsrc").string();
        CreateResFileAtPath(path.c_str());
        ASSERT_EQ(ResError(), noErr);
        fFile = OpenResFileAtPath(path.c_str(), fsRdWrPerm);
        ASSERT_NE(fFile, kResFileNotOpened);
        AddList(200, ListData({"one", "two", "tr\xC3\xAAs"}));
        AddList(201, std::string(1, '\x01'));
    }
    void TearDown() override { CloseResFile(fFile); }

    static std::string ListData(std::initializer_list<std::string> strings)
    {
        std::string data{char(0), char(strings.size())};
        for (const std::string& s : strings)
            data += char(s.size()) + s;
        return data;
    }
    static void AddList(SInt16 id, const std::string& data)
    {
        Handle h = NewHandle(Size(data.size()));
        BlockMoveData(data.data(), *h, Size(data.size()));
        AddResource(h, FOUR_CHAR("STR#"), id, PStr().bytes);
        ASSERT_EQ(ResError(), noErr);
    }

    testsupport::TempDir fDir;
    SInt16 fFile = kResFileNotOpened;
};

} // namespace

TEST_F(IndexedStringsTest, FetchesStringsByListAndIndex)
{
    struct Case {
        SInt16 list;
        SInt16 index;
        std::string expected;
    };
    for (const Case& c : {
             Case{200, 1, "one"},
             Case{200, 3, "tr\xC3\xAAs"},
             Case{200, 4, ""},   // past the last string
             Case{200, 0, ""},
             Case{999, 1, ""},   // no such list
             Case{201, 1, ""},   // damaged list
         }) {
        PStr destination("old");
        EXPECT_EQ(GetIndexedString(c.list, c.index, destination), destination.bytes);
        EXPECT_EQ(destination.Text(), c.expected) << c.list << "/" << c.index;
    }
}

TEST_F(IndexedStringsTest, CountsStrings)
{
    EXPECT_EQ(CountIndexedStrings(200), 3);
    EXPECT_EQ(CountIndexedStrings(999), 0);
    EXPECT_EQ(ResError(), resNotFound);
    EXPECT_EQ(CountIndexedStrings(201), 0);
    // The list was released: it loads again.
    EXPECT_EQ(CountIndexedStrings(200), 3);
}
