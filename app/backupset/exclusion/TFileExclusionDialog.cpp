// TFileExclusionDialog: making the dialog from the set, drawing, activation and freeing.
#include "exclusion/TFileExclusionDialog.h"

#include "application/ApplicationGlobals.h"
#include "application/TEventLoop.h"
#include "controls/ControlLifetime.h"
#include "controls/TCheckBox.h"
#include "drawing/SystemValues.h"
#include "drawing/TextDrawing.h"
#include "drawing/ThemeFrames.h"
#include "exclusion/TFileExAddButton.h"
#include "exclusion/TFileExCancelButton.h"
#include "exclusion/TFileExFirstCharacterTextEdit.h"
#include "exclusion/TFileExIgnoreApplsCheck.h"
#include "exclusion/TFileExIgnoreMLDocsCheck.h"
#include "exclusion/TFileExLabelsButton.h"
#include "exclusion/TFileExLastCharacterTextEdit.h"
#include "exclusion/TFileExList.h"
#include "exclusion/TFileExOKButton.h"
#include "exclusion/TFileExRemoveButton.h"
#include "exclusion/TFileExclusionDragAndDrop.h"
#include "exclusion/TTriggerPopUpMenu.h"
#include "platform/QuickDraw.h"
#include "platform/QuickDrawText.h"
#include "platform/Resources.h"
#include "rules/ExclusionRules.h"
#include "settings/TMirrorlaneFile.h"
#include "text/TTextService.h"

namespace {

// The port bounds are the content area in local coordinates, and every layout here measures from
// them.
Rect ContentRect(WindowRef window)
{
    Rect r{};
    GetWindowPortBounds(window, &r);
    return r;
}

} // namespace

// Without an event loop this is false, so no focus ring is lit.
Boolean ApplicationInFront()
{
    return gEventLoop && gEventLoop->fInFront;
}

// fSet must be set before Init, because the list's load and ShowSettings both read it.
void TFileExclusionDialog::InitWithSet(TMirrorlaneFile* set)
{
    fSet = set;
    Init(kFileExclusionDialogId);
}

// The window kind is set early so FindFileExclusionDialog can find the dialog. Settings are shown
// only after every control and field exists, and Show comes last so the first drawing sees the
// whole dialog.
void TFileExclusionDialog::Init(SInt16 resourceId)
{
    TManualDialog::Init(resourceId);
    fWindowKind = kFileExclusionWindowKind;
    UseSystemFont();
    const Rect r = ContentRect(fWindowRef);
    PlaceControls(r);
    fFocus = kFocusTypeList;
    MakeFields(r);
    fDropTarget = new TFileExclusionDragAndDrop;
    fDropTarget->InitForDialog(this);
    ShowSettings();
    Show();
}

void TFileExclusionDialog::PlaceControls(const Rect& r)
{
    // The buttons sit 40 pixels above the bottom. In a content area 400 pixels wide, OK goes to x
    // 320, Cancel to 230 and Labels to 10.
    const SInt16 buttonTop = SInt16(r.bottom - 40);
    fOKButton = MakeControl<TFileExOKButton>(kFileExOKButtonId, this);
    fOKButton->MoveTo(SInt16(r.right - 80), buttonTop);
    fCancelButton = MakeControl<TFileExCancelButton>(kFileExCancelButtonId, this);
    fCancelButton->MoveTo(SInt16(r.right - 170), buttonTop);
    fLabelsButton = MakeControl<TFileExLabelsButton>(kFileExLabelsButtonId, this);
    fLabelsButton->MoveTo(SInt16(r.left + 10), buttonTop);
    // Labels starts inactive whenever IsAquaMenuLayout holds.
    fLabelsButton->SetActive(!IsAquaMenuLayout());

    fTypeList = new TFileExList;
    // The list's rect is top 25, left 25, bottom 100, right 110. It is filled inside InitInDialog,
    // so the two type boxes below can read its contents.
    fTypeList->InitInDialog(Rect{25, 25, 100, 110}, this);

    fAddButton = MakeControl<TFileExAddButton>(kFileExAddButtonId, this);
    fRemoveButton = MakeControl<TFileExRemoveButton>(kFileExRemoveButtonId, this);
    // Nothing is selected yet, so there is nothing to remove.
    fRemoveButton->SetActive(false);

    fAppsCheck = MakeControl<TFileExIgnoreApplsCheck>(kFileExAppsCheckId, this);
    fSetsCheck = MakeControl<TFileExIgnoreMLDocsCheck>(kFileExSetsCheckId, this);
    Str255 text;
    TypeToText(kApplicationFileType, text);
    // The boxes' values are set directly from the list, so their Click handlers never run and the
    // list is not changed.
    SetControlValue(fAppsCheck->fControlRef, fTypeList->ContainsText(text) ? 1 : 0);
    TypeToText(kBackupSetFileType, text);
    SetControlValue(fSetsCheck->fControlRef, fTypeList->ContainsText(text) ? 1 : 0);

    fInvisibleCheck = MakeControl<TCheckBox>(kFileExInvisibleCheckId, this);
    fInvisibleCheck->MoveTo(SInt16(r.right - 230), SInt16(r.top + 88));
    fAliasesCheck = MakeControl<TCheckBox>(kFileExAliasesCheckId, this);
    fAliasesCheck->MoveTo(SInt16(r.right - 120), SInt16(r.top + 88));

    fToleranceMenu = MakeControl<TTriggerPopUpMenu>(kFileExToleranceMenuId, this);
    fToleranceMenu->MoveTo(SInt16(r.right - 130), SInt16(r.top + 150));
}

