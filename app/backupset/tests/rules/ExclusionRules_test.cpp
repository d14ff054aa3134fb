// The settings of a new set and what each exclusion rule matches.
#include "rules/ExclusionRules.h"
#include "settings/TMirrorlaneFile.h"

#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Writes text as a Pascal string: byte 0 holds the length and the characters follow, with no
// terminator. The buffer must hold size + 1 bytes. The length is cut to a UInt8, so text must be
// 255 characters or fewer (300 characters would store a length of 44).
void ToPascal(const std::string& text, StringPtr out)
{
    out[0] = UInt8(text.size());
    std::memcpy(out + 1, text.data(), text.size());
}

// Each test gets a fresh backup-set settings object. SetUp allocates it and calls Init(), and
// TearDown releases it through Free().
class ExclusionRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        set = new TMirrorlaneFile;
        set->Init();
    }
    void TearDown() override { set->Free(); }

    // Stores the rule in the set's prefix field and the name in a local buffer, both as Pascal
    // strings, then asks the rule function. The rule stays on the set until the next call
    // overwrites it.
    bool Prefixed(const std::string& prefix, const std::string& name)
    {
        Str255 n;
        ToPascal(prefix, set->excludedNamePrefix);
        ToPascal(name, n);
        return NameHasExcludedPrefix(*set, n);
    }
    // Works like Prefixed but on the suffix field, so one table row can probe both rules with the
    // same strings.
    bool Suffixed(const std::string& suffix, const std::string& name)
    {
        Str255 n;
        ToPascal(suffix, set->excludedNameSuffix);
        ToPascal(name, n);
        return NameHasExcludedSuffix(*set, n);
    }

    TMirrorlaneFile* set = nullptr;
};

// A newly Init()ed set has format version 3, no aliases, an empty file-type list and an
// eight-entry label table that is all clear. Every option flag is off, so no name and no type is
// excluded.
TEST_F(ExclusionRulesTest, NewSetExcludesNothing)
{
    EXPECT_EQ(set->creator, kMirrorlaneCreator);
    EXPECT_EQ(set->fileType, kBackupSetFileType);
    EXPECT_EQ(set->formatVersion, 3);
    EXPECT_EQ(set->sourceAlias, nullptr);
    EXPECT_EQ(set->destinationAlias, nullptr);
    EXPECT_EQ(set->lastBackupDate, 0u);
    EXPECT_EQ(set->dateTolerance, 0u);
    ASSERT_NE(set->excludedFileTypes, nullptr);
    EXPECT_EQ(GetHandleSize(set->excludedFileTypes), 0);
    ASSERT_NE(set->excludedLabels, nullptr);
    // ASSERT stops the test before the loop queries eight labels from a handle of any other size.
    ASSERT_EQ(GetHandleSize(set->excludedLabels), 8);
    for (SInt16 label = 0; label < 8; ++label)
        EXPECT_FALSE(set->LabelExcluded(label));
    EXPECT_FALSE(set->ignoreInvisibleItems || set->ignoreAliases || set->copyComments || set->updateExistingOnly
        || set->copyOlderFiles || set->backupRan || set->noFutureDateWarning);
    EXPECT_EQ(set->aliasHandling, kAliasesNeverFollowed);
    Str255 name;
    ToPascal("anything", name);
    EXPECT_FALSE(NameExcluded(*set, name));
    // With the type list empty, even a common type is not excluded.
    EXPECT_FALSE(FileTypeExcluded(*set, FOUR_CHAR("TEXT")));
}

// Each rule and name is checked against both ends. "~" against "~" matches both ends because the
// name equals the rule. "tmp" is one character shorter than ".tmp", so neither end can match.
TEST_F(ExclusionRulesTest, PrefixAndSuffixMatchTheEndsOfNames)
{
    struct Case {
        const char* rule;
        const char* name;
        bool prefix;
        bool suffix;
    } cases[] = {
        {"~", "~temp", true, false},
        {"~", "~", true, true},
        {"~", "a~", false, true},
        {".tmp", "X.TMP", false, true},
        {".tmp", "tmp", false, false},   // shorter than the rule
        {"Café", "cafe au lait", true, false},  // case and accents ignored
        {"", "anything", false, false},  // an empty rule matches nothing
    };
    for (const Case& c : cases) {
        // The streamed rule and name identify the failing row in the output.
        EXPECT_EQ(Prefixed(c.rule, c.name), c.prefix) << c.rule << " / " << c.name;
        EXPECT_EQ(Suffixed(c.rule, c.name), c.suffix) << c.rule << " / " << c.name;
    }
}

