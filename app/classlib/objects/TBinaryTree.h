// A binary tree of values. A node is a handle whose block holds the value and the handles of
// the left and right children (null when absent); the tree owns its nodes. The tree starts with
// a root node holding 0. Walking visits no payload: a subclass acts on the nodes by replacing
// WalkFrom and calling the base version to go on into the children.
#pragma once

#include "objects/TArray.h"

class TBinaryTreeNodeStack;

class TBinaryTree : public TObject {
public:
    // Frees the node stack and disposes every node, then the object.
    void Free() override;
    // Creates the node stack and the root node, which becomes the current node and is pushed
    // on the node stack.
    virtual void Init();

    // Attaches a new node holding value to parent (null: the root) as its left child when that
    // is empty, else as its right child when that is empty, and makes it the current node.
    // Returns the new node; null when parent already has two children or memory ran out.
    virtual Handle AddChild(Handle parent, ArrayElement value);
    // WalkFrom(the root).
    virtual void Walk();
    // Depth first from node: the left subtree, then the right one; nothing for null.
    virtual void WalkFrom(Handle node);

    Handle Root() const { return fRoot; }
    Handle Current() const { return fCurrent; }
    TBinaryTreeNodeStack* NodeStack() const { return fNodeStack; }
    static ArrayElement NodeValue(Handle node);
    static Handle LeftChild(Handle node);
    static Handle RightChild(Handle node);

protected:
    Handle fRoot = nullptr;
    Handle fCurrent = nullptr;
    TBinaryTreeNodeStack* fNodeStack = nullptr;
};
