/*
 * Stores the tree's node handles as stack elements; Free disposes only the block, since the nodes
 * belong to the tree.
 */
#include "objects/TBinaryTreeNodeStack.h"

void TBinaryTreeNodeStack::Free()
{
    FreeBlockAndObject();
}

void TBinaryTreeNodeStack::PushNode(Handle node)
{
    Push(AsElement(node));
}

Handle TBinaryTreeNodeStack::PopNode()
{
    return ElementAs<Handle>(Pop());
}
