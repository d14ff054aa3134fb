/*
 * Keeps each tree node in its own handle holding a TreeNode, so a pointer from Node is good only
 * until memory moves again. Init makes the node stack and the root. AddChild hangs new nodes under
 * a parent, DisposeSubtree frees the children before their parent, and WalkFrom recurses left,
 * then right.
 */
#include "objects/TBinaryTree.h"

#include "objects/ReportResult.h"
#include "objects/TBinaryTreeNodeStack.h"
#include "platform/Memory.h"

namespace {

struct TreeNode {
    ArrayElement value;
    Handle left;
    Handle right;
};

TreeNode* Node(Handle node)
{
    return reinterpret_cast<TreeNode*>(*node);
}

Handle NewNode(ArrayElement value)
{
    Handle node = NewHandle(sizeof(TreeNode));
    CheckMemError();
    if (node)
        *Node(node) = TreeNode{value, nullptr, nullptr};
    return node;
}

void DisposeSubtree(Handle node)
{
    if (!node)
        return;
    // Children go first, since their handles are read from the parent's block, which is disposed
    // last.
    DisposeSubtree(Node(node)->left);
    DisposeSubtree(Node(node)->right);
    DisposeHandle(node);
    CheckMemError();
}

} // namespace

void TBinaryTree::Free()
{
    // The stack holds node handles without owning them, so it is freed first and the nodes are
    // disposed afterwards.
    if (fNodeStack)
        fNodeStack->Free();
    fNodeStack = nullptr;
    DisposeSubtree(fRoot);
    fRoot = fCurrent = nullptr;
    TObject::Free();
}

void TBinaryTree::Init()
{
    InitObject();
    fNodeStack = new TBinaryTreeNodeStack;
    CheckMemError();
    if (fNodeStack)
        fNodeStack->Init();
    fRoot = fCurrent = NewNode(0);
    // If the stack could not be made, the root is still created but is not pushed.
    if (fRoot && fNodeStack)
        fNodeStack->PushNode(fRoot);
}

Handle TBinaryTree::AddChild(Handle parent, ArrayElement value)
{
    if (!parent)
        parent = fRoot;
    if (!parent || (Node(parent)->left && Node(parent)->right))
        return nullptr;
    Handle child = NewNode(value);
    if (!child)
        return nullptr;
    // Node(parent) is read again after NewNode, because the allocation may have moved the parent's
    // block.
    if (!Node(parent)->left)
        Node(parent)->left = child;
    else
        Node(parent)->right = child;
    fCurrent = child;
    return child;
}

void TBinaryTree::Walk()
{
    WalkFrom(fRoot);
}

void TBinaryTree::WalkFrom(Handle node)
{
    if (!node)
        return;
    // Recursion goes as deep as the tree is high.
    WalkFrom(Node(node)->left);
    WalkFrom(Node(node)->right);
}

ArrayElement TBinaryTree::NodeValue(Handle node)
{
    return Node(node)->value;
}

Handle TBinaryTree::LeftChild(Handle node)
{
    return Node(node)->left;
}

Handle TBinaryTree::RightChild(Handle node)
{
    return Node(node)->right;
}
