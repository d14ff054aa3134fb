// Splits resource source text into tokens: words, numbers, quoted strings ("..."), four-byte
// type literals ('....'), braces. `#` starts a comment that runs to the end of the line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mlrez {

struct Token {
    enum class Kind { kWord, kNumber, kString, kType, kOpen, kClose, kEnd };
    Kind kind = Kind::kEnd;
    std::string text;     // a word, or the bytes of a string or type literal
    std::int64_t number = 0;
    int line = 0;
};

class RezLexer {
public:
    // Tokenises `source`; on a lexical error returns false with `error` set to "LINE: reason".
    static bool Tokenize(const std::string& source, std::vector<Token>& tokens, std::string& error);

private:
    RezLexer(const std::string& source) : fSource(source) {}
    bool Next(Token& token, std::string& error);
    bool ReadQuoted(char quote, std::string& out, std::string& error);
    bool ReadNumber(Token& token, std::string& error);
    void SkipSpaceAndComments();

    const std::string& fSource;
    size_t fAt = 0;
    int fLine = 1;
};

} // namespace mlrez
