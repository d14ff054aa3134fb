#include "RezCompiler.h"
#include "RezDecompiler.h"

#include "platform/BigEndian.h"
#include "platform/Errors.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

using mlrez::RezCompiler;
using mlrez::RezDecompiler;
using platform::ResourceFork;
using Bytes = std::vector<unsigned char>;

namespace {

// Builds bytes from ints, each cut to its low eight bits, so -1 would give 0xFF.
Bytes B(std::initializer_list<int> bytes)
{
    Bytes out;
    for (int b : bytes)
        out.push_back(static_cast<unsigned char>(b));
    return out;
}

Bytes Cat(const Bytes& a, const std::string& s)
{
    Bytes out = a;
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

// Compiles one resource and returns its bytes (empty and a test failure on error).
Bytes CompileOne(const std::string& source, const std::string& baseDir = ".")
{
    ResourceFork fork;
    std::string error;
    EXPECT_TRUE(RezCompiler::Compile(source, "test.r", baseDir, true, fork, error)) << error;
    EXPECT_EQ(fork.Entries().size(), 1u);
    return fork.Entries().empty() ? Bytes{} : fork.Entries()[0].data;
}

std::string CompileError(const std::string& source)
{
    ResourceFork fork;
    std::string error;
    EXPECT_FALSE(RezCompiler::Compile(source, "test.r", ".", false, fork, error)) << source;
    return error;
}

// The start of a PNG file: signature and header chunk (all this compiler reads).
std::string PngHeader(UInt32 width, UInt32 height)
{
    // The 16 bytes are the eight-byte PNG signature, then the header chunk's length 13 and its
    // type. Width and height follow big-endian, then the five remaining header fields and some
    // filler, with no chunk checksum.
    std::string png("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    unsigned char size[8];
    platform::PutBig32(size, width);
    platform::PutBig32(size + 4, height);
    png.append(reinterpret_cast<char*>(size), 8);
    return png + std::string("\x08\x06\0\0\0", 5) + "rest of the image";
}

} // namespace

// In the dialog case, bounds take 8 bytes and proc 5 is 0 5. visible false and goaway true give 0
// 0 1 0, and refcon 7 takes four bytes. The items word defaults to the id 130, and the title "T"
// leaves an even length, so the position needs no padding; with the title "AB" a zero byte comes
// first. The alert's stages word 0x055E is the default 0x5555 with stage 1 set to 0xE and stage 4
// cleared.
TEST(RezCompiler, LayoutsOfTheStructuredTypes)
{
    // In the raw case, int16 -2 is FF FE, int8 255 is FF, 'MrLk' is its four bytes, cstring adds a
    // terminating zero and string does not. After the 8-byte rect the body is 22 bytes; fill 1
    // adds a zero and align 4 pads the total to 24. In the control case, max comes before min.
    struct Case {
        const char* what;
        std::string source;
        Bytes expected;
    } cases[] = {
        {"string", "resource 'STR ' 4000 { \"Mirrorlane\" }", Cat(B({10}), "Mirrorlane")},
        {"explanation", "resource 'Estr' -43 { \"Not found\" }", Cat(B({9}), "Not found")},
        {"string list", "resource 'STR#' 128 { \"a\" \"\" \"bc\" }",
            B({0, 3, 1, 'a', 0, 2, 'b', 'c'})},
        {"version", "resource 'vers' 1 { version 12 3 4 stage beta prerelease 15 region 2 "
                    "short \"1\" long \"L\" }",
            B({0x12, 0x34, 0x60, 0x15, 0, 2, 1, '1', 1, 'L'})},
        {"animated cursor", "resource 'acur' 128 { frame 128 frame 129 }",
            B({0, 2, 0, 0, 0, 128, 0, 0, 0, 129, 0, 0})},
        {"dialog", "resource 'DLOG' 130 { bounds 1 2 3 4 proc 5 visible false goaway true "
                   "refcon 7 title \"T\" position centerMainScreen }",
            B({0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 0, 1, 0, 0, 0, 0, 7, 0, 130, 1, 'T', 0x28, 0x0A})},
        {"dialog with odd title", "resource 'DLOG' 1 { bounds 0 0 0 0 items 9 title \"AB\" "
                                  "position 0x300A }",
            B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9, 2, 'A', 'B', 0, 0x30, 0x0A})},
        {"window", "resource 'WIND' 128 { bounds 10 20 30 40 proc 0 title \"W\" }",
            B({0, 10, 0, 20, 0, 30, 0, 40, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 'W'})},
        {"alert", "resource 'ALRT' 200 { bounds 0 0 100 200 stage 1 cancel visible 2 "
                  "stage 4 ok invisible 0 }",
            B({0, 0, 0, 0, 0, 100, 0, 200, 0, 200, 0x05, 0x5E})},
        {"control", "resource 'CNTL' 130 { bounds 1 1 2 2 value 1 max 1 min 0 proc 1 "
                    "title \"Run\" }",
            B({0, 1, 0, 1, 0, 2, 0, 2, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 3, 'R', 'u', 'n'})},
        {"item list", "resource 'DITL' 128 { button 1 2 3 4 \"OK\" text 5 6 7 8 \"abc\" disabled "
                      "control 0 0 0 0 130 user 0 0 1 1 }",
            B({0, 3,
                0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 4, 2, 'O', 'K',
                0, 0, 0, 0, 0, 5, 0, 6, 0, 7, 0, 8, 0x88, 3, 'a', 'b', 'c', 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 2, 0, 130,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0})},
        {"menu", "resource 'MENU' 129 { title \"File\" item \"New\" key \"N\" separator "
                 "item \"Quit\" key \"Q\" disabled }",
            Cat(Cat(Cat(B({0, 129, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF3, 4}), "File"),
                    std::string("\x03New\0N\0\0\x01-\0\0\0\0\x04Quit\0Q\0\0", 23)), std::string(1, '\0'))},
        {"raw", "resource 'shrt' 18 { int16 -2 int8 255 int32 'MrLk' hex \"0a 0B\" pstring \"x\" "
                "cstring \"y\" string \"z\" rect 1 2 3 4 fill 1 align 4 }",
            B({0xFF, 0xFE, 0xFF, 'M', 'r', 'L', 'k', 0x0A, 0x0B, 1, 'x', 'y', 0, 'z',
                0, 1, 0, 2, 0, 3, 0, 4, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompileOne(c.source), c.expected);
    }
}

TEST(RezCompiler, CursorRows)
{
    // Only the first row has marks; the other fifteen rows are all '.'.
    std::string source = "resource 'CURS' 128 { hotspot 3 4\n";
    for (int y = 0; y < 16; ++y)
        source += std::string("row \"") + (y == 0 ? "#ox............." : "................") + "\"\n";
    Bytes data = CompileOne(source + "}");
    // 68 bytes: 16 image words, 16 mask words and the two hotspot words.
    ASSERT_EQ(data.size(), 68u);
    EXPECT_EQ(platform::GetBig16(data.data()), 0xA000);      // '#' and 'x' in the image
    EXPECT_EQ(platform::GetBig16(data.data() + 32), 0xC000); // '#' and 'o' in the mask
    EXPECT_EQ(platform::GetBig16(data.data() + 64), 3);
    EXPECT_EQ(platform::GetBig16(data.data() + 66), 4);
}

TEST(RezCompiler, PicturesAndIconsCarryPngImages)
{
    testsupport::TempDir dir;
    dir.WriteFile("about.png", PngHeader(300, 120));
    dir.WriteFile("i16.png", PngHeader(16, 16));
    dir.WriteFile("i32.png", PngHeader(32, 32));
    // The picture is a 10-byte header before the PNG. It holds a size word that counts the header
    // too, then bounds 0 0 120 300, where 300 is the bytes 1 44.
    Bytes pict = CompileOne("resource 'PICT' 300 { png \"about.png\" }", dir.Path().string());
    std::string png = PngHeader(300, 120);
    ASSERT_EQ(pict.size(), 10 + png.size());
    EXPECT_EQ(platform::GetBig16(pict.data()), 10 + png.size());
    EXPECT_EQ(Bytes(pict.begin() + 2, pict.begin() + 10), B({0, 0, 0, 0, 0, 120, 1, 44}));
    EXPECT_EQ(std::string(pict.begin() + 10, pict.end()), png);

    // Each icon element is an eight-byte type and length header plus its PNG. The 16-pixel image
    // is stored as 'icp4' and the 32-pixel one as 'icp5', after the eight-byte 'icns' header that
    // holds the total size.
    Bytes icns = CompileOne("resource 'icns' 128 { png \"i16.png\" png \"i32.png\" }", dir.Path().string());
    size_t element = 8 + PngHeader(16, 16).size();
    ASSERT_EQ(icns.size(), 8 + 2 * element);
    EXPECT_EQ(platform::GetBig32(icns.data()), FOUR_CHAR("icns"));
    EXPECT_EQ(platform::GetBig32(icns.data() + 4), icns.size());
    EXPECT_EQ(platform::GetBig32(icns.data() + 8), FOUR_CHAR("icp4"));
    EXPECT_EQ(platform::GetBig32(icns.data() + 12), element);
    EXPECT_EQ(platform::GetBig32(icns.data() + 8 + element), FOUR_CHAR("icp5"));
}

TEST(RezCompiler, NamesAttributesAndNegativeIds)
{
    ResourceFork fork;
    std::string error;
    // The source uses a # comment line, a hex type, a negative id, a name written with \x escapes,
    // and attribute words. The second resource gives its attributes as a number and has an empty
    // body, which gives empty data.
    ASSERT_TRUE(RezCompiler::Compile("# a comment\nresource 0x53545220 -16396 name \"caf\\xC3\\xA9\" "
                                     "protected purgeable { \"x\" }\n"
                                     "resource 'shrt' 1 attributes 0x44 { }",
        "t.r", ".", false, fork, error)) << error;
    ASSERT_EQ(fork.Entries().size(), 2u);
    const platform::ResourceEntry& s = fork.Entries()[0];
    EXPECT_EQ(s.type, FOUR_CHAR("STR "));
    EXPECT_EQ(s.id, -16396);
    EXPECT_TRUE(s.hasName);
    EXPECT_EQ(s.name, "café");
    // The two attribute words add up to 8 + 32.
    EXPECT_EQ(s.attributes, 8 + 32);
    EXPECT_EQ(fork.Entries()[1].attributes, 0x44);
    EXPECT_TRUE(fork.Entries()[1].data.empty());
}

TEST(RezCompiler, ErrorsNameTheLine)
{
    struct Case {
        const char* source;
        const char* expected;  // the start of the error
    } cases[] = {
        {"resource 'STR ' 1 { \"unterminated }", "test.r:1: unterminated string"},
        {"\n\nresource 'STR' 1 { }", "test.r:3: a type has exactly four bytes"},
        {"resource 'STR ' 40000 { \"x\" }", "test.r:1: number out of range"},
        {"resource 'STR ' 1 { \"x\" }\nresource 'STR ' 1 { \"y\" }", "test.r:2: resource defined twice"},
        {"resource 'DLOG' 1 { title \"no bounds\" }", "test.r:1: 'DLOG' needs bounds"},
        {"resource 'DLOG' 1 { bounds 0 0 1 1 colour 3 }", "test.r:1: unknown statement 'colour'"},
        {"resource 'MENU' 1 {\n item \"\" }", "test.r:2: an item needs a name"},
        {"resource 'CURS' 1 { row \"#\" }", "test.r:1: a cursor has 16 rows"},
        {"resource 'x   ' 1 { hex \"abc\" }", "test.r:1: hex needs an even number of digits"},
        {"resource 'x   ' 1 { hex \"-1\" }", "test.r:1: hex holds a character"},
        {"resource 'x   ' 1 { file \"/etc/passwd\" }", "test.r:1: files cannot be read here"},
        {"resource 'STR ' 1 { \"x\" ", "test.r:1: '}' was expected"},
        {"resource 'STR ' 1 \"x\" }", "test.r:1: '{' was expected"},
        {"thing", "test.r:1: 'resource' was expected"},
        {"resource 'STR ' 1 { \"\\q\" }", "test.r:1: unknown escape"},
        {"resource 'STR ' 1 { 12abc }", "test.r:1: malformed number"},
        {"resource 'x   ' 1 { int8 256 }", "test.r:1: number out of range"},
        {"resource 'STR ' 1 @", "test.r:1: unexpected character"},
    };
    for (const Case& c : cases) {
        std::string error = CompileError(c.source);
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << c.source << "\n  gave: " << error;
    }
}

TEST(RezCompiler, DecompiledSourceCompilesToTheSameResources)
{
    // Covers every structured type with non-default fields, escapes, an escaped quote, a lone 0x86
    // byte that Quote must escape, an empty item list, and two types that have no layout.
    std::string source =
        "resource 'STR ' 4000 name \"app\" purgeable { \"Mirrorlane\" }\n"
        "resource 'Estr' -5025 { \"The name is taken \\\"here\\\"\\x01\" }\n"
        "resource 'STR#' 130 { \"one\" \"tw\\xC3\\xB6\" \"\\x86\" }\n"
        "resource 'vers' 1 { version 0 1 0 stage final prerelease 0 region 0 short \"0.1.0\" "
        "long \"0.1.0, Mirrorlane\" }\n"
        "resource 'acur' 128 { frame 128 frame 129 }\n"
        "resource 'DLOG' 128 { bounds 40 40 200 400 proc 5 items 128 title \"Rules\" position none }\n"
        "resource 'WIND' 128 { bounds 40 40 200 400 goaway true title \"Set\" }\n"
        "resource 'ALRT' 4008 { bounds 0 0 120 300 items 4008 stage 2 cancel visible 3 position "
        "alertPositionParentWindowScreen }\n"
        "resource 'CNTL' 129 { bounds 1 2 3 4 value 1 proc 1 refcon 4294967295 title \"Show\" }\n"
        "resource 'DITL' 128 { button 1 2 3 4 \"OK\" edit 5 6 7 8 \"x\" icon 0 0 32 32 202 "
        "picture 0 0 1 1 300 disabled radio 1 1 1 1 \"r\" checkbox 2 2 2 2 \"cb\" }\n"
        "resource 'DITL' 129 { }\n"
        "resource 'MENU' 128 { title \"\\x14\" enabled false item \"About\" mark 18 style 1 "
        "icon 3 separator item \"Prefs\" key \",\" disabled }\n"
        "resource 'shrt' 2 { int16 1 }\n"
        "resource 0x00000001 7 { hex \"00ff\" }\n";
    std::string cursor = "resource 'CURS' 3685 { hotspot 8 8\n";
    // Row y has y '#' marks, then 'x' on even rows and 'o' on odd rows, so the image and mask
    // words differ from row to row.
    for (int y = 0; y < 16; ++y)
        cursor += "row \"" + std::string(size_t(y), '#') + std::string(size_t(16 - y), y % 2 ? 'o' : 'x') + "\"\n";
    source += cursor + "}\n";

    ResourceFork first;
    std::string error;
    ASSERT_TRUE(RezCompiler::Compile(source, "all.r", ".", false, first, error)) << error;
    std::string text = RezDecompiler::Decompile(first);
    ResourceFork second;
    ASSERT_TRUE(RezCompiler::Compile(text, "derez", ".", false, second, error)) << error << "\n" << text;
    ASSERT_EQ(second.Entries().size(), first.Entries().size());
    // Entries are compared by index, so recompiling must keep the order of the first compile.
    for (size_t i = 0; i < first.Entries().size(); ++i) {
        const platform::ResourceEntry& a = first.Entries()[i];
        const platform::ResourceEntry& b = second.Entries()[i];
        SCOPED_TRACE(a.id);
        EXPECT_EQ(a.type, b.type);
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.hasName, b.hasName);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.attributes, b.attributes);
        EXPECT_EQ(a.data, b.data);
    }
    // The structured types come back structured; only the two others come back as raw bytes.
    size_t raws = 0;
    // Counts each " raw {" occurrence, starting each new search one character past the last hit.
    for (size_t at = text.find(" raw {"); at != std::string::npos; at = text.find(" raw {", at + 1))
        ++raws;
    EXPECT_EQ(raws, 2u);
    EXPECT_NE(text.find("resource 'shrt' 2 raw {"), std::string::npos);
    EXPECT_NE(text.find("item \"Prefs\" key \",\" disabled"), std::string::npos);
    EXPECT_NE(text.find("position alertPositionParentWindowScreen"), std::string::npos);
}

TEST(RezCompiler, BytesThatDoNotFollowTheLayoutComeBackRaw)
{
    platform::ResourceEntry odd;
    odd.type = FOUR_CHAR("STR ");
    odd.id = 1;
    odd.data = B({5, 'a'});  // claims five bytes, holds one
    std::string text = RezDecompiler::DecompileResource(odd);
    EXPECT_NE(text.find(" raw {"), std::string::npos);
    ResourceFork fork;
    std::string error;
    ASSERT_TRUE(RezCompiler::Compile(text, "derez", ".", false, fork, error)) << error;
    EXPECT_EQ(fork.Entries().at(0).data, odd.data);

    platform::ResourceEntry menu;  // enable bits set only for the items it has
    menu.type = FOUR_CHAR("MENU");
    menu.id = 5;
    menu.data = Cat(Cat(B({0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 1}), "M"), std::string("\x01x\0\0\0\0\0", 7));
    text = RezDecompiler::DecompileResource(menu);
    EXPECT_NE(text.find("flags 0x00000003"), std::string::npos) << text;
    ResourceFork again;
    ASSERT_TRUE(RezCompiler::Compile(text, "derez", ".", false, again, error)) << error;
    EXPECT_EQ(again.Entries().at(0).data, menu.data);
}
