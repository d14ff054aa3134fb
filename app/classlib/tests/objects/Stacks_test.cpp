/*
 * Tests the stack classes built on the array. Popping an empty stack yields 0 and leaves the stack
 * unchanged. Pop hands the element to the caller without shrinking the block. The long stack
 * round-trips signed 32-bit values, and the extended stack keeps each double in a handle of its
 * own. The binary tree node stack only refers to node handles, so freeing it leaves them live.
 * Probe exposes the element block so its size can be compared with the count.
 */
#include "objects/TBinaryTreeNodeStack.h"
#include "objects/TExtendedStack.h"
#include "objects/TLongStack.h"
#include "objects/TStack.h"

#include "ObjectsTestSupport.h"

#include <gtest/gtest.h>

using namespace objectstest;

TEST(TStack, PopOnAnEmptyStackReturnsZeroAndChangesNothing)
{
    auto* stack = Make<Probe<TStack>>();
    EXPECT_EQ(stack->Pop(), 0u);
    EXPECT_EQ(stack->Count(), 0u);
    // The failed pop leaves an empty stack's block at zero bytes.
    EXPECT_EQ(stack->BlockSize(), 0);
    stack->Free();
}

TEST(TStack, PopHandsTheElementOverWithoutShrinking)
{
    auto* stack = Make<Probe<TStack>>();
    stack->Push(TextHandle("a"));
    stack->Push(TextHandle("b"));
    ArrayElement top = stack->Pop();
    EXPECT_EQ(TextOf(top), "b");
    EXPECT_EQ(stack->Count(), 1u);
    // After the pop the count is 1, but the block still has room for two elements.
    EXPECT_EQ(stack->BlockSize(), Size(2 * sizeof(ArrayElement)));
    stack->Push(TextHandle("c"));  // resizes to the new count
    // The count is back to 2, so the block's size matches it again.
    EXPECT_EQ(stack->BlockSize(), Size(2 * sizeof(ArrayElement)));
    EXPECT_EQ(Texts(*stack), (std::vector<std::string>{"a", "c"}));
    stack->Free();
    EXPECT_TRUE(IsLiveHandle(top));  // popped: the caller's, not freed with the stack
    DisposeHandle(ElementAs<Handle>(top));
}

TEST(TLongStack, RoundTripsSignedValuesLastInFirstOut)
{
    auto* stack = Make<TLongStack>();
    // The two extremes check that values survive as full 32-bit signed numbers.
    for (SInt32 v : {2, -1, 0x7FFFFFFF, SInt32(0x80000000)})
        stack->PushLong(v);
    UInt32 index = 0;
    // Index 1 for -1, the second value pushed, shows that indices count from the bottom of the
    // stack.
    EXPECT_TRUE(stack->Find(NumberElement(-1), index));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(stack->PopLong(), SInt32(0x80000000));
    EXPECT_EQ(stack->PopLong(), 0x7FFFFFFF);
    EXPECT_EQ(stack->PopLong(), -1);
    EXPECT_EQ(stack->PopLong(), 2);
    // The stack is empty by now, and PopLong then gives 0, the same value a pushed 0 would give.
    EXPECT_EQ(stack->PopLong(), 0);
    stack->Free();
}

TEST(TExtendedStack, PushesAndPopsDoubles)
{
    auto* stack = Make<TExtendedStack>();
    EXPECT_EQ(stack->PopExtended(), 0.0);
    stack->PushExtended(1.5);
    stack->PushExtended(-2.25);
    // Get(0) is the first value pushed; its handle is 8 bytes, the size of one double.
    EXPECT_EQ(GetHandleSize(ElementAs<Handle>(stack->Get(0))), 8);
    EXPECT_EQ(stack->PopExtended(), -2.25);
    EXPECT_EQ(stack->PopExtended(), 1.5);
    EXPECT_EQ(stack->PopExtended(), 0.0);
    stack->PushExtended(3.0);
    stack->Free();  // disposes the remaining handle
}

TEST(TBinaryTreeNodeStack, FreeLeavesTheNodesAlone)
{
    auto* stack = Make<TBinaryTreeNodeStack>();
    Handle node = NewHandle(24);
    stack->PushNode(node);
    // The same handle is pushed twice; the stack only refers to nodes and does not own them.
    stack->PushNode(node);
    EXPECT_EQ(stack->PopNode(), node);
    stack->Free();
    // The node outlives the stack's Free, so disposing of it stays with the caller.
    EXPECT_TRUE(IsLiveHandle(AsElement(node)));
    DisposeHandle(node);

    auto* empty = Make<TBinaryTreeNodeStack>();
    EXPECT_EQ(empty->PopNode(), nullptr);
    empty->Free();
}
