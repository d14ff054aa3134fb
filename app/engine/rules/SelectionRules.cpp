/*
 * Filters the walk's files and folders. FileShouldBeCopied checks the package bypass, the set's
 * alias, type, label and name exclusions, the invisibility rule, and then NameNeverCopied.
 * FolderShouldBeCopied refuses the destination root, then applies the package bypass, name, volume
 * settings folder, invisibility and label checks. NameNeverCopied matches a fixed list of whole
 * names and a list of substrings. ASCII names use a local case-folding comparison; other names go
 * through EqualString and FindString.
 */
#include "platform/Errors.h"
#include "rules/SelectionRules.h"

#include "errors/CheckError.h"
#include "errors/LastError.h"
#include "fsutils/FolderUtils.h"
#include "fsutils/ItemQueries.h"
#include "platform/Files.h"
#include "platform/StringComparison.h"
#include "rules/ExclusionRules.h"
#include "run/DebugLabel.h"
#include "run/RunSet.h"
#include "run/RunState.h"
#include "settings/TMirrorlaneFile.h"
#include "strings/PascalStrings.h"

#include <string_view>

namespace {

// Matched against the whole name.
constexpr std::string_view kNamesEqual[] = {".DS_Store", ".localized", "Mirrorlane Temp File",
    "Desktop", "Desktop DB", "Desktop DF", "AppleShare PDS", "VM Storage"};
// Matched anywhere in the name.
constexpr std::string_view kNamesContaining[] = {".FBC", "penFolderListDF"};

// Expects text of at most 255 characters and an out of Str255 size.
void ToPascal(std::string_view text, StringPtr out)
{
    out[0] = UInt8(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        out[i + 1] = UInt8(text[i]);
}

// A name starting with a dot counts as invisible; a zero-length name does not.
Boolean InvisibleByName(ConstStr255Param name)
{
    return name[0] > 0 && name[1] == '.';
}

// Any byte at or above 0x80 makes the name non-ASCII, which sends it to the general comparison.
Boolean IsAscii(ConstStr255Param name)
{
    for (int i = 1; i <= name[0]; ++i) {
        if (name[i] >= 0x80)
            return false;
    }
    return true;
}

// Folds only A to Z, so "DESKTOP" matches "desktop" but accented letters stay as they are.
char Lower(UInt8 c)
{
    return char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
}

// An ASCII name compared with the ASCII fixed names: without accents to ignore, the
// comparisons are ASCII case-insensitive ones (the general comparison costs far more, and
// almost every name is ASCII).
Boolean AsciiEqual(ConstStr255Param name, std::string_view text)
{
    // Lengths must match first, so "Desktop DB" never equals "Desktop".
    if (name[0] != text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (Lower(name[i + 1]) != Lower(UInt8(text[i])))
            return false;
    }
    return true;
}

Boolean AsciiContains(ConstStr255Param name, std::string_view text)
{
    // Tries each start where the text still fits: a 10-character name and 4-character text try
    // starts 0 to 6. A name shorter than the text tries none.
    for (size_t start = 0; start + text.size() <= name[0]; ++start) {
        size_t i = 0;
        while (i < text.size() && Lower(name[start + i + 1]) == Lower(UInt8(text[i])))
            ++i;
        if (i == text.size())
            return true;
    }
    return false;
}

} // namespace

Boolean NameNeverCopied(ConstStr255Param name)
{
    // Both branches check the same two lists; only the comparison differs.
    if (IsAscii(name)) {
        for (std::string_view text : kNamesEqual) {
            if (AsciiEqual(name, text))
                return true;
        }
        for (std::string_view text : kNamesContaining) {
            if (AsciiContains(name, text))
                return true;
        }
        return false;
    }
    Str255 fixed;
    for (std::string_view text : kNamesEqual) {
        ToPascal(text, fixed);
        // EqualString with both flags false ignores case and diacritics.
        if (EqualString(name, fixed, false, false))
            return true;
    }
    for (std::string_view text : kNamesContaining) {
        ToPascal(text, fixed);
        if (FindString(name, fixed) != 0)
            return true;
    }
    return false;
}

Boolean FileShouldBeCopied(ConstStr255Param name, SInt16 volume, SInt32 directory)
{
    DebugLabel("FileShouldBeCopied");
    // Inside a package every file is copied, before any exclusion applies.
    if (gRunState.insidePackage)
        return true;
    TMirrorlaneFile& set = RunSet();
    if (set.ignoreAliases && IsAliasFile(name, volume, directory))
        return false;
    FInfo info {};
    // If HGetFInfo fails, the type and label checks are skipped and info stays zeroed, so its
    // invisible flag reads as clear.
    gRunState.lastCopyError = HGetFInfo(volume, directory, name, &info);
    gLastError = gRunState.lastCopyError;
    CheckError(gRunState.lastCopyError);
    if (gRunState.lastCopyError == noErr) {
        if (FileTypeExcluded(set, info.fdType))
            return false;
        if (set.LabelExcluded(FinderLabel(info.fdFlags)))
            return false;
    }
    if (NameExcluded(set, name))
        return false;
    // The invisibility rule and the fixed names come after this return, so they only keep files
    // out of a copy.
    if (gRunState.deletePass)
        return true;
    if (set.ignoreInvisibleItems && (InvisibleByName(name) || (info.fdFlags & kFinderInvisibleFlag)))
        return false;
    return !NameNeverCopied(name);
}

Boolean FolderShouldBeCopied(const FSSpec& folder)
{
    DebugLabel("FolderShouldBeCopied");
    // A folder whose own id is the destination root is never entered, even inside a package.
    if (folder.vRefNum == gRunState.destVolume && folder.parID == gRunState.destRootDir)
        return false;
    if (gRunState.insidePackage)
        return true;
    TMirrorlaneFile& set = RunSet();
    if (NameExcluded(set, folder.name))
        return false;
    if (TheVolumeSettingsFolder(folder))
        return false;
    if (set.ignoreInvisibleItems && IsFolderInvisible(folder.vRefNum, folder.parID))
        return false;
    // The label is read through a copy that has the true parent id, since the test spec holds the
    // folder's own id in parID.
    FSSpec real = folder;
    real.parID = ParentDirID(folder.vRefNum, folder.parID);
    return !set.LabelExcluded(GetFolderLabel(real));
}
