/*
 * Implements a singly linked list in which every node is a handle holding the next node's handle
 * and a value, with fHead at the front and fCount kept in step. Add appends after walking to the
 * last node, and Insert prepends. Delete unlinks and disposes the first node holding a value, and
 * Free disposes every node.
 */
#include "objects/TLinkedList.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"

namespace {

struct ListNode {
    Handle next;
    ArrayElement value;
};

ListNode* Node(Handle node)
{
    return reinterpret_cast<ListNode*>(*node);
}

Handle NewNode(ArrayElement value, Handle next)
{
    Handle node = NewHandle(sizeof(ListNode));
    CheckMemError();
    if (node)
        *Node(node) = ListNode{next, value};
    return node;
}

} // namespace

void TLinkedList::Free()
{
    while (fHead) {
        // The next handle is read before the node's block is disposed.
        Handle next = NextNode(fHead);
        DisposeHandle(fHead);
        CheckMemError();
        fHead = next;
    }
    fCount = 0;
    TObject::Free();
}

void TLinkedList::Init()
{
    InitObject();
    fHead = nullptr;
    fCount = 0;
}

void TLinkedList::Add(ArrayElement value)
{
    Handle node = NewNode(value, nullptr);
    if (!node)
        return;
    // Last walks the whole list, so appending to n nodes takes n steps. When Last is null the list
    // is empty, and the new node becomes the head.
    if (Handle last = Last())
        Node(last)->next = node;
    else
        fHead = node;
    ++fCount;
}

void TLinkedList::Insert(ArrayElement value)
{
    Handle node = NewNode(value, fHead);
    if (!node)
        return;
    fHead = node;
    ++fCount;
}

void TLinkedList::Delete(ArrayElement value)
{
    Handle previous = nullptr;
    // previous trails node by one step, so that a match can be unlinked.
    for (Handle node = fHead; node; previous = node, node = NextNode(node)) {
        if (NodeValue(node) != value)
            continue;
        if (previous)
            Node(previous)->next = NextNode(node);
        else
            fHead = NextNode(node);
        DisposeHandle(node);
        CheckMemError();
        --fCount;
        return;
    }
}

Handle TLinkedList::Last() const
{
    Handle node = fHead;
    // Gives null for an empty list and the head for a single node.
    while (node && NextNode(node))
        node = NextNode(node);
    return node;
}

Handle TLinkedList::NextNode(Handle node)
{
    return Node(node)->next;
}

ArrayElement TLinkedList::NodeValue(Handle node)
{
    return Node(node)->value;
}
