// Helpers shared by the object and container tests.
#pragma once

#include "objects/TArray.h"
#include "platform/Errors.h"
#include "platform/Memory.h"

#include <string>
#include <vector>

namespace objectstest {

// Allocates and initialises an object the way every creator does.
template <class T>
T* Make()
{
    T* object = new T;
    if (object)
        object->Init();
    return object;
}

// A handle holding the characters of text, as an element.
inline ArrayElement TextHandle(const std::string& text)
{
    Handle h = NewHandle(Size(text.size()));
    BlockMoveData(text.data(), *h, Size(text.size()));
    return AsElement(h);
}

inline std::string TextOf(ArrayElement element)
{
    Handle h = ElementAs<Handle>(element);
    return std::string(*h, size_t(GetHandleSize(h)));
}

// True while h designates a live block.
inline bool IsLiveHandle(ArrayElement element)
{
    GetHandleSize(ElementAs<Handle>(element));
    return MemError() == noErr;
}

// Gives tests a look at the block behind any container.
template <class Base>
class Probe : public Base {
public:
    Size BlockSize() const { return GetHandleSize(this->fElements); }
    Handle Block() const { return this->fElements; }
};

inline std::vector<std::string> Texts(const TArray& array)
{
    std::vector<std::string> texts;
    for (UInt32 i = 0; i < array.Count(); ++i)
        texts.push_back(TextOf(array.Get(i)));
    return texts;
}

inline std::vector<ArrayElement> Elements(const TArray& array)
{
    std::vector<ArrayElement> elements;
    for (UInt32 i = 0; i < array.Count(); ++i)
        elements.push_back(array.Get(i));
    return elements;
}

} // namespace objectstest
