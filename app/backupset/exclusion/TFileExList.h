// The exclusion dialog's list of excluded file types: four-character codes in alphabetical
// order, with a focus ring while it takes the keys, and the Remove button and the two type boxes
// kept in step with what it holds.
#pragma once

#include "lists/TAlphabetizedStringList.h"

class TFileExclusionDialog;

class TFileExList : public TAlphabetizedStringList {
public:
    // The list inside the dialog, filled from the set's excluded types.
    virtual void InitInDialog(const Rect& view, TFileExclusionDialog* dialog);
    void Init(const Rect& view, TWindow* window, Boolean hScroll, Boolean vScroll) override;
    void Activate() override;
    void Deactivate() override;
    void Draw() override;
    void SelectionChanged() override;
    // The list's keys; deleting "APPL" or "MrLf" turns its box off.
    void KeyDown(const EventRecord& event) override;
    // Adds the code (once), selects it and turns its box on for "APPL" and "MrLf".
    virtual void AddTypeToList(OSType code);
    virtual void RemoveTypeFromList(OSType code);
    // Fills the list from the set's excluded types.
    virtual void LoadTypesIntoList();
    // Replaces the set's excluded types with the list's entries, in list order.
    virtual void StoreListTypes();
    // The focus ring: the view grown by 4 pixels, and by the scroll bar's width on the right.
    Rect FocusRect() const;

    TFileExclusionDialog* fDialog = nullptr;
};

// A code as its four-character text, and back (a text that is not four bytes gives 0).
void TypeToText(OSType code, Str255 text);
OSType TextToType(ConstStr255Param text);