void TFileExclusionDialog::MakeFields(const Rect& r)
{
    // The prefix field spans top 20 to bottom 36, from x 430 to 30 pixels short of the right edge.
    // The suffix field is the same rect moved 26 pixels down, from 46 to 62.
    Rect field{20, 430, 36, SInt16(r.right - 30)};
    fPrefixField = new TFileExFirstCharacterTextEdit;
    fPrefixField->InitInDialog(field, this);
    OffsetRect(&field, 0, 26);
    fSuffixField = new TFileExLastCharacterTextEdit;
    fSuffixField->InitInDialog(field, this);
}

// The set's values into the controls and fields. The controls' values are set directly, so
// that no control acts as if the user had changed it (the tolerance menu would round 120
// seconds down to one minute).
void TFileExclusionDialog::ShowSettings()
{
    if (!fSet)
        return;
    // fTolerance holds the working value, and only StoreSettings writes it back.
    fTolerance = fSet->dateTolerance;
    SetControlValue(fToleranceMenu->fControlRef, TTriggerPopUpMenu::ItemForTolerance(fTolerance));
    SetControlValue(fInvisibleCheck->fControlRef, fSet->ignoreInvisibleItems ? 1 : 0);
    // The aliases box is on only when aliases are never followed and ignoreAliases is set;
    // StoreSettings writes back ignoreAliases alone.
    const Boolean aliases = fSet->aliasHandling == kAliasesNeverFollowed && fSet->ignoreAliases;
    SetControlValue(fAliasesCheck->fControlRef, aliases ? 1 : 0);
    fPrefixField->SetString(fSet->excludedNamePrefix);
    fSuffixField->SetString(fSet->excludedNameSuffix);
}

void TFileExclusionDialog::StoreSettings()
{
    if (!fSet)
        return;
    // Without a set nothing is stored. A memory error inside StoreListTypes skips only the types,
    // and the rest is still stored; the set is marked dirty once, at the end.
    fTypeList->StoreListTypes();
    fSet->ignoreInvisibleItems = fInvisibleCheck->GetValue() == 1;
    fSet->ignoreAliases = fAliasesCheck->GetValue() == 1;
    fPrefixField->GetString(fSet->excludedNamePrefix);
    fSuffixField->GetString(fSet->excludedNameSuffix);
    fSet->dateTolerance = fTolerance;
    fSet->MarkDirty();
}

void TFileExclusionDialog::Free()
{
    // Every owned object is freed before the base class disposes the window. After Free returns,
    // callers must not touch the dialog.
    FreeControl(fOKButton);
    FreeControl(fCancelButton);
    FreeControl(fAddButton);
    FreeControl(fRemoveButton);
    FreeControl(fLabelsButton);
    FreeControl(fAppsCheck);
    FreeControl(fSetsCheck);
    FreeControl(fInvisibleCheck);
    FreeControl(fAliasesCheck);
    FreeControl(fTypeList);
    FreeControl(fPrefixField);
    FreeControl(fSuffixField);
    FreeControl(fDropTarget);
    FreeControl(fToleranceMenu);
    TManualDialog::Free();
}

