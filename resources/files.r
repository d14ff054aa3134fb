# The messages of document files, and the name of a new backup set. Items 1, 2, 6, 7, 9 and 10 are
# not used by the program; they stay empty so that the numbers of the others hold.

resource 'STR#' 2001 {
    ""
    ""
    "There is not enough room on the disk to save this backup set. Make room and save again."
    "The disk is locked, so the backup set cannot be saved there. Save it on another disk."
    "The backup set's file is locked. Unlock it in the file manager, or save it under another name."
    ""
    ""
    "Untitled Backup Set"
    ""
    ""
    "Choose a file of the type to exclude"
    "This backup set was made by a newer version of Mirrorlane and cannot be opened here."
}
