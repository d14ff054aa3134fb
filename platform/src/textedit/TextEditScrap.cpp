// TextEdit's private scrap (text and, for styled records, the style runs) and its exchange with
// the desktop's clipboard.
#include "platform/Errors.h"
#include "platform/Memory.h"
#include "platform/Scrap.h"
#include "platform/TextEdit.h"

#include "textedit/TextEditing.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace textedit;

namespace {

Handle& ScrapText()
{
    // The handle is created empty on first use and kept from then on; TEScrapHandle hands out this
    // same handle.
    static Handle text = NewHandle(0);
    return text;
}

// The runs of the last styled copy, relative to the copied text; empty after a plain copy or
// after TEFromScrap.
std::vector<StyleRun>& ScrapRuns()
{
    static std::vector<StyleRun> runs;
    return runs;
}

std::string_view ScrapBytes()
{
    Handle h = ScrapText();
    // A null handle or a null master pointer reads as empty.
    return h && *h ? std::string_view(*h, size_t(GetHandleSize(h))) : std::string_view();
}

void SetScrapBytes(std::string_view bytes)
{
    Handle h = ScrapText();
    SetHandleSize(h, Size(bytes.size()));
    // Bytes are copied only when the resize succeeded.
    if (MemError() == noErr && !bytes.empty())
        std::memcpy(*h, bytes.data(), bytes.size());
}

void Copy(TextRecord& record)
{
    const TERec& r = record.R();
    SetScrapBytes(record.Text().substr(size_t(r.selStart), size_t(r.selEnd - r.selStart)));
    ScrapRuns().clear();
    if (!record.IsStyled())
        return;
    // The first run starts at 0 with the style in force at selStart, followed by every run
    // boundary strictly inside the selection, shifted. For example, a selection [5, 12) with a run
    // starting at 8 gives runs at 0 and 3.
    ScrapRuns().push_back(StyleRun{0, record.StyleAt(r.selStart)});
    for (const StyleRun& run : record.Runs())
        if (run.fStart > r.selStart && run.fStart < r.selEnd)
            ScrapRuns().push_back(StyleRun{run.fStart - r.selStart, run.fStyle});
}

} // namespace

void TECopy(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    // An empty or reversed selection copies nothing and leaves the scrap as it was.
    if (record && record->R().selStart < record->R().selEnd)
        Copy(*record);
}

void TECut(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record || record->R().selStart == record->R().selEnd)
        return;
    Copy(*record);
    // Cut is a copy followed by deleting the selection.
    ReplaceSelection(*record, {}, nullptr);
    Refresh(*record);
}

void TEPaste(TEHandle hTE)
{
    TextRecord* record = TextRecord::Of(hTE);
    if (!record)
        return;
    const std::string bytes(ScrapBytes());
    const SInt32 at = std::min(record->R().selStart, record->R().selEnd);
    std::vector<StyleRun> before = record->Runs();
    ReplaceSelection(*record, bytes, nullptr);
    if (record->IsStyled() && !ScrapRuns().empty()) {
        // The pasted text keeps the styles it was copied with.
        const SInt32 end = record->R().selStart;
        std::vector<StyleRun> runs = record->Runs();
        // The style just after the pasted text is read before the runs change and is put back at
        // end, so the text that follows keeps its style.
        const TextStyle after = record->StyleAt(end);
        // Runs that started inside the pasted range give way to the scrap's runs shifted by at.
        // Scrap runs that would fall at or past end are dropped, for example when fewer bytes were
        // inserted than the scrap holds.
        std::erase_if(runs, [&](const StyleRun& run) { return run.fStart >= at && run.fStart < end; });
        for (const StyleRun& run : ScrapRuns())
            if (at + run.fStart < end)
                runs.push_back(StyleRun{at + run.fStart, run.fStyle});
        runs.push_back(StyleRun{end, after});
        // A stable sort keeps the pushed order among runs that have equal starts.
        std::stable_sort(runs.begin(), runs.end(),
            [](const StyleRun& a, const StyleRun& b) { return a.fStart < b.fStart; });
        record->SetRuns(std::move(runs));
    }
    Refresh(*record);
}

OSErr TEToScrap()
{
    ScrapRef scrap = nullptr;
    OSStatus err = GetCurrentScrap(&scrap);
    if (err != noErr)
        return OSErr(err);
    // Only the text flavor goes to the clipboard; the style runs stay private.
    const std::string_view bytes = ScrapBytes();
    return OSErr(PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone,
        Size(bytes.size()), bytes.data()));
}

OSErr TEFromScrap()
{
    ScrapRef scrap = nullptr;
    OSStatus err = GetCurrentScrap(&scrap);
    Size size = 0;
    if (err == noErr)
        err = GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size);
    if (err != noErr)
        return OSErr(err);
    std::string bytes(size_t(size), '\0');
    // size comes back as the number of bytes actually read, and the string is cut to that length.
    err = GetScrapFlavorData(scrap, kScrapFlavorTypeText, &size, bytes.data());
    if (err != noErr)
        return OSErr(err);
    bytes.resize(size_t(size));
    SetScrapBytes(bytes);
    // Clipboard text carries no runs, so a later paste into a styled record keeps that record's
    // own styles.
    ScrapRuns().clear();
    return noErr;
}

Handle TEScrapHandle()
{
    return ScrapText();
}

SInt32 TEGetScrapLength()
{
    return SInt32(ScrapBytes().size());
}

void TESetScrapLength(SInt32 length)
{
    // A negative length is ignored.
    if (length >= 0)
        SetHandleSize(ScrapText(), Size(length));
}
