// Runs the built mlrez program on the shared test data and on files made here.
#include "platform/AppleSingle.h"
#include "platform/Errors.h"
#include "platform/ForkStore.h"
#include "platform/ResourceFork.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// status is the exit code, or -1 when the program did not exit normally; out and err hold what it
// wrote.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps s in single quotes for the shell. An embedded quote becomes '\'', which closes the quote,
// adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

class MlrezTool : public ::testing::Test {
protected:
    // Runs the built tool through the shell with stdout and stderr sent to files in the temp
    // folder. It then reads both files and removes them, so every call starts with empty outputs.
    Result Run(const std::vector<std::string>& args)
    {
        std::string command = ShellQuote((testsupport::BinaryDir() / "tools/mlrez/mlrez").string());
        for (const std::string& a : args)
            command += " " + ShellQuote(a);
        fs::path out = fTemp.Path() / "stdout";
        fs::path err = fTemp.Path() / "stderr";
        command += " >" + ShellQuote(out.string()) + " 2>" + ShellQuote(err.string());
        int status = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = testsupport::ReadFile(out);
        r.err = testsupport::ReadFile(err);
        fs::remove(out);
        fs::remove(err);
        return r;
    }
    std::string Path(const std::string& name) const { return (fTemp.Path() / name).string(); }

    testsupport::TempDir fTemp;
};

// A parse failure counts as a test failure, but the fork is still returned so the caller can go
// on.
platform::ResourceFork ReadFork(const std::string& bytes)
{
    platform::ResourceFork fork;
    EXPECT_EQ(platform::ResourceFork::Parse(reinterpret_cast<const UInt8*>(bytes.data()), bytes.size(), fork), noErr);
    return fork;
}

// Matches entries by type and id rather than by position, so the two forks may hold them in
// different orders.
void ExpectSameResources(const platform::ResourceFork& a, const platform::ResourceFork& b)
{
    ASSERT_EQ(a.Entries().size(), b.Entries().size());
    for (const platform::ResourceEntry& e : a.Entries()) {
        long i = b.Find(e.type, e.id);
        ASSERT_GE(i, 0) << e.id;
        const platform::ResourceEntry& f = b.Entries()[size_t(i)];
        EXPECT_EQ(f.hasName, e.hasName);
        EXPECT_EQ(f.name, e.name);
        EXPECT_EQ(f.attributes, e.attributes);
        EXPECT_EQ(f.data, e.data);
    }
}

// True only for text that ends in its single newline, which is the shape every error message must
// have.
bool IsOneLine(const std::string& s)
{
    return !s.empty() && s.back() == '\n' && std::count(s.begin(), s.end(), '\n') == 1;
}

} // namespace

