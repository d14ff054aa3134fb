/*
 * Parses resource source text into entries of a platform::ResourceFork. Compile tokenizes the
 * whole text, then a RezReader drives ReadResource once per resource statement until the tokens
 * run out or an error is recorded. The reader holds the single error state that every step checks.
 * Each statement gives a type, an id, options and a body in braces, which is encoded raw or
 * through a type-specific layout.
 */
#include "RezCompiler.h"

#include "RezEncoders.h"
#include "RezReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace mlrez {

namespace {

struct AttributeWord {
    const char* word;
    UInt8 bit;
};

// Each word ORs its bit into the attribute byte, and several words combine, so sysheap locked
// gives 80.
const AttributeWord kAttributes[] = {
    {"sysheap", 64}, {"purgeable", 32}, {"locked", 16}, {"protected", 8}, {"preload", 4},
};

void ReadResource(RezReader& reader, platform::ResourceFork& fork)
{
    // The line is taken before any token is consumed, so size and duplicate errors point at the
    // resource's first line.
    int line = reader.Peek().line;
    if (reader.Word() != "resource" && !reader.Failed()) {
        reader.Fail("'resource' was expected");
        return;
    }
    platform::ResourceEntry e;
    e.type = ResType(reader.Number(0, 0xFFFFFFFFLL));
    e.id = SInt16(reader.Number(-32768, 32767));
    bool raw = false;
    while (!reader.Failed() && reader.Peek().kind == Token::Kind::kWord) {
        std::string option = reader.Word();
        bool known = false;
        for (const AttributeWord& a : kAttributes) {
            if (option == a.word) {
                e.attributes |= a.bit;
                known = true;
            }
        }
        if (known)
            continue;
        if (option == "name") {
            e.name = reader.PString();
            e.hasName = true;
        } else if (option == "raw") {
            raw = true;
        } else if (option == "attributes") {
            // attributes replaces the whole byte, so words before it are lost: locked attributes 0
            // gives 0, while attributes 0 locked gives 16.
            e.attributes = UInt8(reader.Number(0, 255));
        } else {
            reader.Fail("unknown option '" + option + "'");
        }
    }
    reader.Expect(Token::Kind::kOpen, "'{'");
    Bytes data;
    // Types without a known layout, and any resource marked raw, take the raw encoding.
    if (raw || !HasStructuredLayout(e.type))
        EncodeRaw(reader, data);
    else
        EncodeStructured(e.type, e.id, reader, data);
    reader.Expect(Token::Kind::kClose, "'}'");
    // Size and duplicate checks come only after the body has been read, so a rejected resource has
    // still consumed its tokens.
    if (reader.Failed())
        return;
    if (data.size() > kMaxResourceSize)
        return reader.FailAt(line, "resource larger than 16 MiB");
    // The check is against everything already in the fork, including resources from earlier
    // sources compiled into it.
    if (fork.Find(e.type, e.id) >= 0)
        return reader.FailAt(line, "resource defined twice");
    e.data = std::move(data);
    fork.Entries().push_back(std::move(e));
}

} // namespace

bool RezCompiler::Compile(const std::string& source, const std::string& sourceName,
    const std::string& baseDir, bool allowFiles, platform::ResourceFork& fork, std::string& error)
{
    std::vector<Token> tokens;
    std::string lexError;
    if (!RezLexer::Tokenize(source, tokens, lexError)) {
        error = sourceName + ":" + lexError;
        return false;
    }
    RezReader reader(std::move(tokens), baseDir, allowFiles);
    // Resources read before a failure stay in the fork; the error only reports where compiling
    // stopped.
    while (!reader.Failed() && !reader.AtEnd())
        ReadResource(reader, fork);
    if (reader.Failed()) {
        error = sourceName + ":" + reader.Error();
        return false;
    }
    return true;
}

bool RezCompiler::CompileFiles(const std::vector<std::string>& paths, platform::ResourceFork& fork,
    std::string& error)
{
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = path + ": cannot be read";
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string baseDir = std::filesystem::path(path).parent_path().string();
        // A bare file name such as app.r has an empty parent, so the files it names are looked up
        // in the current folder.
        if (baseDir.empty())
            baseDir = ".";
        // All sources add to the same fork, so a type and id defined in two files fails; the first
        // failing file stops the rest.
        if (!Compile(text.str(), path, baseDir, true, fork, error))
            return false;
    }
    return true;
}

} // namespace mlrez
