/*
 * Allocates objects from the Memory Manager, releases them through Free, and sets the validity
 * word that each Init chain ends with.
 */
#include "objects/TObject.h"

#include "objects/ReportResult.h"
#include "platform/Memory.h"

void* TObject::operator new(std::size_t size) noexcept
{
    return NewPtr(Size(size));
}

void TObject::operator delete(void* block) noexcept
{
    DisposePtr(static_cast<Ptr>(block));
}

void TObject::Free()
{
    // The memory result is checked only after the object's memory has been returned, so the object
    // must not be touched from here on.
    delete this;
    CheckMemError();
}

Boolean TObject::IsValid() const
{
    return fMagic == kValidMagic;
}

void TObject::InitObject()
{
    fMagic = kValidMagic;
}
