/*
 * Tests the typed arrays built on TArray. Short and long integer arrays store numbers directly in
 * the elements, so deleting one only closes the gap. Procedure, object and extended arrays store
 * function pointers, objects freed along with the array, and doubles kept in handles.
 * TArrayOfArrays turns a null element into an empty sub-array and copies sub-arrays deeply in
 * CopyElement and Move. Its typed forms return nullptr for a sub-array of another kind. TTracked
 * counts its frees so that ownership can be checked.
 */
#include "objects/TArrayOfLongIntArrays.h"
#include "objects/TArrayOfShortIntArrays.h"
#include "objects/TExtendedArray.h"
#include "objects/TLongIntArray.h"
#include "objects/TObjectArray.h"
#include "objects/TProcedureArray.h"
#include "objects/TShortIntArray.h"

#include "ObjectsTestSupport.h"
#include "errors/LastError.h"

#include <gtest/gtest.h>

using namespace objectstest;

namespace {

// An object that counts how often it was freed.
class TTracked : public TObject {
public:
    virtual void Init(int* freed)
    {
        InitObject();
        fFreed = freed;
    }
    void Free() override
    {
        ++*fFreed;
        TObject::Free();
    }

private:
    int* fFreed = nullptr;
};

TTracked* Tracked(int* freed)
{
    auto* object = new TTracked;
    object->Init(freed);
    return object;
}

int gCalls = 0;
void CountCall()
{
    ++gCalls;
}

} // namespace

TEST(TShortIntArray, GetShortSignExtendsTheLowHalf)
{
    auto* array = Make<TShortIntArray>();
    array->AddShort(-5);
    array->AddShort(0x7FFF);
    // Set stores all 32 bits; GetShort reads only the low half as signed, so 0x12348000 gives
    // 0x8000, which is -32768.
    array->Set(1, SInt32(0x12348000));
    EXPECT_EQ(array->GetShort(0), -5);
    EXPECT_EQ(array->GetShort(1), -32768);
    // The low half of 0xFFFF0001 is 0x0001, so the high bits are ignored and the result is 1.
    array->Set(0, SInt32(0xFFFF0001));
    EXPECT_EQ(array->GetShort(0), 1);
    array->Free();
}

TEST(TShortIntArray, DeleteOnlyClosesTheGap)
{
    auto* array = Make<Probe<TShortIntArray>>();
    for (SInt16 v : {7, 8, 9})
        array->AddShort(v);  // numbers that are no handles: disposing them would crash
    array->Delete(1);
    array->DeleteLast();
    EXPECT_EQ(array->Count(), 1u);
    EXPECT_EQ(array->GetShort(0), 7);
    // One element is left, and the block holds exactly one ArrayElement.
    EXPECT_EQ(array->BlockSize(), Size(sizeof(ArrayElement)));
    array->Free();
}

TEST(TLongIntArray, HoldsFullValues)
{
    auto* array = Make<TLongIntArray>();
    array->AddLong(-70000);
    array->AddLong(SInt32(0x80000000));
    EXPECT_EQ(array->GetLong(0), -70000);
    EXPECT_EQ(array->GetLong(1), SInt32(0x80000000));
    array->Free();
}

TEST(TProcedureArray, StoresProcedures)
{
    auto* array = Make<TProcedureArray>();
    array->AddProcedure(&CountCall);
    gCalls = 0;
    // The stored pointer is called directly, so the count rises to 1.
    array->GetProcedure(0)();
    EXPECT_EQ(gCalls, 1);
    array->Free();
}

TEST(TObjectArray, FreeFreesEveryObject)
{
    int freed = 0;
    auto* array = Make<TObjectArray>();
    for (int i = 0; i < 4; ++i)
        array->AddObject(Tracked(&freed));
    array->Free();
    EXPECT_EQ(freed, 4);
}

TEST(TObjectArray, InsertAndDelete)
{
    int freedA = 0, freedB = 0, freedC = 0;
    auto* array = Make<Probe<TObjectArray>>();
    TTracked* a = Tracked(&freedA);
    TTracked* c = Tracked(&freedC);
    array->AddObject(a);
    array->AddObject(c);
    TTracked* b = Tracked(&freedB);
    // Inserting after index 0 places b between a and c.
    array->InsertObjectAfter(b, 0);
    EXPECT_EQ(array->GetObject(0), a);
    EXPECT_EQ(array->GetObject(1), b);
    EXPECT_EQ(array->GetObject(2), c);
    array->Delete(1);
    // Delete frees the object itself, so b's counter reaches 1.
    EXPECT_EQ(freedB, 1);
    EXPECT_EQ(array->GetObject(1), c);
    EXPECT_EQ(array->BlockSize(), Size(2 * sizeof(ArrayElement)));
    array->Free();
    EXPECT_EQ(freedA, 1);
    EXPECT_EQ(freedC, 1);
}

