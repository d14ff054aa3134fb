// A document class for the tests, and helpers that read what a document left on disk.
#pragma once

#include "../support/ClasslibFixtures.h"
#include "files/TFile.h"
#include "platform/BigEndian.h"

#include <optional>

namespace classlibtest {

// A document that writes a line of text into its data fork.
class TTestDocument : public TFile {
public:
    static TTestDocument* Make()
    {
        auto* doc = new TTestDocument;
        doc->Init();
        return doc;
    }
    void Init() override
    {
        TFile::Init();
        creator = FOUR_CHAR("MrLk");
        fileType = FOUR_CHAR("MrLf");
        formatVersion = 3;
    }
    Boolean WriteToDisk() override
    {
        if (!TFile::WriteToDisk())
            return false;
        SeekToStart();
        Str255 text;
        SetText(text, content);
        WriteString(text);
        SetEOF(dataForkRefNum, long(content.size()));
        ++writes;
        return true;
    }

    std::string content = "document text";
    int writes = 0;
};

// The bytes of a resource in the item's resource fork, or nothing.
inline std::optional<Bytes> ReadForkResource(const std::filesystem::path& item, ResType type, SInt16 id)
{
    SInt16 refNum = OpenResourceForkAtPath(item.c_str(), fsRdPerm);
    if (refNum == kResFileNotOpened)
        return std::nullopt;
    std::optional<Bytes> result;
    if (Handle h = Get1Resource(type, id)) {
        const auto* bytes = reinterpret_cast<const UInt8*>(*h);
        result = Bytes(bytes, bytes + GetHandleSize(h));
    }
    CloseResFile(refNum);
    return result;
}

// Gives the item a resource fork holding "fVer" 128 = version.
inline void StoreFormatVersion(const std::filesystem::path& item, UInt16 version)
{
    CreateResourceForkAtPath(item.c_str());
    SInt16 refNum = OpenResourceForkAtPath(item.c_str(), fsRdWrPerm);
    ASSERT_NE(refNum, kResFileNotOpened);
    Handle h = NewHandle(2);
    platform::PutBig16(reinterpret_cast<UInt8*>(*h), version);
    const unsigned char empty[1] = {0};
    AddResource(h, FOUR_CHAR("fVer"), 128, empty);
    CloseResFile(refNum);
}

} // namespace classlibtest
