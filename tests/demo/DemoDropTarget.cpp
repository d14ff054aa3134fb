/*
 * Subclasses the single-file drop target so that each decision of the base class is reported as a
 * line. Each override calls the base first and then reports what it decided, using fCanAccept,
 * fHilited and fDroppedSpec as the base left them. An accepted drop also records a line that the
 * window draws.
 */
#include "DemoDropTarget.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "windows/TWindow.h"

#include "DemoReport.h"

#include <string>

namespace {

std::string FourChars(OSType type)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((type >> shift) & 0xFF);
        text += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return text;
}

// The path of the item, or "" when it cannot be found.
std::string PathOf(const FSSpec& item)
{
    FSRef ref;
    // Any failure, whether making the FSRef or the path, yields an empty path instead of an error.
    if (FSpMakeFSRef(&item, &ref) != noErr)
        return {};
    UInt8 path[4096];
    if (FSRefMakePath(&ref, path, sizeof path) != noErr)
        return {};
    return reinterpret_cast<const char*>(path);
}

} // namespace

void DemoDropTarget::CheckDrag(DragRef drag)
{
    TDragAndDropSingleFile::CheckDrag(drag);
    demo::Report(fCanAccept ? "Drag acceptable" : "Drag refused");
}

void DemoDropTarget::TrackDrag(DragRef drag)
{
    const Boolean was = fHilited;
    TDragAndDropSingleFile::TrackDrag(drag);
    // Reports only when the highlight changes, not on each mouse move over the window.
    if (fHilited != was)
        demo::Report(fHilited ? "Hilite on" : "Hilite off");
}

Boolean DemoDropTarget::ReceiveDrop(DragRef drag)
{
    if (!TDragAndDropSingleFile::ReceiveDrop(drag)) {
        demo::Report("Drop refused");
        return false;
    }
    FInfo info{};
    const OSType type = FSpGetFInfo(&fDroppedSpec, &info) == noErr ? info.fdType : 0;
    const std::string path = PathOf(fDroppedSpec);
    demo::Report("Dropped " + FourChars(type) + " " + path);
    fLastDrop = "Dropped: " + path;
    // The window is invalidated so that its next update draws the new LastDrop line.
    if (fWindow)
        fWindow->InvalidateAll();
    return true;
}