TEST(TArrayOfArrays, AddingNullMakesAnEmptySubArray)
{
    auto* arrays = Make<TArrayOfArrays>();
    // Adding 0 does not store a null: it creates an empty, valid sub-array.
    arrays->Add(0);
    ASSERT_EQ(arrays->Count(), 1u);
    auto* sub = ElementAs<TArray*>(arrays->Get(0));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->IsValid());
    EXPECT_EQ(sub->Count(), 0u);
    sub->Add(TextHandle("x"));
    arrays->Free();
}

TEST(TArrayOfArrays, CopyElementMakesADeepCopy)
{
    auto* arrays = Make<TArrayOfArrays>();
    arrays->Add(0);
    arrays->Add(0);
    auto* source = ElementAs<TArray*>(arrays->Get(0));
    source->Add(TextHandle("a"));
    source->Add(TextHandle("b"));
    auto* replaced = ElementAs<TArray*>(arrays->Get(1));
    arrays->CopyElement(0, 1);
    EXPECT_EQ(gLastError, noErr);
    auto* copy = ElementAs<TArray*>(arrays->Get(1));
    ASSERT_NE(copy, source);
    EXPECT_EQ(Texts(*copy), (std::vector<std::string>{"a", "b"}));
    // The copy is a new sub-array with duplicate handles: both the array and its first element
    // differ from the source's.
    EXPECT_NE(copy->Get(0), source->Get(0));
    replaced->Free();  // CopyElement does not free what it replaces
    // Deleting index 0 removes the source, yet the copy, now at index 0, still reads a, b, so it
    // shares nothing with the source.
    arrays->Delete(0);
    EXPECT_EQ(Texts(*ElementAs<TArray*>(arrays->Get(0))), (std::vector<std::string>{"a", "b"}));
    arrays->Free();
}

TEST(TArrayOfArrays, MoveCopiesSubArraysOfNumbers)
{
    auto* arrays = Make<TArrayOfLongIntArrays>();
    arrays->AddArray(nullptr);
    arrays->AddArray(nullptr);
    ASSERT_NE(arrays->GetArray(0), nullptr);
    arrays->GetArray(0)->AddLong(41);
    arrays->GetArray(0)->AddLong(42);
    arrays->GetArray(1)->AddLong(7);
    // With two elements, Move(0, 1) swaps them: [7] moves to 0 and [41, 42] to 1, still as a
    // TLongIntArray.
    arrays->Move(0, 1);
    ASSERT_NE(arrays->GetArray(1), nullptr);  // still a TLongIntArray
    EXPECT_EQ(arrays->GetArray(0)->GetLong(0), 7);
    EXPECT_EQ(arrays->GetArray(1)->Count(), 2u);
    EXPECT_EQ(arrays->GetArray(1)->GetLong(1), 42);
    arrays->Free();
}

TEST(TArrayOfArrays, TypedArraysHoldTheirKind)
{
    auto* shorts = Make<TArrayOfShortIntArrays>();
    shorts->AddArray(nullptr);
    auto* own = Make<TShortIntArray>();
    own->AddShort(3);
    shorts->AddArray(own);
    ASSERT_NE(shorts->GetArray(0), nullptr);
    EXPECT_EQ(shorts->GetArray(1), own);
    // A plain TArray is another kind, so GetArray(2) yields nullptr even though the element
    // exists.
    shorts->Add(AsElement(Make<TArray>()));  // another kind of array
    EXPECT_EQ(shorts->GetArray(2), nullptr);
    shorts->Free();
}

TEST(TExtendedArray, StoresDoublesInHandles)
{
    auto* array = Make<TExtendedArray>();
    array->AddExtended(2.5);
    Handle own = NewHandle(sizeof(double));
    double value = -1e300;
    BlockMoveData(&value, *own, sizeof(double));
    array->AddHandle(own);
    // A 2-byte handle is too short to hold a double, so GetExtended gives 0.0 for it.
    array->AddHandle(NewHandle(2));  // too short to hold a double
    EXPECT_EQ(array->GetExtended(0), 2.5);
    EXPECT_EQ(array->GetHandle(1), own);
    EXPECT_EQ(array->GetExtended(1), -1e300);
    EXPECT_EQ(array->GetExtended(2), 0.0);
    array->Free();
}
