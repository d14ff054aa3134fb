// Helpers for the Resource Manager tests: handles from strings, Pascal strings, and a fixture
// that closes every resource file a test opened.
#pragma once

#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

inline Handle HandleOf(const std::string& bytes)
{
    Handle h = NewHandle(Size(bytes.size()));
    if (!bytes.empty())
        std::memcpy(*h, bytes.data(), bytes.size());
    return h;
}

inline std::string ContentsOf(Handle h)
{
    return h ? std::string(*h, size_t(GetHandleSize(h))) : std::string("<null>");
}

// A Pascal string that lives as long as the test.
class PStr {
public:
    explicit PStr(const std::string& s)
        : fBytes(1, char(s.size()))
    {
        fBytes += s;
    }
    ConstStr255Param P() const { return reinterpret_cast<const unsigned char*>(fBytes.data()); }

private:
    std::string fBytes;
};

inline std::string FromPStr(const unsigned char* p)
{
    return std::string(reinterpret_cast<const char*>(p + 1), p[0]);
}

class ResourceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (SInt16 ref : fOpened) {
            while (CurResFile() != -1 && GetResFileAttrs(ref) >= 0 && ResError() == noErr)
                CloseResFile(ref);
        }
    }
    // Opens and remembers the file so that it is closed at the end of the test.
    SInt16 Track(SInt16 refNum)
    {
        if (refNum > 0)
            fOpened.push_back(refNum);
        return refNum;
    }
    std::string PathOf(const std::string& name) const { return (fTemp.Path() / name).string(); }
    // A new plain resource file holding the given 'STR ' resources (id, text).
    std::string MakeFile(const std::string& name, const std::vector<std::pair<SInt16, std::string>>& strings)
    {
        std::string path = PathOf(name);
        CreateResFileAtPath(path.c_str());
        EXPECT_EQ(ResError(), noErr);
        SInt16 ref = OpenResFileAtPath(path.c_str(), fsRdWrPerm);
        EXPECT_GT(ref, 0);
        for (const auto& [id, text] : strings) {
            AddResource(HandleOf(text), FOUR_CHAR("STR "), id, PStr("").P());
            EXPECT_EQ(ResError(), noErr);
        }
        CloseResFile(ref);
        EXPECT_EQ(ResError(), noErr);
        return path;
    }

    testsupport::TempDir fTemp;
    std::vector<SInt16> fOpened;
};
