/*
 * Keeps a list of text service pointers, stored as long integers, and frees the ones still listed
 * when asked.
 */
#include "application/TTextServiceArray.h"

#include "text/TTextService.h"

void TTextServiceArray::AddService(TTextService* service)
{
    Add(AsElement(service));
}

TTextService* TTextServiceArray::GetService(UInt32 index) const
{
    return ElementAs<TTextService*>(Get(index));
}

void TTextServiceArray::FreeServices()
{
    // Each step takes the last entry off the list before freeing it, so the list never holds a
    // freed service. Entries whose service is no longer valid were freed by their own window and
    // are skipped.
    while (Count() > 0) {
        TTextService* service = GetService(Count() - 1);
        DeleteLast();
        if (service && service->IsValid())
            service->Free();
    }
}
