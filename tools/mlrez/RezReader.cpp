/*
 * Serves tokens from the lexer to the encoders as typed values, always looking at the token at
 * fAt. The first failure is kept as "LINE: message", and later reads return empty values without
 * consuming tokens, so an encoder can keep reading without checking each call. The token list
 * always ends in an end token, where Take stops advancing. Number and String consume the current
 * token only when it has the right kind.
 */
#include "RezReader.h"

#include <fstream>
#include <iterator>

namespace mlrez {

RezReader::RezReader(std::vector<Token> tokens, std::string baseDir, bool allowFiles)
    : fTokens(std::move(tokens))
    , fBaseDir(std::move(baseDir))
    , fAllowFiles(allowFiles)
{
    // A final end token keeps fAt in range, since Take never moves past it.
    if (fTokens.empty() || fTokens.back().kind != Token::Kind::kEnd)
        fTokens.push_back(Token{});
}

void RezReader::Fail(const std::string& message)
{
    FailAt(Peek().line, message);
}

void RezReader::FailAt(int line, const std::string& message)
{
    // Only the first message is kept; later failures are dropped.
    if (fError.empty())
        fError = std::to_string(line) + ": " + message;
}

const Token& RezReader::Take()
{
    const Token& token = fTokens[fAt];
    // At the end token repeated reads keep returning it rather than advancing.
    if (token.kind != Token::Kind::kEnd)
        ++fAt;
    return token;
}

bool RezReader::PeekWord(const char* word) const
{
    return Peek().kind == Token::Kind::kWord && Peek().text == word;
}

bool RezReader::PeekNumber() const
{
    // Type literals count as numbers, because Number reads their four bytes big-endian: 'abcd'
    // gives 0x61626364.
    return Peek().kind == Token::Kind::kNumber || Peek().kind == Token::Kind::kType;
}

std::string RezReader::Word()
{
    if (Failed())
        return {};
    if (Peek().kind != Token::Kind::kWord) {
        Fail(AtEnd() ? "unexpected end of source" : "a word was expected");
        return {};
    }
    return Take().text;
}

std::int64_t RezReader::Number(std::int64_t min, std::int64_t max)
{
    if (Failed())
        return 0;
    std::int64_t value = 0;
    if (Peek().kind == Token::Kind::kType) {
        const std::string& t = Peek().text;
        for (char c : t)
            value = (value << 8) | static_cast<unsigned char>(c);
    } else if (Peek().kind == Token::Kind::kNumber) {
        value = Peek().number;
    } else {
        Fail("a number was expected");
        return 0;
    }
    // A value out of range fails and leaves the token unconsumed.
    if (value < min || value > max) {
        Fail("number out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        return 0;
    }
    Take();
    return value;
}

std::string RezReader::String()
{
    if (Failed())
        return {};
    if (Peek().kind != Token::Kind::kString) {
        Fail("a quoted string was expected");
        return {};
    }
    return Take().text;
}

std::string RezReader::PString()
{
    std::string s = String();
    // Fails only above 255 bytes; an empty string is allowed.
    if (s.size() > 255) {
        Fail("a string longer than 255 bytes");
        return {};
    }
    return s;
}

bool RezReader::Bool()
{
    if (Failed())
        return false;
    // Accepts 0 or 1, or the words true, yes, false and no.
    if (Peek().kind == Token::Kind::kNumber)
        return Number(0, 1) == 1;
    std::string w = Word();
    if (w == "true" || w == "yes")
        return true;
    if (w != "false" && w != "no")
        Fail("true or false was expected");
    return false;
}

void RezReader::Expect(Token::Kind kind, const char* what)
{
    if (Failed())
        return;
    if (Peek().kind != kind) {
        Fail(std::string(what) + " was expected");
        return;
    }
    Take();
}

bool RezReader::ReadFile(const std::string& name, std::vector<unsigned char>& out)
{
    if (Failed())
        return false;
    // Files can be read only when the reader was built with allowFiles.
    if (!fAllowFiles) {
        Fail("files cannot be read here");
        return false;
    }
    // A name starting with '/' is used as is. Any other name is joined to the base directory, so
    // "icon.png" with base "res" becomes "res/icon.png".
    std::string path = !name.empty() && name[0] == '/' ? name : fBaseDir + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot read " + name);
        return false;
    }
    // Reads the whole file as bytes and replaces what out held before.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

} // namespace mlrez
