// Every deletion of the engine and the moves it rests on: deleting a file or moving it to its
// volume's Trash, moving a file into another folder of its volume (setting aside an item of the
// same name first), and archiving a replaced file into a folder named by today's date.
#pragma once

#include "platform/FilesTypes.h"

// Deletes the file, or moves it to the Trash when the preference asks for it or the deletion
// fails (except when the file is busy).
OSErr DeleteOldFile(ConstStr255Param name, SInt16 volume, SInt32 directory);
OSErr MoveToTrash(ConstStr255Param name, SInt16 volume, SInt32 directory);
OSErr MoveFileToFolder(ConstStr255Param name, SInt16 volume, SInt32 fromDirectory, SInt32 toDirectory);
// Failures are reported.
void MoveFileToDateStampedFolder(ConstStr255Param name, SInt16 volume, SInt32 directory);
// Gives the item of that name the first free "name N"; the result is reported.
void RenameAside(ConstStr255Param name, SInt16 volume, SInt32 directory);
