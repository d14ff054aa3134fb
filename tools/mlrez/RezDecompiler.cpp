/*
 * Writes each resource of a fork as source text: a header line with type, id, optional name and
 * attributes, followed by a body. For each resource it first asks DecodeStructured for a
 * structured body, compiles that text again with RezCompiler, and keeps it only if the single
 * resource produced matches the original in every field. A 'MENU' gets a second try with an
 * explicit flags line. Otherwise the bytes are written as a raw hex body of up to 32 bytes per
 * line.
 */
#include "RezDecompiler.h"

#include "RezCompiler.h"
#include "RezDecoders.h"
#include "RezText.h"

#include <cstdio>

namespace mlrez {

namespace {

// Pairs an attribute keyword with its bit in the attribute byte.
struct AttributeWord {
    const char* word;
    UInt8 bit;
};

// Keywords are written in this array's order, so attributes 64|16 = 80 become "sysheap locked".
const AttributeWord kAttributes[] = {
    {"sysheap", 64}, {"purgeable", 32}, {"locked", 16}, {"protected", 8}, {"preload", 4},
};

} // namespace

std::string RezDecompiler::Header(const platform::ResourceEntry& resource, bool raw)
{
    std::string header = "resource " + TypeLiteral(resource.type) + " " + std::to_string(resource.id);
    if (resource.hasName)
        header += " name " + Quote(resource.name);
    // known is the union of the listed bits, 64+32+16+8+4 = 124. Any other set bit, such as 1, 2
    // or 128, makes the header give the whole byte as a number instead: attributes 66 gives
    // "attributes 66".
    UInt8 known = 0;
    for (const AttributeWord& a : kAttributes)
        known |= a.bit;
    if (resource.attributes & ~known) {
        header += " attributes " + std::to_string(resource.attributes);
    } else {
        for (const AttributeWord& a : kAttributes) {
            if (resource.attributes & a.bit)
                header += std::string(" ") + a.word;
        }
    }
    return header + (raw ? " raw {\n" : " {\n");
}

std::string RezDecompiler::RawBody(const std::vector<unsigned char>& data)
{
    std::string body;
    // Each line holds at most 32 bytes as 64 hex digits. Later lines are bare strings, which
    // EncodeRaw's hex loop keeps reading while the next token is a string. Empty data gives no hex
    // statement at all.
    for (size_t at = 0; at < data.size(); at += 32) {
        body += at == 0 ? "    hex \"" : "        \"";
        for (size_t i = at; i < data.size() && i < at + 32; ++i) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", data[i]);
            body += hex;
        }
        body += "\"\n";
    }
    return body;
}

bool RezDecompiler::CompilesTo(const std::string& text, const platform::ResourceEntry& resource)
{
    platform::ResourceFork fork;
    std::string error;
    if (!RezCompiler::Compile(text, "derez", ".", false, fork, error) || fork.Entries().size() != 1)
        return false;
    const platform::ResourceEntry& e = fork.Entries().front();
    return e.type == resource.type && e.id == resource.id && e.hasName == resource.hasName
        && e.name == resource.name && e.attributes == resource.attributes && e.data == resource.data;
}

std::string RezDecompiler::DecompileResource(const platform::ResourceEntry& resource)
{
    std::string body;
    // A decoded body is accepted only after the round trip in CompilesTo shows it rebuilds the
    // same bytes.
    if (DecodeStructured(resource.type, resource.data, body)) {
        std::string text = Header(resource, false) + body + "}\n";
        if (CompilesTo(text, resource))
            return text;
        // Enable bits beyond the menu's items are not implied by its items, so the derived flags
        // can differ from the stored ones. The retry writes the four bytes at offset 10
        // explicitly; size 14 guarantees that bytes 10..13 exist.
        if (resource.type == FOUR_CHAR("MENU") && resource.data.size() >= 14) {
            // Enable bits for items the menu does not have: keep them as they are.
            const unsigned char* f = resource.data.data() + 10;
            UInt32 flags = (UInt32(f[0]) << 24) | (UInt32(f[1]) << 16) | (UInt32(f[2]) << 8) | f[3];
            text = Header(resource, false) + body + "    flags " + Hex32(flags) + "\n}\n";
            if (CompilesTo(text, resource))
                return text;
        }
    }
    // Used whenever decoding fails or neither round trip matches.
    return Header(resource, true) + RawBody(resource.data) + "}\n";
}

std::string RezDecompiler::Decompile(const platform::ResourceFork& fork)
{
    std::string text;
    // Each part ends in "}\n" and later parts start with "\n", so resources are separated by one
    // blank line. An empty fork gives an empty string.
    for (const platform::ResourceEntry& resource : fork.Entries())
        text += (text.empty() ? "" : "\n") + DecompileResource(resource);
    return text;
}

} // namespace mlrez
