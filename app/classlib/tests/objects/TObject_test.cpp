/*
 * Tests TObject's validity word: Init, through InitObject, stores the value 0x1121 that IsValid
 * checks, so an object that has been allocated but not initialised is not valid, and neither is
 * one whose word was overwritten. GetPtrSize works on an object's address and reports at least its
 * size. TCounted has an Init of its own that calls InitObject, and a Free that counts before
 * passing on to TObject::Free.
 */
#include "objects/TObject.h"

#include "ObjectsTestSupport.h"

#include <gtest/gtest.h>

using namespace objectstest;

namespace {

// A direct subclass with an Init of its own and a Free that counts.
class TCounted : public TObject {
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
    void Spoil() { fMagic = 0x1234; }
    SInt16 Magic() const { return fMagic; }

private:
    int* fFreed = nullptr;
};

} // namespace

TEST(TObject, InitStoresTheValidityWord)
{
    auto* object = new TCounted;
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_FALSE(object->IsValid());  // allocated, not yet initialised
    int freed = 0;
    object->Init(&freed);
    EXPECT_TRUE(object->IsValid());
    EXPECT_EQ(object->Magic(), 0x1121);
    object->Free();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(MemError(), noErr);
}

TEST(TObject, WrongMagicIsNotValid)
{
    int freed = 0;
    auto* object = new TCounted;
    object->Init(&freed);
    object->Spoil();
    EXPECT_FALSE(object->IsValid());
    object->Free();
}

TEST(TObject, ObjectsComeFromTheMemoryManager)
{
    auto* array = new TArray;
    ASSERT_NE(array, nullptr);
    EXPECT_GE(GetPtrSize(reinterpret_cast<Ptr>(array)), Size(sizeof(TArray)));
    EXPECT_EQ(MemError(), noErr);
    array->Init();
    array->Free();
}
