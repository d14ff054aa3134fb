/*
 * Tests TArray, which keeps ArrayElement values in one memory block resized to exactly count ×
 * element size after each change, and TLongIntArray, which stores numbers in the elements. For a
 * plain TArray each element is a handle: Delete, DeleteLast, Remove and Free dispose of it, while
 * CopyElement leaves the element it replaces to the caller. Find answers with the last match and
 * Remove acts on the first. Sort is stable and asks OutOfOrder. Move and CopyElement work through
 * a duplicate and store failures in gLastError.
 */
#include "objects/TArray.h"
#include "objects/TLongIntArray.h"

#include "ObjectsTestSupport.h"
#include "errors/LastError.h"

#include <gtest/gtest.h>

using namespace objectstest;
using Texts_t = std::vector<std::string>;

namespace {

class TArrayTest : public ::testing::Test {
protected:
    // Every test gets a fresh array wrapped in Probe. TearDown frees it together with whatever
    // elements it still holds.
    void SetUp() override { fArray = Make<Probe<TArray>>(); }
    void TearDown() override { fArray->Free(); }

    void Fill(const Texts_t& texts)
    {
        for (const auto& text : texts)
            fArray->Add(TextHandle(text));
    }
    // The block holds exactly the elements, with no spare room.
    void ExpectTightBlock()
    {
        // For example, three elements need exactly 3 × sizeof(ArrayElement) bytes.
        EXPECT_EQ(fArray->BlockSize(), Size(fArray->Count() * sizeof(ArrayElement)));
    }

    Probe<TArray>* fArray = nullptr;
};

// Orders elements by their tens only, to show that Sort is stable and asks OutOfOrder.
class TByTens : public TLongIntArray {
public:
    // Only the tens are compared: 12 and 10 both give 1, so neither is out of order against the
    // other, and a stable Sort must keep the order in which they were added.
    Boolean OutOfOrder(UInt32 i, UInt32 j) const override { return GetLong(i) / 10 > GetLong(j) / 10; }
};

std::vector<SInt32> Longs(const TLongIntArray& array)
{
    std::vector<SInt32> values;
    for (UInt32 i = 0; i < array.Count(); ++i)
        values.push_back(array.GetLong(i));
    return values;
}

TLongIntArray* LongsOf(const std::vector<SInt32>& values)
{
    auto* array = Make<TLongIntArray>();
    for (SInt32 v : values)
        array->AddLong(v);
    return array;
}

} // namespace

TEST_F(TArrayTest, NewArrayIsEmptyWithAnEmptyBlock)
{
    EXPECT_TRUE(fArray->IsValid());
    EXPECT_EQ(fArray->Count(), 0u);
    ASSERT_NE(fArray->Block(), nullptr);
    EXPECT_EQ(fArray->BlockSize(), 0);
}

TEST_F(TArrayTest, AddKeepsOrderAndTheBlockTight)
{
    Fill({"a", "b", "c"});
    EXPECT_EQ(Texts(*fArray), (Texts_t{"a", "b", "c"}));
    ExpectTightBlock();
}

TEST_F(TArrayTest, InsertAfter)
{
    struct Case {
        UInt32 index;
        Texts_t expected;
    };
    // kNoArrayIndex inserts at the front; index i inserts directly after element i.
    for (const Case& c : {Case{kNoArrayIndex, {"x", "a", "b"}}, Case{0, {"a", "x", "b"}},
             Case{1, {"a", "b", "x"}}}) {
        auto* array = Make<Probe<TArray>>();
        array->Add(TextHandle("a"));
        array->Add(TextHandle("b"));
        array->InsertAfter(TextHandle("x"), c.index);
        EXPECT_EQ(Texts(*array), c.expected) << "after index " << SInt32(c.index);
        EXPECT_EQ(array->BlockSize(), Size(3 * sizeof(ArrayElement)));
        array->Free();
    }
}

TEST_F(TArrayTest, DeleteDisposesTheHandleAndClosesTheGap)
{
    Fill({"a", "b", "c"});
    ArrayElement b = fArray->Get(1);
    fArray->Delete(1);
    // Delete disposes of the handle, so b no longer names a live block.
    EXPECT_FALSE(IsLiveHandle(b));
    EXPECT_EQ(Texts(*fArray), (Texts_t{"a", "c"}));
    ExpectTightBlock();
}

TEST_F(TArrayTest, DeleteLast)
{
    fArray->DeleteLast();  // nothing on an empty array
    EXPECT_EQ(fArray->Count(), 0u);
    Fill({"a", "b"});
    ArrayElement b = fArray->Get(1);
    fArray->DeleteLast();
    EXPECT_FALSE(IsLiveHandle(b));
    EXPECT_EQ(Texts(*fArray), (Texts_t{"a"}));
    ExpectTightBlock();
}

TEST_F(TArrayTest, FindReportsTheLastMatch)
{
    TLongIntArray* array = LongsOf({5, 7, 5});
    UInt32 index = 0;
    // Both 5s match, and index 2 shows that the later one wins.
    EXPECT_TRUE(array->Find(NumberElement(5), index));
    EXPECT_EQ(index, 2u);
    EXPECT_FALSE(array->Find(NumberElement(9), index));
    // On a miss Find returns false and also sets index to kNoArrayIndex.
    EXPECT_EQ(index, kNoArrayIndex);
    array->Free();
}

TEST_F(TArrayTest, RemoveDeletesOnlyTheFirstMatch)
{
    TLongIntArray* array = LongsOf({5, 7, 5});
    // Only the 5 at index 0 goes, leaving {7, 5}.
    array->Remove(NumberElement(5));
    EXPECT_EQ(Longs(*array), (std::vector<SInt32>{7, 5}));
    array->Remove(NumberElement(9));  // absent
    array->Remove(0);                 // null
    EXPECT_EQ(Longs(*array), (std::vector<SInt32>{7, 5}));
    array->Free();
}