void TFileExclusionDialog::Draw()
{
    // The group boxes go first: the controls inside them draw over their fill.
    SetPortWindowPort(fWindowRef);
    const Rect r = ContentRect(fWindowRef);
    Str255 title;
    // The names group, top 8 to bottom 70 from x 320, encloses the prefix and suffix fields (20 to
    // 62) and their captions at x 330.
    const Rect names{8, 320, 70, SInt16(r.right - 10)};
    GetIndString(title, kFileExStringsId, kNameGroupTitle);
    DrawLabelledGroupBox(&names, title);
    // The types group, top 8 to 115 and left 8 to 300, encloses the list at 25 to 110.
    const Rect types{8, 8, 115, 300};
    GetIndString(title, kFileExStringsId, kTypesGroupTitle);
    DrawLabelledGroupBox(&types, title);
    DrawToleranceBox();
    TManualDialog::Draw();
    // The list and fields are drawn after the base class, over whatever it painted.
    fTypeList->Draw();
    fPrefixField->Draw();
    fSuffixField->Draw();
}

void TFileExclusionDialog::DrawToleranceBox()
{
    SetPortWindowPort(fWindowRef);
    const Rect r = ContentRect(fWindowRef);
    Rect menu{};
    GetControlBounds(fToleranceMenu->fControlRef, &menu);
    // The text box is the menu's height, inset 28 pixels from the left and 31 from the right, and
    // moved 4 pixels down. A menu from 150 to 170 gives a box from 154 to 174. Its group, grown by
    // 20 at the sides and 15 vertically with 10 taken off the bottom, runs from 139 to 179.
    Rect box{menu.top, SInt16(r.left + 28), menu.bottom, SInt16(r.right - 31)};
    OffsetRect(&box, 0, 4);
    Str255 text;
    GetIndString(text, kFileExStringsId, kToleranceText);
    TextFace(bold);
    DrawTextInBox(text, &box, kJustifyLeft);
    TextFace(normal);
    Rect group = box;
    InsetRect(&group, -20, -15);
    group.bottom = SInt16(group.bottom - 10);
    GetIndString(text, kFileExStringsId, kDatesGroupTitle);
    DrawLabelledGroupBox(&group, text);
}

void TFileExclusionDialog::Activate()
{
    // The text service is activated on every call; everything after this runs only when the dialog
    // goes from inactive to active.
    if (fTextService)
        fTextService->ActivateService();
    if (fActive)
        return;
    fActive = true;
    SetPortWindowPort(fWindowRef);
    fOKButton->SetActive(true);
    fCancelButton->SetActive(true);
    fAddButton->SetActive(true);
    Cell cell{};
    // Remove becomes active only when a row is selected.
    fRemoveButton->SetActive(fTypeList->GetSelectedCell(&cell));
    fLabelsButton->SetActive(true);
    fAppsCheck->SetActive(true);
    fSetsCheck->SetActive(true);
    fInvisibleCheck->SetActive(true);
    fAliasesCheck->SetActive(true);
    fToleranceMenu->SetActive(true);
    fTypeList->Activate();
    // Only the focused field is activated; the other field stays deactivated.
    if (TFileExTextEdit* field = FocusedField())
        field->Activate();
}

void TFileExclusionDialog::Deactivate()
{
    if (!fActive)
        return;
    // Both fields are deactivated whatever the focus, which also selects all of their text.
    TManualDialog::Deactivate();
    fTypeList->Deactivate();
    fPrefixField->Deactivate();
    fSuffixField->Deactivate();
}

TFileExTextEdit* TFileExclusionDialog::FocusedField()
{
    if (fFocus == kFocusPrefixField)
        return fPrefixField;
    if (fFocus == kFocusSuffixField)
        return fSuffixField;
    return nullptr;
}

void TFileExclusionDialog::ActivateItem(SInt16 focus, Boolean active)
{
    // The list needs only a redraw, since its ring already follows fFocus.
    TFileExTextEdit* field = focus == kFocusPrefixField ? static_cast<TFileExTextEdit*>(fPrefixField)
        : focus == kFocusSuffixField                    ? static_cast<TFileExTextEdit*>(fSuffixField)
                                                        : nullptr;
    if (field)
        active ? field->Activate() : field->Deactivate();
    else
        fTypeList->Draw();
}

void TFileExclusionDialog::SetFocus(SInt16 focus)
{
    // Setting the focus it already has does nothing, so no item is activated twice.
    if (focus == fFocus)
        return;
    const SInt16 old = fFocus;
    // The new focus is recorded first, so that the item losing it draws without its ring.
    fFocus = focus;
    ActivateItem(old, false);
    ActivateItem(focus, true);
}
