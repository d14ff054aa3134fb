// The modal loop: ModalDialog on the front dialog, with filter procedures and the test hook.
#include "platform/DialogTesting.h"

#include "toolbox/dialogs/DialogAccess.h"
#include "toolbox/windows/WindowRecord.h"

using namespace toolbox;

namespace {

testing::ModalDialogHook& Hook()
{
    static testing::ModalDialogHook hook;
    return hook;
}

// A click outside the dialog: refused with a beep, except for moving the dialog itself.
bool RefuseOutsideClick(DialogRecord& dialog, const EventRecord& event)
{
    WindowRef window = nullptr;
    const WindowPartCode part = FindWindow(event.where, &window);
    if (window == dialog.fWindow) {
        if (part == inDrag) {
            RgnHandle gray = GetGrayRgn();
            Rect limits{};
            GetRegionBounds(gray, &limits);
            DragWindow(window, event.where, &limits);
            return true;
        }
        return part != inContent;
    }
    SysBeep(1);
    return true;
}

} // namespace

namespace toolbox::testing {

void SetModalDialogHook(ModalDialogHook hook)
{
    Hook() = std::move(hook);
}

} // namespace toolbox::testing

void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit)
{
    DialogItemIndex scratch = 0;
    if (!itemHit)
        itemHit = &scratch;
    *itemHit = 0;
    DialogRecord* d = LiveDialog(GetDialogFromWindow(FrontNonFloatingWindow()));
    if (!d)
        return;
    ++d->fModalCalls;
    if (Hook()) {
        const DialogItemIndex answer = Hook()({d, d->fWindow, d->fResourceID, d->fIsAlert,
            d->fModalCalls});
        if (answer > 0) {
            *itemHit = answer;
            return;
        }
    }
    // Another window's update that nobody draws would come back at once every time: after one
    // is seen, updates are taken only for the dialog.
    bool skipOtherUpdates = false;
    while (LiveDialog(d)) {
        EventRecord event{};
        const EventMask mask = EventMask(skipOtherUpdates ? (everyEvent & ~updateMask) : everyEvent);
        if (skipOtherUpdates && CheckUpdate(&event)
            && reinterpret_cast<WindowRef>(event.message) != d->fWindow)
            event.what = nullEvent;
        if (event.what != updateEvt)
            WaitNextEvent(mask, &event, GetCaretTime(), nullptr);
        DialogItemIndex item = 0;
        if (modalFilter) {
            if (modalFilter(d, &event, &item)) {
                *itemHit = item;
                return;
            }
        } else if (StdFilterProc(d, &event, &item)) {
            *itemHit = item;
            return;
        }
        if (!LiveDialog(d))
            return;
        if (event.what == updateEvt && reinterpret_cast<WindowRef>(event.message) != d->fWindow) {
            skipOtherUpdates = true;
            continue;
        }
        if (event.what == mouseDown && RefuseOutsideClick(*d, event))
            continue;
        if (HandleDialogEvent(*d, event, &item)) {
            *itemHit = item;
            return;
        }
    }
}
