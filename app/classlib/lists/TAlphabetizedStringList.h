// A one-column string list kept in alphabetical order without duplicates, in which typing the
// first letters of an entry selects it.
#pragma once

#include "lists/TStringList.h"

class TAlphabetizedStringList : public TStringList {
public:
    void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll) override;
    // The list's keyboard moves, then the typed character selects by prefix.
    void KeyDown(const EventRecord& event) override;
    // Inserts the text before the first row that sorts after it (upper-cased, accents kept);
    // nothing when the list holds the text already (case ignored).
    void AppendString(ConstStr255Param text) override;
    // Letters typed within half a second of each other make one prefix; the first row that
    // begins with it (case and accents ignored) is selected.
    virtual void TypeSelect(UInt8 character);

    UInt32 fLastKeyTime = 0;
    Str255 fTypedPrefix = {0};
};

enum : UInt32 { kTypeSelectTicks = 30 };
