// A singly linked list of values. Each node is a handle whose block begins with the handle of
// the next node (null at the end) followed by the node's value; the list owns its nodes.
#pragma once

#include "objects/TArray.h"

class TLinkedList : public TObject {
public:
    // Disposes every node, then the object.
    void Free() override;
    // An empty list.
    virtual void Init();

    // Appends a node holding value.
    virtual void Add(ArrayElement value);
    // Puts a node holding value at the front.
    virtual void Insert(ArrayElement value);
    // Unlinks and disposes the first node holding value; nothing when there is none.
    virtual void Delete(ArrayElement value);
    // The last node, or null for an empty list.
    virtual Handle Last() const;

    Handle Head() const { return fHead; }
    SInt16 Count() const { return fCount; }
    static Handle NextNode(Handle node);
    static ArrayElement NodeValue(Handle node);

protected:
    Handle fHead = nullptr;
    SInt16 fCount = 0;
};