// The expected lines follow List's format. The second file shows that sorting is by type before
// id, and the empty resource file lists nothing with status 0.
TEST_F(MlrezTool, ListsOneLinePerResourceSortedByTypeThenId)
{
    Result r = Run({"list", testsupport::TestData("rsrc/testfile.rsrc").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
        "53545220\t128\t39\t00\t\n"
        "53545220\t129\t40\t00\t546865204e616d65\n"
        "53545220\t130\t45\t0c\t\n"
        "53545220\t131\t42\t40\t546865204e616d6520776974682041747472696275746573\n");
    r = Run({"list", testsupport::TestData("rsrc/unicode.textClipping.rsrc").string()});
    EXPECT_EQ(r.out,
        "54455854\t256\t37\t00\t\n"
        "64726167\t128\t64\t00\t\n"
        "75746638\t256\t45\t00\t\n"
        "75747874\t256\t74\t00\t\n");
    r = Run({"list", testsupport::TestData("rsrc/empty.rsrc").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

TEST_F(MlrezTool, DumpsOneResource)
{
    std::string file = testsupport::TestData("rsrc/unicode.textClipping.rsrc").string();
    // A type given as four characters and the same type given as eight hex digits must select the
    // same resource. "utf" is neither form, so it gives usage status 2.
    Result byName = Run({"dump", file, "utf8", "256"});
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.out, "Here is some text, including Üñïçø∂é!");
    Result byHex = Run({"dump", file, "75746638", "256"});
    EXPECT_EQ(byHex.out, byName.out);
    Result missing = Run({"dump", file, "utf8", "257"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(IsOneLine(missing.err)) << missing.err;
    EXPECT_EQ(Run({"dump", file, "utf", "256"}).status, 2);
}

TEST_F(MlrezTool, DerezThenCompileGivesTheSameResources)
{
    // Each file is turned into source, compiled back, and compared with the original by type and
    // id.
    for (const char* name : {"testfile.rsrc", "empty.rsrc", "unicode.textClipping.rsrc"}) {
        SCOPED_TRACE(name);
        std::string original = testsupport::ReadFile(testsupport::TestData(std::string("rsrc/") + name));
        Result derez = Run({"derez", testsupport::TestData(std::string("rsrc/") + name).string()});
        ASSERT_EQ(derez.status, 0) << derez.err;
        fTemp.WriteFile("source.r", derez.out);
        Result compile = Run({"compile", Path("source.r"), "-o", Path("out.rsrc")});
        ASSERT_EQ(compile.status, 0) << compile.err;
        ExpectSameResources(ReadFork(original), ReadFork(testsupport::ReadFile(Path("out.rsrc"))));
    }
}

TEST_F(MlrezTool, CompilesSeveralSourcesAndReportsErrorsByLine)
{
    // 'STR ' 1 "one" is four bytes, a length byte plus three. 'STR#' 2 is a count word plus two
    // one-character strings, six bytes.
    fTemp.WriteFile("a.r", "resource 'STR ' 1 { \"one\" }\n");
    fTemp.WriteFile("b.r", "resource 'STR#' 2 { \"x\" \"y\" }\n");
    Result ok = Run({"compile", Path("a.r"), Path("b.r"), "-o", Path("both.rsrc")});
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_EQ(Run({"list", Path("both.rsrc")}).out, "53545220\t1\t4\t00\t\n53545223\t2\t6\t00\t\n");

    fTemp.WriteFile("bad.r", "resource 'STR ' 3 { \"ok\" }\n\nresource 'STR ' 3 { \"again\" }\n");
    Result bad = Run({"compile", Path("a.r"), Path("bad.r"), "-o", Path("bad.rsrc")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(IsOneLine(bad.err)) << bad.err;
    EXPECT_NE(bad.err.find(Path("bad.r") + ":3:"), std::string::npos) << bad.err;
    EXPECT_FALSE(fs::exists(Path("bad.rsrc")));
    // A compile with no -o and an unknown command both give usage status 2.
    EXPECT_EQ(Run({"compile", Path("a.r")}).status, 2);
    EXPECT_EQ(Run({"frobnicate"}).status, 2);
}

// Compiles into the resource fork of an empty item and of an item with data. The empty item ends
// up as an all-resource AppleSingle file, while the item with data keeps its data and gains a
// companion file. In both, the 'shrt' reads back as the two bytes 0 3.
TEST_F(MlrezTool, WorksOnTheResourceForkOfAnItem)
{
    fTemp.WriteFile("prefs.r", "resource 'shrt' 18 { int16 3 }\n");
    fTemp.WriteFile("Empty Item", "");
    fTemp.WriteFile("Item With Data", "data");
    for (const char* item : {"Empty Item", "Item With Data"}) {
        SCOPED_TRACE(item);
        Result compile = Run({"compile", "--fork", Path("prefs.r"), "-o", Path(item)});
        ASSERT_EQ(compile.status, 0) << compile.err;
        Result list = Run({"list", "--fork", Path(item)});
        EXPECT_EQ(list.out, "73687274\t18\t2\t00\t\n");
        EXPECT_EQ(Run({"dump", "--fork", Path(item), "shrt", "18"}).out, std::string("\0\x03", 2));
    }
    EXPECT_TRUE(platform::AppleSingle::IsAllResourceFile(Path("Empty Item")));
    EXPECT_EQ(testsupport::ReadFile(Path("Item With Data")), "data");
    EXPECT_TRUE(fs::exists(platform::ForkStore::CompanionPath(Path("Item With Data"))));
    // prefs.r has no resource fork, so listing it with --fork must fail with one line.
    Result none = Run({"list", "--fork", Path("prefs.r")});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(IsOneLine(none.err));
}

// Each case must exit with 1, print one line on stderr, and give the stated reason. The cases are
// a resource file cut to 400 bytes, an empty file, a missing path, an item whose companion is cut
// to 60 bytes, and an item whose fork is reported as damaged.
TEST_F(MlrezTool, DamagedFilesExitWithOneLine)
{
    std::string testfile = testsupport::ReadFile(testsupport::TestData("rsrc/testfile.rsrc"));
    fTemp.WriteFile("cut.rsrc", testfile.substr(0, 400));
    fTemp.WriteFile("empty", "");
    fTemp.WriteFile("thing", "x");
    fTemp.WriteFile("._thing", testsupport::ReadFile(testsupport::TestData("appledouble/._file3")).substr(0, 60));
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"list", Path("cut.rsrc")}, "damaged resource file"},
        {{"derez", Path("cut.rsrc")}, "damaged resource file"},
        {{"list", Path("empty")}, "empty file"},
        {{"list", Path("missing")}, "no such file"},
        {{"list", "--fork", Path("thing")}, "damaged AppleDouble"},
        {{"list", "--fork", testsupport::TestData("appledouble/test_file").string()}, "damaged resource file"},
    };
    for (const Case& c : cases) {
        Result r = Run(c.args);
        EXPECT_EQ(r.status, 1) << c.args.back();
        EXPECT_TRUE(IsOneLine(r.err)) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}
