// Turns the body of one resource in the source into its bytes. Types with a structured layout
// (strings, string lists, version records, dialogs, item lists, alerts, controls, menus,
// windows, cursors, animated cursors, pictures, icons, error explanations) read their own
// statements; every other type, and any resource marked `raw`, reads the generic statements.
#pragma once

#include "RezReader.h"

#include "platform/Types.h"

#include <vector>

namespace mlrez {

using Bytes = std::vector<unsigned char>;

// The largest resource the compiler makes: the whole data area of a resource file.
constexpr size_t kMaxResourceSize = size_t(16) << 20;

bool HasStructuredLayout(ResType type);
// Reads statements up to the body's closing brace (which stays unread).
void EncodeStructured(ResType type, SInt16 id, RezReader& reader, Bytes& out);
void EncodeRaw(RezReader& reader, Bytes& out);

// The layouts, one per type.
void EncodeString(RezReader& reader, Bytes& out);        // 'STR ', 'Estr'
void EncodeStringList(RezReader& reader, Bytes& out);    // 'STR#'
void EncodeVersion(RezReader& reader, Bytes& out);       // 'vers'
void EncodeAnimatedCursor(RezReader& reader, Bytes& out);  // 'acur'
void EncodeCursor(RezReader& reader, Bytes& out);        // 'CURS'
void EncodeDialog(RezReader& reader, SInt16 id, Bytes& out);  // 'DLOG'
void EncodeWindow(RezReader& reader, Bytes& out);        // 'WIND'
void EncodeAlert(RezReader& reader, SInt16 id, Bytes& out);   // 'ALRT'
void EncodeControl(RezReader& reader, Bytes& out);       // 'CNTL'
void EncodeItemList(RezReader& reader, Bytes& out);      // 'DITL'
void EncodeMenu(RezReader& reader, SInt16 id, Bytes& out);    // 'MENU'
void EncodePicture(RezReader& reader, Bytes& out);       // 'PICT'
void EncodeIconFamily(RezReader& reader, Bytes& out);    // 'icns'

// Pieces shared by the layouts.
void PutPString(Bytes& out, const std::string& s);
void PutRect(RezReader& reader, Bytes& out);  // top left bottom right, four 16-bit numbers
std::int64_t ReadInt16(RezReader& reader);
// A window position: one of the names in docs/resources.md or a 16-bit number.
UInt16 ReadPosition(RezReader& reader);

} // namespace mlrez
