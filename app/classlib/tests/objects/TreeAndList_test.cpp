/*
 * Tests TBinaryTree and TLinkedList. The tree starts with a root node of value 0, which is also
 * the only entry on its node stack. AddChild with a null parent adds to the root; each call fills
 * the left child, then the right, then returns nullptr, and a successful call makes the new node
 * current. Walk visits nodes depth first through WalkFrom, which TRecordingTree overrides to note
 * each value. The list keeps values in node handles reached from Head through NextNode.
 */
#include "objects/TBinaryTree.h"
#include "objects/TBinaryTreeNodeStack.h"
#include "objects/TLinkedList.h"

#include "ObjectsTestSupport.h"

#include <gtest/gtest.h>

using namespace objectstest;

namespace {

// Records the values of the nodes a walk passes, in order.
class TRecordingTree : public TBinaryTree {
public:
    // The value is noted before calling the base, so the record comes out in pre-order; null nodes
    // are skipped.
    void WalkFrom(Handle node) override
    {
        if (node)
            fSeen.push_back(NodeValue(node));
        TBinaryTree::WalkFrom(node);
    }
    std::vector<ArrayElement> fSeen;
};

std::vector<ArrayElement> Values(const TLinkedList& list)
{
    std::vector<ArrayElement> values;
    for (Handle node = list.Head(); node; node = TLinkedList::NextNode(node))
        values.push_back(TLinkedList::NodeValue(node));
    return values;
}

} // namespace

TEST(TBinaryTree, StartsWithARootOnTheNodeStack)
{
    auto* tree = Make<TBinaryTree>();
    ASSERT_NE(tree->Root(), nullptr);
    EXPECT_EQ(tree->Current(), tree->Root());
    EXPECT_EQ(TBinaryTree::NodeValue(tree->Root()), 0u);
    EXPECT_EQ(tree->NodeStack()->Count(), 1u);
    EXPECT_EQ(ElementAs<Handle>(tree->NodeStack()->Get(0)), tree->Root());
    tree->Free();
}

TEST(TBinaryTree, AddChildFillsLeftThenRightThenRefuses)
{
    auto* tree = Make<TBinaryTree>();
    // A null parent adds to the root: the first child goes left and becomes current.
    Handle left = tree->AddChild(nullptr, 1);
    EXPECT_EQ(tree->Current(), left);
    Handle right = tree->AddChild(tree->Root(), 2);
    EXPECT_EQ(TBinaryTree::LeftChild(tree->Root()), left);
    EXPECT_EQ(TBinaryTree::RightChild(tree->Root()), right);
    // The root already has both children, so a third is refused and current stays at right.
    EXPECT_EQ(tree->AddChild(nullptr, 3), nullptr);
    EXPECT_EQ(tree->Current(), right);
    tree->Free();
}

TEST(TBinaryTree, WalkGoesDepthFirstLeftBeforeRight)
{
    auto* tree = Make<TRecordingTree>();
    Handle left = tree->AddChild(nullptr, 1);
    tree->AddChild(nullptr, 2);
    tree->AddChild(left, 3);
    tree->AddChild(left, 4);
    tree->Walk();
    // The root 0, then the left subtree 1 with its children 3 and 4, then 2: pre-order, left
    // before right.
    EXPECT_EQ(tree->fSeen, (std::vector<ArrayElement>{0, 1, 3, 4, 2}));
    tree->Free();
}

TEST(TLinkedList, AddInsertDeleteAndLast)
{
    auto* list = Make<TLinkedList>();
    EXPECT_EQ(list->Last(), nullptr);
    list->Add(1);
    list->Add(2);
    // Insert puts 0 at the front, while Add appends at the end.
    list->Insert(0);
    EXPECT_EQ(Values(*list), (std::vector<ArrayElement>{0, 1, 2}));
    EXPECT_EQ(TLinkedList::NodeValue(list->Last()), 2u);
    EXPECT_EQ(list->Count(), 3);
    list->Delete(1);
    // Delete works by value; an absent value changes nothing.
    list->Delete(9);  // absent
    EXPECT_EQ(Values(*list), (std::vector<ArrayElement>{0, 2}));
    list->Delete(0);
    list->Delete(2);
    EXPECT_EQ(list->Head(), nullptr);
    EXPECT_EQ(list->Count(), 0);
    // Added after the list was emptied, and left for Free to release.
    list->Add(5);
    list->Free();
}
