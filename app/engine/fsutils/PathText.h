// The full path of a folder as a text for logs and reports.
#pragma once

#include "platform/FilesTypes.h"

// The volume's name and each folder down to `directory`, each followed by the separator ("/"
// with the Aqua menu layout, ":" otherwise), then `name` when one is given (null or empty: none).
// A text of 256 characters or more gives bdNamErr (-37) and an empty text.
OSErr FolderPathText(StringPtr text, ConstStr255Param name, SInt16 volume, SInt32 directory);
