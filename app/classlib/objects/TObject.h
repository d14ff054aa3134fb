// The root of every class of the library and of the application.
//
// Objects are made in two phases. `new` only allocates the object (from the Memory Manager) and
// installs its class's operations; it returns null when there is no memory and never throws.
// The creator checks the memory result, then calls the class's virtual Init, which first runs
// its base class's Init; the chain ends in InitObject, which marks the object valid:
//
//     auto* list = new TArray;
//     CheckMemError();
//     if (list)
//         list->Init();
//
// An object is released only through its virtual Free, which releases what the object owns,
// runs the base class's Free and, at the end of the chain, returns the object's memory.
#pragma once

#include "platform/Types.h"

#include <cstddef>

class TObject {
public:
    static constexpr SInt16 kValidMagic = 0x1121;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    // Allocation from the Memory Manager; null (with MemError set) when there is no memory.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* block) noexcept;

    // Releases the object's memory and reports the Memory Manager's result. Subclasses release
    // what they own first and then call their base class's Free; the object is gone afterwards.
    virtual void Free();
    // True exactly while the object holds the validity word.
    virtual Boolean IsValid() const;

protected:
    // Objects die only through Free.
    virtual ~TObject() = default;

    // The end of every Init chain: stores the validity word.
    void InitObject();

    SInt16 fMagic = 0;
};