TEST_F(TArrayTest, RemoveDisposesTheRemovedHandle)
{
    Fill({"a", "b"});
    ArrayElement a = fArray->Get(0);
    fArray->Remove(a);
    EXPECT_FALSE(IsLiveHandle(a));
    EXPECT_EQ(Texts(*fArray), (Texts_t{"b"}));
}

TEST_F(TArrayTest, SortOrdersAsUnsignedNumbers)
{
    struct Case {
        std::vector<SInt32> values;
        std::vector<SInt32> sorted;
    };
    for (const Case& c : {Case{{3, 1, 2}, {1, 2, 3}}, Case{{}, {}}, Case{{4}, {4}},
             Case{{-1, 1}, {1, -1}}, Case{{2, 2, 1}, {1, 2, 2}}}) {
        TLongIntArray* array = LongsOf(c.values);
        array->Sort();
        EXPECT_EQ(Longs(*array), c.sorted);
        array->Free();
    }
}

TEST_F(TArrayTest, SortIsStableAndAsksOutOfOrder)
{
    auto* array = Make<TByTens>();
    for (SInt32 v : {25, 12, 21, 10})
        array->AddLong(v);
    array->Sort();
    // The tens are 2, 1, 2, 1: the group of 1s, 12 then 10, comes first in the order added, then
    // 25 and 21.
    EXPECT_EQ(Longs(*array), (std::vector<SInt32>{12, 10, 25, 21}));
    array->Free();
}

TEST_F(TArrayTest, MoveCarriesADuplicateAndDisposesTheSource)
{
    struct Case {
        UInt32 from;
        UInt32 to;
        Texts_t expected;
    };
    // Move takes the element out at from and reinserts it at to: 0 to 2 turns a, b, c into b, c,
    // a, and 1 to 1 leaves the order alone.
    for (const Case& c : {Case{0, 2, {"b", "c", "a"}}, Case{2, 0, {"c", "a", "b"}},
             Case{1, 1, {"a", "b", "c"}}}) {
        auto* array = Make<Probe<TArray>>();
        for (const char* t : {"a", "b", "c"})
            array->Add(TextHandle(t));
        ArrayElement source = array->Get(c.from);
        array->Move(c.from, c.to);
        EXPECT_EQ(Texts(*array), c.expected) << c.from << " to " << c.to;
        // The element now at to is a duplicate, not the source handle, and the source handle has
        // been disposed of.
        EXPECT_NE(array->Get(c.to), source);
        EXPECT_FALSE(IsLiveHandle(source));
        EXPECT_EQ(array->BlockSize(), Size(3 * sizeof(ArrayElement)));
        array->Free();
    }
}

TEST_F(TArrayTest, MoveWorksOnNumbers)
{
    TLongIntArray* array = LongsOf({1, 2, 3, 4});
    // Move(3, 1) takes 4 from the end and puts it at index 1, giving 1, 4, 2, 3.
    array->Move(3, 1);
    EXPECT_EQ(Longs(*array), (std::vector<SInt32>{1, 4, 2, 3}));
    array->Move(0, 3);
    EXPECT_EQ(Longs(*array), (std::vector<SInt32>{4, 2, 3, 1}));
    array->Free();
}

TEST_F(TArrayTest, CopyElementReplacesWithoutDisposing)
{
    Fill({"a", "b"});
    ArrayElement b = fArray->Get(1);
    // Setting -1 first means a noErr afterwards proves that CopyElement wrote the code.
    gLastError = -1;
    fArray->CopyElement(0, 1);
    EXPECT_EQ(gLastError, noErr);
    EXPECT_EQ(Texts(*fArray), (Texts_t{"a", "a"}));
    EXPECT_NE(fArray->Get(0), fArray->Get(1));
    EXPECT_TRUE(IsLiveHandle(b));  // the replaced handle is the caller's now
    DisposeHandle(ElementAs<Handle>(b));
}

TEST_F(TArrayTest, FailedCopyStoresItsCodeAndChangesNothing)
{
    // A null element at index 0, so any copy or move of it must fail.
    fArray->Add(0);
    Fill({"b"});
    ArrayElement b = fArray->Get(1);
    fArray->CopyElement(0, 1);  // there is no handle at 0 to duplicate
    // The failure code is stored, and element 1 is still the handle b, which TearDown later frees.
    EXPECT_EQ(gLastError, nilHandleErr);
    EXPECT_EQ(fArray->Get(1), b);
}

TEST_F(TArrayTest, FailedMoveKeepsTheElementInPlace)
{
    fArray->Add(0);
    Fill({"b"});
    // Moving the null element fails: the count, the order and the tight block all stay as they
    // were.
    fArray->Move(0, 1);
    EXPECT_EQ(fArray->Count(), 2u);
    EXPECT_EQ(fArray->Get(0), 0u);
    EXPECT_EQ(TextOf(fArray->Get(1)), "b");
    ExpectTightBlock();
}

TEST_F(TArrayTest, FreeDisposesEveryElement)
{
    auto* array = Make<TArray>();
    array->Add(TextHandle("a"));
    array->Add(TextHandle("b"));
    // The handles are collected before Free, because the array cannot be asked for them
    // afterwards.
    std::vector<ArrayElement> handles = Elements(*array);
    array->Free();
    for (ArrayElement h : handles)
        EXPECT_FALSE(IsLiveHandle(h));
}
