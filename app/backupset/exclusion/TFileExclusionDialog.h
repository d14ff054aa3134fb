// The file exclusion dialog of one backup set: the excluded file types in an alphabetical list
// with Add and Remove buttons and two check boxes for applications and backup sets, the name
// prefix and suffix fields, the invisible-items and aliases boxes, the labels sub-dialog and
// the date tolerance. OK stores everything into the set and marks it dirty; Cancel discards.
// Files dropped on the list add their types.
#pragma once

#include "windows/TManualDialog.h"

class TMirrorlaneFile;
class TCheckBox;
class TFileExOKButton;
class TFileExCancelButton;
class TFileExAddButton;
class TFileExRemoveButton;
class TFileExLabelsButton;
class TFileExIgnoreApplsCheck;
class TFileExIgnoreMLDocsCheck;
class TTriggerPopUpMenu;
class TFileExList;
class TFileExTextEdit;
class TFileExFirstCharacterTextEdit;
class TFileExLastCharacterTextEdit;
class TFileExclusionDragAndDrop;

enum : SInt16 {
    kFileExclusionWindowKind = 2,
    kFileExclusionDialogId = 129,
    kFileExLabelsDialogId = 130,
    kFileExStringsId = 133,
    kFileExOKButtonId = 137,
    kFileExCancelButtonId = 138,
    kFileExAddButtonId = 139,
    kFileExRemoveButtonId = 140,
    kFileExAppsCheckId = 141,
    kFileExInvisibleCheckId = 142,
    kFileExAliasesCheckId = 143,
    kFileExSetsCheckId = 144,
    kFileExLabelsButtonId = 145,
    kFileExToleranceMenuId = 169,
};

// Which part of the dialog takes the keys.
enum : SInt16 {
    kFocusTypeList = 1,
    kFocusPrefixField = 2,
    kFocusSuffixField = 3,
};

// Items of string list 133.
enum : SInt16 {
    kNameGroupTitle = 1,
    kPrefixCaption = 2,
    kSuffixCaption = 3,
    kTypesGroupTitle = 4,
    kDatesGroupTitle = 5,
    kToleranceText = 6,
};

class TFileExclusionDialog : public TManualDialog {
public:
    void Free() override;
    // Opens the dialog on the set's exclusion rules; the set must outlive the dialog.
    virtual void InitWithSet(TMirrorlaneFile* set);
    void Init(SInt16 resourceId) override;
    void Draw() override;
    void Activate() override;
    void Deactivate() override;
    Boolean HandleClick(Point local, const EventRecord& event) override;
    void HandleKey(const EventRecord& event, UInt16 character) override;
    void Idle() override;
    void AdjustCursor() override;
    virtual void DrawToleranceBox();
    // Asks for a file and adds its type to the list.
    virtual void AddTypeFromFile();
    // The Edit menu's commands, for the focused text field (nothing for the list).
    virtual void CutText();
    virtual void CopyText();
    virtual void PasteText();
    virtual void ClearText();

    // What the OK button does: everything into the set, marked dirty.
    void StoreSettings();
    // The focused text field, or null while the list has the focus.
    TFileExTextEdit* FocusedField();
    // Moves the focus, deactivating what had it and activating what gets it.
    void SetFocus(SInt16 focus);
    TMirrorlaneFile* fSet = nullptr;
    TFileExOKButton* fOKButton = nullptr;
    TFileExCancelButton* fCancelButton = nullptr;
    TFileExAddButton* fAddButton = nullptr;
    TFileExRemoveButton* fRemoveButton = nullptr;
    TFileExLabelsButton* fLabelsButton = nullptr;
    TFileExIgnoreApplsCheck* fAppsCheck = nullptr;
    TFileExIgnoreMLDocsCheck* fSetsCheck = nullptr;
    TTriggerPopUpMenu* fToleranceMenu = nullptr;
    TCheckBox* fInvisibleCheck = nullptr;
    TCheckBox* fAliasesCheck = nullptr;
    TFileExList* fTypeList = nullptr;
    TFileExFirstCharacterTextEdit* fPrefixField = nullptr;
    TFileExLastCharacterTextEdit* fSuffixField = nullptr;
    TFileExclusionDragAndDrop* fDropTarget = nullptr;
    SInt16 fFocus = kFocusTypeList;
    UInt32 fTolerance = 0;

private:
    void PlaceControls(const Rect& r);
    void MakeFields(const Rect& r);
    void ShowSettings();
    void ActivateItem(SInt16 focus, Boolean active);
    Boolean HandleShortcut(const EventRecord& event, UInt16 character);
};

// The application is the front process (one of its windows is active).
Boolean ApplicationInFront();