// Types are added out of order (TEXT, APPL, MrLf) and must read back in byte order. A second APPL
// returns false and leaves the count at 3.
TEST_F(ExclusionRulesTest, TypeListStaysSortedWithoutDuplicates)
{
    EXPECT_TRUE(AddExcludedFileType(*set, FOUR_CHAR("TEXT")));
    EXPECT_TRUE(AddExcludedFileType(*set, FOUR_CHAR("APPL")));
    EXPECT_TRUE(AddExcludedFileType(*set, FOUR_CHAR("MrLf")));
    EXPECT_FALSE(AddExcludedFileType(*set, FOUR_CHAR("APPL")));
    ASSERT_EQ(set->ExcludedTypeCount(), 3u);
    EXPECT_EQ(set->ExcludedType(0), FOUR_CHAR("APPL"));
    EXPECT_EQ(set->ExcludedType(1), FOUR_CHAR("MrLf"));
    EXPECT_EQ(set->ExcludedType(2), FOUR_CHAR("TEXT"));
    // Stored as the document stores them: big-endian bytes.
    EXPECT_EQ(std::memcmp(*set->excludedFileTypes, "APPLMrLfTEXT", 12), 0);
    EXPECT_TRUE(FileTypeExcluded(*set, FOUR_CHAR("MrLf")));
    // Removal drops the count from 3 to 2, and the remaining types stay excluded.
    RemoveExcludedFileType(*set, FOUR_CHAR("MrLf"));
    EXPECT_EQ(set->ExcludedTypeCount(), 2u);
    EXPECT_FALSE(FileTypeExcluded(*set, FOUR_CHAR("MrLf")));
    EXPECT_TRUE(FileTypeExcluded(*set, FOUR_CHAR("TEXT")));
}

// The tolerance is inclusive and symmetric. 10000 and 13600 differ by exactly 3600 and pass either
// way round, while 13601 is one second over. A zero tolerance still accepts equal dates.
TEST_F(ExclusionRulesTest, ToleranceCountsBothDirectionsAndOffersTheNearestChoice)
{
    EXPECT_TRUE(DatesWithinTolerance(10000, 13600, 3600));
    EXPECT_TRUE(DatesWithinTolerance(13600, 10000, 3600));
    EXPECT_FALSE(DatesWithinTolerance(10000, 13601, 3600));
    EXPECT_FALSE(DatesWithinTolerance(13601, 10000, 3600));
    EXPECT_TRUE(DatesWithinTolerance(5, 5, 0));
    // These two values are neighbours only modulo 2^32. Because the difference is not wrapped,
    // they are far apart and fail a tolerance of 1.
    EXPECT_FALSE(DatesWithinTolerance(0xFFFFFFFFu, 0, 1));  // no wrap-around
    // Stored-to-offered pairs: 0 and 1 are unchanged, 59 becomes 1, 60 stays 60, 7200 becomes
    // 3600, and 90000 becomes 86400.
    struct { UInt32 stored, offered; } cases[] = {{0, 0}, {1, 1}, {59, 1}, {60, 60}, {7200, 3600}, {90000, 86400}};
    for (auto c : cases)
        EXPECT_EQ(OfferedDateTolerance(c.stored), c.offered) << c.stored;
}

// Setting byte 0 of the label table directly excludes label 0 only, and label 3 stays clear.
TEST_F(ExclusionRulesTest, LabelZeroExcludesUnlabelledItems)
{
    (*set->excludedLabels)[0] = 1;
    EXPECT_TRUE(set->LabelExcluded(0));
    EXPECT_FALSE(set->LabelExcluded(3));
    // 0x0006 is binary 110, and its bits 1 to 3 shifted right by one give 3.
    EXPECT_EQ(FinderLabel(0x0006), 3);  // bits 1 to 3
}

} // namespace
