// Reads the statements of a resource source: words, numbers, strings and braces, with the first
// error remembered ("LINE: reason") and every later read answering a harmless default.
#pragma once

#include "RezLexer.h"

#include <string>
#include <vector>

namespace mlrez {

class RezReader {
public:
    RezReader(std::vector<Token> tokens, std::string baseDir, bool allowFiles);

    bool Failed() const { return !fError.empty(); }
    const std::string& Error() const { return fError; }
    void Fail(const std::string& message);
    void FailAt(int line, const std::string& message);

    const Token& Peek() const { return fTokens[fAt]; }
    bool AtEnd() const { return Peek().kind == Token::Kind::kEnd; }
    // The next token is the closing brace of a body.
    bool AtBodyEnd() const { return Peek().kind == Token::Kind::kClose; }
    bool PeekWord(const char* word) const;
    bool PeekString() const { return Peek().kind == Token::Kind::kString; }
    bool PeekNumber() const;

    std::string Word();
    // A number in [min, max]; a type literal ('MrLk') counts as its 32-bit value.
    std::int64_t Number(std::int64_t min, std::int64_t max);
    std::string String();
    // A string of at most 255 bytes, for a length-prefixed field.
    std::string PString();
    // true/false, yes/no, or 1/0.
    bool Bool();
    void Expect(Token::Kind kind, const char* what);

    // A file named relative to the source's folder, read whole; refused when files are not
    // allowed (as when compiling untrusted text).
    bool ReadFile(const std::string& name, std::vector<unsigned char>& out);

private:
    const Token& Take();

    std::vector<Token> fTokens;
    size_t fAt = 0;
    std::string fBaseDir;
    bool fAllowFiles;
    std::string fError;
};

} // namespace mlrez
