// The alphabetized string list on a real window: sorted insertion without duplicates, and
// selecting a row by typing the first letters of its text.
#include "../support/WindowFixtures.h"

#include "lists/TAlphabetizedStringList.h"

#include <string>
#include <vector>

using namespace classlibtest;

namespace {

// Counts SelectionChanged calls, so a test can tell whether a keystroke changed the selection and
// not only what ends up selected.
class TRecordingAlphaList : public TAlphabetizedStringList {
public:
    void SelectionChanged() override { ++fChanges; }
    int fChanges = 0;
};

class AlphabetizedListTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        fWindow = Track(new TWindow);
        fWindow->Init(kDocumentWindowId);
        fWindow->Show();
        Pump();
        fList = new TRecordingAlphaList;
        fList->Init(Rect{10, 10, 150, 200}, fWindow, false, true);
        ASSERT_TRUE(fList->IsValid());
    }
    void TearDown() override
    {
        // The list is freed here, before the base teardown runs.
        fList->Free();
        LibraryTest::TearDown();
    }
    // Appends one text at a time in the given order, so each case exercises insertion into the
    // rows already present.
    void Add(const std::vector<std::string>& texts)
    {
        for (const auto& t : texts) {
            Str255 text;
            SetText(text, t);
            fList->AppendString(text);
        }
    }
    // Reads column 0 of every row, top to bottom, which is the order the list keeps.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (SInt16 row = 0; row < fList->RowCount(); ++row) {
            Str255 text;
            fList->GetCellText(text, 0, row);
            rows.push_back(Text(text));
        }
        return rows;
    }
    // Gives "(none)" when GetSelectedCell finds no selection, so cases can compare the result as
    // text.
    std::string Selected()
    {
        Str255 text;
        Cell cell{};
        if (!fList->GetSelectedCell(&cell))
            return "(none)";
        fList->GetSelectedCellText(text);
        return Text(text);
    }
    // Packs the key code into the second byte of the message and the character into the low byte,
    // as a keyDown record carries them, and hands the event straight to KeyDown without the event
    // loop. The down arrow (code 125, character 0x1F) gives 0x7D1F.
    void Type(UInt8 character, UInt16 keyCode = 0)
    {
        EventRecord event{};
        event.what = keyDown;
        event.message = UInt32(keyCode) << 8 | character;
        fList->KeyDown(event);
    }
    // Makes the last key look older than the type-select pause, as if the user had waited.
    void Wait() { fList->fLastKeyTime -= kTypeSelectTicks + 1; }

    TWindow* fWindow = nullptr;
    TRecordingAlphaList* fList = nullptr;
};

// One insertion case: the test name, the texts added in order, and the rows expected afterwards.
struct InsertionCase {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> rows;
};

class Insertion : public AlphabetizedListTest,
                  public ::testing::WithParamInterface<InsertionCase> {};

TEST_P(Insertion, KeepsRowsSortedAndUnique)
{
    Add(GetParam().added);
    EXPECT_EQ(Rows(), GetParam().rows);
}

// The lambda names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, Insertion,
    ::testing::Values(
        InsertionCase{"BetweenTwo", {"alpha", "gamma", "beta"}, {"alpha", "beta", "gamma"}},
        InsertionCase{"AtTheStart", {"beta", "gamma", "alpha"}, {"alpha", "beta", "gamma"}},
        InsertionCase{"AtTheEnd", {"alpha", "beta", "gamma"}, {"alpha", "beta", "gamma"}},
        InsertionCase{"DuplicateAddsNothing", {"beta", "alpha", "beta"}, {"alpha", "beta"}},
        InsertionCase{"DuplicateInOtherCaseAddsNothing", {"TEXT", "text"}, {"TEXT"}},
        InsertionCase{"CaseDoesNotOrder", {"beta", "Gamma", "Alpha"}, {"Alpha", "beta", "Gamma"}},
        InsertionCase{"FileTypes", {"TEXT", "APPL", "MrLf", "JPEG"}, {"APPL", "JPEG", "MrLf", "TEXT"}}),
    [](const ::testing::TestParamInfo<InsertionCase>& c) { return std::string(c.param.name); });

// 'g' selects the first row beginning with g ("gamma"), "ga" still matches it, and "gat" moves to
// "gate". After the pause the prefix is just "a", which matches "apple".
TEST_F(AlphabetizedListTest, TypedLettersWithinThePauseMakeOnePrefix)
{
    Add({"apple", "gamma", "garden", "gate"});
    Type('g');
    EXPECT_EQ(Selected(), "gamma");
    Type('a');
    EXPECT_EQ(Selected(), "gamma");
    Type('t');
    EXPECT_EQ(Selected(), "gate");
    Wait();
    Type('a');
    EXPECT_EQ(Selected(), "apple") << "after the pause the prefix starts again";
}

// Lowercase 'e' finds "Écoute", so both case and the accent are ignored. 'q' matches nothing and
// leaves both the selection and the change count as they were. Uppercase 'Z' finds "zebra".
TEST_F(AlphabetizedListTest, TypeSelectIgnoresCaseAndAccentsAndKeepsSelectionWithoutMatch)
{
    Add({"Écoute", "zebra"});
    Type('e');
    EXPECT_EQ(Selected(), "Écoute");
    const int changes = fList->fChanges;
    Wait();
    Type('q');
    EXPECT_EQ(Selected(), "Écoute") << "no row begins with q";
    EXPECT_EQ(fList->fChanges, changes);
    Wait();
    Type('Z');
    EXPECT_EQ(Selected(), "zebra");
    EXPECT_GT(fList->fChanges, changes) << "the owner hears of the new selection";
}

TEST_F(AlphabetizedListTest, KeysOutsideTheLettersDoNotTypeSelect)
{
    Add({"1abc", "abc"});
    Type('1');
    EXPECT_EQ(Selected(), "(none)");
    // A digit does not start a prefix: the typed prefix keeps length 0, so the next "ab" matches
    // "abc" and not "1abc".
    EXPECT_EQ(fList->fTypedPrefix[0], 0);
    Type('a');
    Type('b');
    EXPECT_EQ(Selected(), "abc");
}

// Keys are identified by character and key code together: down arrow is 0x1F with code 125, delete
// is 8 with code 51.
TEST_F(AlphabetizedListTest, ArrowsStillMoveAndDeleteRemovesTheRow)
{
    Add({"alpha", "beta", "gamma"});
    Type(0x1F, 125);   // down arrow, nothing selected: first row
    EXPECT_EQ(Selected(), "alpha");
    Type(0x1F, 125);
    EXPECT_EQ(Selected(), "beta");
    Type(8, 51);       // delete
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "gamma"}));
}

} // namespace
