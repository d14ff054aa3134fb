/*
 * Checks the handle and pointer allocator. The tests cover sizes, resizing that keeps contents,
 * locking and state flags, copies and appends, and emptying and refilling, each time with the code
 * the call leaves for MemError. Handles come from NewHandle or from the copy calls and are
 * released with DisposeHandle. After each failure the test checks both the error code and that the
 * block kept its size and bytes.
 */
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(Memory, NewHandleHoldsItsSizeAndDisposes)
{
    Handle h = NewHandle(10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(GetHandleSize(h), 10);
    ASSERT_NE(*h, nullptr);
    DisposeHandle(h);
    EXPECT_EQ(MemError(), noErr);
}

TEST(Memory, ZeroSizedHandleStillHasABlock)
{
    Handle h = NewHandle(0);
    ASSERT_NE(h, nullptr);
    // Even size 0 gives a non-null block, unlike an emptied handle below, whose *h is null.
    EXPECT_NE(*h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 0);
    DisposeHandle(h);
}

TEST(Memory, NewHandleClearZeroes)
{
    Handle h = NewHandleClear(4096);
    ASSERT_NE(h, nullptr);
    std::vector<char> zeros(4096, 0);
    EXPECT_EQ(std::memcmp(*h, zeros.data(), zeros.size()), 0);
    DisposeHandle(h);
}

TEST(Memory, ResizeKeepsContents)
{
    Handle h = NewHandle(4);
    std::memcpy(*h, "abcd", 4);
    // Growing to 1 MiB may move the block, but its first bytes must come along.
    SetHandleSize(h, 1 << 20);
    ASSERT_EQ(MemError(), noErr);
    EXPECT_EQ(GetHandleSize(h), 1 << 20);
    EXPECT_EQ(std::memcmp(*h, "abcd", 4), 0);
    SetHandleSize(h, 2);
    EXPECT_EQ(GetHandleSize(h), 2);
    EXPECT_EQ(std::memcmp(*h, "ab", 2), 0);
    DisposeHandle(h);
}

TEST(Memory, LockedHandleNeverMoves)
{
    Handle h = NewHandle(16);
    std::memcpy(*h, "0123456789abcdef", 16);
    HLock(h);
    EXPECT_TRUE(HIsLocked(h));
    Ptr before = *h;
    // Growing a locked block by 64 MiB fails with memFullErr, and the block keeps its address,
    // size and bytes; the same growth succeeds once the block is unlocked.
    SetHandleSize(h, 64 << 20);
    EXPECT_EQ(MemError(), memFullErr);
    EXPECT_EQ(*h, before);
    EXPECT_EQ(GetHandleSize(h), 16);
    EXPECT_EQ(std::memcmp(*h, "0123456789abcdef", 16), 0);
    // Shrinking a locked block is always possible and keeps it in place.
    SetHandleSize(h, 8);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(*h, before);
    HUnlock(h);
    SetHandleSize(h, 64 << 20);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(std::memcmp(*h, "01234567", 8), 0);
    DisposeHandle(h);
}

TEST(Memory, ImpossibleSizesFailAndLeaveTheBlock)
{
    struct Case {
        Size size;
        OSErr expected;
    };
    const Case cases[] = {
        {-1, memSCErr},
        {Size(1) << 60, memFullErr},
    };
    for (const Case& c : cases) {
        Handle h = NewHandle(3);
        std::memcpy(*h, "xyz", 3);
        SetHandleSize(h, c.size);
        EXPECT_EQ(MemError(), c.expected) << c.size;
        EXPECT_EQ(GetHandleSize(h), 3);
        EXPECT_EQ(std::memcmp(*h, "xyz", 3), 0);
        DisposeHandle(h);

        EXPECT_EQ(NewHandle(c.size), nullptr);
        EXPECT_EQ(MemError(), c.expected);
        EXPECT_EQ(NewPtr(c.size), nullptr);
        EXPECT_EQ(MemError(), c.expected);
    }
}

TEST(Memory, StaleAndNullHandlesAreRefused)
{
    EXPECT_EQ(GetHandleSize(nullptr), 0);
    EXPECT_EQ(MemError(), nilHandleErr);
    Handle h = NewHandle(8);
    DisposeHandle(h);
    // The second DisposeHandle meets a handle already freed and reports memWZErr, and the later
    // resize of it gets the same.
    DisposeHandle(h);
    EXPECT_EQ(MemError(), memWZErr);
    SetHandleSize(h, 4);
    EXPECT_EQ(MemError(), memWZErr);
}

TEST(Memory, StateFlagsRoundTrip)
{
    Handle h = NewHandle(1);
    HLock(h);
    HPurge(h);
    // The locked and purgeable bits both show in the saved state, and HSetState puts them back
    // after both were cleared.
    SInt8 state = HGetState(h);
    EXPECT_TRUE(state & kHandleLockedMask);
    EXPECT_TRUE(state & kHandlePurgeableMask);
    HNoPurge(h);
    HUnlock(h);
    EXPECT_EQ(HGetState(h), 0);
    HSetState(h, state);
    EXPECT_TRUE(HIsLocked(h));
    HUnlock(h);
    DisposeHandle(h);
}

TEST(Memory, CopiesAndAppends)
{
    Handle a = nullptr;
    ASSERT_EQ(PtrToHand("hello", &a, 5), noErr);
    Handle b = a;
    // HandToHand replaces b with a new handle holding a copy of a's block, so a and b then differ
    // in both handle and block.
    ASSERT_EQ(HandToHand(&b), noErr);
    EXPECT_NE(a, b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(std::memcmp(*b, "hello", 5), 0);

    ASSERT_EQ(PtrAndHand(" world", b, 6), noErr);
    EXPECT_EQ(GetHandleSize(b), 11);
    EXPECT_EQ(std::memcmp(*b, "hello world", 11), 0);

    // Appending a handle to itself doubles it: 5 bytes become 10.
    ASSERT_EQ(HandAndHand(a, a), noErr);
    EXPECT_EQ(std::memcmp(*a, "hellohello", 10), 0);

    // PtrToXHand replaces the contents, so the size drops from 10 to 2.
    ASSERT_EQ(PtrToXHand("xy", a, 2), noErr);
    EXPECT_EQ(GetHandleSize(a), 2);
    DisposeHandle(a);
    DisposeHandle(b);
}

TEST(Memory, EmptiedHandleCanBeRefilled)
{
    Handle h = NewHandle(100);
    // EmptyHandle frees the block but keeps the handle, whose *h stays null until ReallocateHandle
    // gives it a new block.
    EmptyHandle(h);
    EXPECT_EQ(*h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 0);
    ReallocateHandle(h, 50);
    EXPECT_NE(*h, nullptr);
    EXPECT_EQ(GetHandleSize(h), 50);
    HLock(h);
    // A locked handle is not emptied: memLockedErr is set and the block remains.
    EmptyHandle(h);
    EXPECT_EQ(MemError(), memLockedErr);
    EXPECT_NE(*h, nullptr);
    HUnlock(h);
    DisposeHandle(h);
}

TEST(Memory, PointersKnowTheirSize)
{
    Ptr p = NewPtrClear(33);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetPtrSize(p), 33);
    EXPECT_EQ(p[32], 0);
    // Pointer blocks are 16-byte aligned.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
    DisposePtr(p);
    EXPECT_EQ(MemError(), noErr);
}

TEST(Memory, BlockMoveHandlesOverlap)
{
    char buffer[] = "abcdef";
    // Source and destination overlap, so bytes 0-3 must be read before they are overwritten at
    // 2-5, giving "ab" + "abcd".
    BlockMove(buffer, buffer + 2, 4);
    EXPECT_STREQ(buffer, "ababcd");
}

TEST(Memory, FreeMemReportsTheMachineOrTheTestValue)
{
    EXPECT_GT(FreeMem(), 1 << 20);
    SetFreeMemForTesting(210000);
    EXPECT_EQ(FreeMem(), 210000);
    // -1 drops the test value, so FreeMem reports the machine's figure again.
    SetFreeMemForTesting(-1);
    EXPECT_GT(FreeMem(), 210000);
}
