// A fixed-capacity list of item specifications, each with the package depth at which it was
// recorded: the files and folders the first walk of a pass records. The records live in one
// block allocated at Init for listCapacity records; the list never grows, and a full list sets
// listsOverflowed instead.
#pragma once

#include "objects/TObject.h"
#include "platform/FilesTypes.h"

class TFSSpecDataArray : public TObject {
public:
    static constexpr Size kRecordSize = 72;

    void Free() override;
    Boolean IsValid() const override;
    // Allocates the block for listCapacity records; the memory result is reported.
    virtual void Init();
    virtual UInt32 Count() const;
    virtual void Add(const FSSpec& spec, UInt8 depth);
    // An index beyond the last record leaves the outputs untouched.
    virtual void Get(UInt32 index, FSSpec& spec, UInt8& depth) const;
    virtual void GetSpec(UInt32 index, FSSpec& spec) const;
    virtual void GetReference(UInt32 index, FSRef& ref) const;
    // Deletes the recorded items, first to last, while the run may go on.
    virtual void DeleteAll();
    // Deletes the recorded items, last to first, whatever the run's state; then empties the list.
    virtual void DeleteAllReverse();

private:
    void DeleteRecorded(UInt32 index);

    Handle fBlock = nullptr;
    UInt32 fCapacity = 0;
    UInt32 count = 0;
};
