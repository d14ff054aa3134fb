/*
 * Splits resource source into tokens in one pass over a referenced string, counting lines for
 * error messages. Tokenize calls Next until it yields the end token, keeps that token as the last
 * element, and stops at the first lexical error with a message in the form "LINE: reason". Next
 * skips blanks and # comments, then chooses the token kind from the first character. The choices
 * are braces, a quoted string, a quoted four-byte type, a number starting with '-' or a digit, or
 * a word.
 */
#include "RezLexer.h"

#include <cctype>

namespace mlrez {

namespace {

// Returns the value of a hexadecimal digit in either case, or -1 for any other character.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool IsWordStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

bool RezLexer::Tokenize(const std::string& source, std::vector<Token>& tokens, std::string& error)
{
    RezLexer lexer(source);
    // tokens is cleared first, so after a failure it holds only the tokens read before the error.
    tokens.clear();
    for (;;) {
        Token token;
        if (!lexer.Next(token, error))
            return false;
        tokens.push_back(token);
        // Once the source is used up, Next gives a default Token of kind kEnd, so the loop ends
        // there or at an error.
        if (token.kind == Token::Kind::kEnd)
            return true;
    }
}

void RezLexer::SkipSpaceAndComments()
{
    while (fAt < fSource.size()) {
        char c = fSource[fAt];
        if (c == '\n') {
            ++fLine;
            ++fAt;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++fAt;
        } else if (c == '#') {
            // The newline that ends a comment is left for the next pass, which counts the line.
            while (fAt < fSource.size() && fSource[fAt] != '\n')
                ++fAt;
        } else {
            return;
        }
    }
}

// Called with fAt on the opening quote; on success fAt is just past the closing one. A raw newline
// ends the literal with an error, so a literal never spans lines.
bool RezLexer::ReadQuoted(char quote, std::string& out, std::string& error)
{
    ++fAt;  // the opening quote
    while (fAt < fSource.size()) {
        char c = fSource[fAt++];
        if (c == quote)
            return true;
        if (c == '\n')
            break;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (fAt >= fSource.size())
            break;
        char e = fSource[fAt++];
        switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '0': out += '\0'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        case 'x': {
            // Exactly two digits are read, so "\x414" gives 'A' followed by '4'.
            int hi = fAt < fSource.size() ? HexValue(fSource[fAt]) : -1;
            int lo = fAt + 1 < fSource.size() ? HexValue(fSource[fAt + 1]) : -1;
            if (hi < 0 || lo < 0) {
                error = std::to_string(fLine) + ": \\x needs two hexadecimal digits";
                return false;
            }
            out += char(hi * 16 + lo);
            fAt += 2;
            break;
        }
        default:
            error = std::to_string(fLine) + ": unknown escape \\" + std::string(1, e);
            return false;
        }
    }
    // Reached when a newline or the end of the source comes before the closing quote.
    error = std::to_string(fLine) + ": unterminated " + (quote == '"' ? "string" : "type");
    return false;
}

bool RezLexer::ReadNumber(Token& token, std::string& error)
{
    // A leading minus belongs to the number token. "-" with no digits after it fails as malformed.
    bool negative = fSource[fAt] == '-';
    if (negative)
        ++fAt;
    std::uint64_t value = 0;
    int base = 10;
    if (fAt + 1 < fSource.size() && fSource[fAt] == '0' && (fSource[fAt + 1] == 'x' || fSource[fAt + 1] == 'X')) {
        base = 16;
        fAt += 2;
    }
    size_t digits = 0;
    while (fAt < fSource.size()) {
        int d = base == 16 ? HexValue(fSource[fAt]) : (std::isdigit(static_cast<unsigned char>(fSource[fAt])) ? fSource[fAt] - '0' : -1);
        if (d < 0)
            break;
        value = value * std::uint64_t(base) + std::uint64_t(d);
        // Checked after every digit, so magnitudes up to 0xFFFFFFFF pass and the negation below
        // cannot overflow; 4294967296 fails.
        if (value > 0xFFFFFFFFull) {
            error = std::to_string(fLine) + ": number too large";
            return false;
        }
        ++digits;
        ++fAt;
    }
    // A digit run followed by a letter or underscore, such as "12abc", or a "0x" with no digits,
    // is rejected rather than split into separate tokens.
    if (digits == 0 || (fAt < fSource.size() && IsWordChar(fSource[fAt]))) {
        error = std::to_string(fLine) + ": malformed number";
        return false;
    }
    token.kind = Token::Kind::kNumber;
    token.number = negative ? -std::int64_t(value) : std::int64_t(value);
    return true;
}

bool RezLexer::Next(Token& token, std::string& error)
{
    SkipSpaceAndComments();
    token = Token{};
    // The line recorded is where the token starts, after blanks and comments are skipped.
    token.line = fLine;
    if (fAt >= fSource.size())
        return true;
    char c = fSource[fAt];
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? Token::Kind::kOpen : Token::Kind::kClose;
        ++fAt;
        return true;
    }
    if (c == '"') {
        token.kind = Token::Kind::kString;
        return ReadQuoted('"', token.text, error);
    }
    if (c == '\'') {
        token.kind = Token::Kind::kType;
        if (!ReadQuoted('\'', token.text, error))
            return false;
        // The length is counted after escapes are applied, so '\x00\x00\x00\x00' is four bytes.
        if (token.text.size() != 4) {
            error = std::to_string(fLine) + ": a type has exactly four bytes";
            return false;
        }
        return true;
    }
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
        return ReadNumber(token, error);
    if (IsWordStart(c)) {
        token.kind = Token::Kind::kWord;
        while (fAt < fSource.size() && IsWordChar(fSource[fAt]))
            token.text += fSource[fAt++];
        return true;
    }
    error = std::to_string(fLine) + ": unexpected character";
    return false;
}

} // namespace mlrez
