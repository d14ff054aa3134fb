// The activity log in memory: what the application did, run after run, collected as text with
// carriage-return line ends and appended to the log file (TActivityFile) when a run ends, before
// a system action, at quit, and whenever the text grows past the size limit.
//
// Every entry except the run separator is written only while the keepActivityLog preference is
// on. Names and paths never break a line: control characters in them become spaces.
#pragma once

#include "text/TTextBufferUsingTempMem.h"

// String list 139: the log file's name and the fixed parts of the entries.
enum : SInt16 {
    kActivityLogTextsListId = 139,
    kActivityLogNameItem = 1,
    kRunSeparatorItem = 2,
    kHeaderBeforeDocumentItem = 3,
    kHeaderBeforeDateItem = 4,
    kHeaderBeforeTimeItem = 5,
    kCopyPassItem = 6,
    kPassToItem = 7,
    kClosingItem = 8,
    kDeletePassItem = 9,
    kCopyingItem = 10,
    kArchivedItem = 11,
    kCopyFailedItem = 12,
    kFolderLoopItem = 13,
    kMovedToTrashItem = 14,
    kDeletedItem = 15,
    kDeletePassItemStartItem = 16,
    kLogOutItem = 17,
    kSleepItem = 18,
    kShutDownItem = 19,
};

// The log is kept below this many bytes, in memory and on disk.
enum : UInt32 { kActivityLogLimit = 5120000 };

class TActivityLog : public TTextBufferUsingTempMem {
public:
    // Appends s with every byte of 31 or less (tab, carriage return, ...) replaced by a space.
    void AppendString(ConstStr255Param s) override;
    // Appends a carriage return; flushes the log when the text has grown past the limit.
    void AppendReturn() override;

    // Two empty lines, the separator, two line ends (written even with the log turned off).
    virtual void LogRunSeparator();
    // "<application> <version><139/3><document><139/4><date><139/5><time>".
    virtual void LogRunHeader();
    // The start of each pass, with the set's source and destination display paths.
    virtual void LogCopyToDestinationPass();
    virtual void LogCopyToSourcePass();
    virtual void LogDeletePass();
    // A new line "<139/10><path><139/8>" that stays open for what happens to the replaced file.
    virtual void LogCopyStart(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);
    virtual void LogCopyFailed();
    virtual void LogFolderLoop();
    // In the deletion pass a line of its own; after a copy the end of the copy's line.
    virtual void LogMovedToTrash(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);
    virtual void LogArchived(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);
    virtual void LogDeleted(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);
    // A line with the time, then the log is flushed: the system action may end the program.
    virtual void LogLogOut();
    virtual void LogSleep();
    virtual void LogShutDown();

    // Appends the text to the log file when the preference is on (trimming the file to the limit
    // before and after), then empties the text in every case: a failed write loses only what
    // this flush held.
    void Flush();

protected:
    // Item `item` of string list 139.
    void AppendItem(SInt16 item);
    // The heading of a pass: a blank line, the item and the folder it starts from (the source
    // or the destination), then with withDestination the word "to" and the other folder, then
    // the closing item.
    void AppendPassHeading(SInt16 item, Boolean fromSource, Boolean withDestination);
    // The path of the item as the run describes it (the name alone without a run).
    void AppendItemPath(SInt16 vRefNum, SInt32 dirID, ConstStr255Param name);
    // return, item, the time with seconds, return, then the flush.
    void LogSystemAction(SInt16 item);
};
