/*
 * Checks how GetIndString takes Pascal strings out of 'STR#' list resources and how GetString
 * returns a single 'STR ' resource. The cases include lists whose count overstates their data, a
 * body too short for a count, out-of-range indexes and a list id that does not exist.
 */
#include "ResourceTestSupport.h"

#include "platform/BigEndian.h"

namespace {

// Builds a 'STR#' body: a big-endian 16-bit count, then each string as one length byte and its
// text. The count is passed apart from the strings so a list can claim more than it holds. For
// example, (3, {"first", "", "third"}) gives 00 03, 05 "first", 00, 05 "third".
std::string StringList(UInt16 count, const std::vector<std::string>& strings)
{
    std::string out(2, '\0');
    platform::PutBig16(reinterpret_cast<UInt8*>(out.data()), count);
    for (const std::string& s : strings)
        out += char(s.size()) + s;
    return out;
}

} // namespace

TEST_F(ResourceTest, GetIndStringTakesStringsFromALists)
{
    std::string path = PathOf("strings.rsrc");
    CreateResFileAtPath(path.c_str());
    SInt16 ref = Track(OpenResFileAtPath(path.c_str(), fsRdWrPerm));
    AddResource(HandleOf(StringList(3, {"first", "", "third"})), FOUR_CHAR("STR#"), 128, PStr("").P());
    // Claims three strings, holds one and the start of another.
    AddResource(HandleOf(StringList(3, {"only"}) + "\x09" "cut"), FOUR_CHAR("STR#"), 129, PStr("").P());
    // A one-byte body is too short even for the two-byte count, so index 1 of list 130 is expected
    // to read as empty.
    AddResource(HandleOf(std::string(1, '\0')), FOUR_CHAR("STR#"), 130, PStr("").P());
    AddResource(HandleOf("\x0AMirrorlane"), FOUR_CHAR("STR "), 4000, PStr("").P());

    struct Case {
        SInt16 list;
        SInt16 index;
        const char* expected;
    } cases[] = {
        {128, 1, "first"}, {128, 2, ""}, {128, 3, "third"}, {128, 4, ""}, {128, 0, ""},
        {128, -1, ""}, {129, 1, "only"}, {129, 2, "cut"}, {129, 3, ""}, {130, 1, ""},
        {999, 1, ""},
    };
    for (const Case& c : cases) {
        Str255 s;
        // The buffer is preset to a nonzero length, so the empty results show that GetIndString
        // sets the length to zero rather than leaving the buffer untouched.
        s[0] = 99;
        GetIndString(s, c.list, c.index);
        EXPECT_EQ(FromPStr(s), c.expected) << c.list << " " << c.index;
    }
    // A null destination; the test only requires that the call returns.
    GetIndString(nullptr, 128, 1);
    StringHandle name = GetString(4000);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(FromPStr(*name), "Mirrorlane");
    EXPECT_EQ(GetString(4001), nullptr);
    EXPECT_EQ(ResError(), resNotFound);
    CloseResFile(ref);
}
