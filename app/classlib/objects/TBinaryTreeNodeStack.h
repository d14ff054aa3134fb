// The node stack of a TBinaryTree: holds node handles that belong to the tree, so freeing the
// stack leaves them alone.
#pragma once

#include "objects/TStack.h"

class TBinaryTreeNodeStack : public TStack {
public:
    // Disposes the block of elements and the object, not the nodes.
    void Free() override;

    virtual void PushNode(Handle node);
    // null on an empty stack.
    virtual Handle PopNode();
};
