# Logs and reports: the activity log, the update report and its window, the error log and the
# error alert. Line ends inside these texts are never needed: the program ends lines itself.

# The update report's lines and the run's status texts (status line 2 of the set's window).
resource 'STR#' 130 {
    "Looking for files to copy…"                   # 1 the copy pass records
    "Looking for files…"                            # 2
    "Copying…"                                      # 3
    "Copying files…"                                # 4 the copy pass copies
    "Looking for files to copy back…"              # 5 the destination-to-source pass records
    "Copying files back…"                           # 6 the destination-to-source pass copies
    "Looking for obsolete files…"                   # 7 the deletion pass records
    "Deleting obsolete files"                       # 8 the deletion pass deletes; its report's title
    "Files to copy from the source to the destination"   # 9 title of the copy pass's report
    "From: "                                        # 10
    "To: "                                          # 11
    "Files to copy back from the destination to the source"   # 12
    "Delete: "                                      # 13 a file to delete, before its path
    ""                                              # 14 after the name of a file entry
    "    modified "                                 # 15 before the date of a file to delete
    "    source modified:      "                    # 16
    "    destination modified: "                    # 17
    "Replace: "                                     # 18 the destination exists and is older
    "Replace a newer file: "                        # 19 the destination is newer than the source
    "New: "                                         # 20 no destination yet
    "Warning: the destination's "                  # 21 before the path of a newer destination
    " is newer than the source's"                   # 22
    "    source "                                   # 23 the dates after a warning
    "    destination "                              # 24
    " modified "                                    # 25
    "Warning: "                                     # 26 a file changed on both sides
    " changed on both sides since the last run"     # 27
    "Last run: "                                    # 28
    "Never run before"                              # 29
    "Items examined: "                              # 30
    ""                                              # 31
    ""                                              # 32
    ""                                              # 33
    "Warning: a modification date lies in the future"   # 34
    "Warning: a folder has the name of the file to copy; the file is not copied"   # 35
    "Warning: a file has the name of a folder to create; the folder is not created" # 36
    ""                                              # 37
    "Finishing…"                                    # 38
    "Stopping…"                                     # 39
    "Copying folder attributes…"                    # 40
}

# Item 3: the name of a shown report's file (followed by the time).
resource 'STR#' 135 {
    ""
    ""
    "Mirrorlane Report"
}

# The report's temporary file and the report file are on different volumes.
resource 'DLOG' 136 {
    bounds 100 100 220 460
    proc 1
    visible false
    goaway false
    items 136
    title ""
    position alertPositionMainScreen
}

resource 'DITL' 136 {
    button 84 270 104 348 "OK"
    text 10 20 74 348 "The report could not be written: the temporary items folder and the report's temporary file are on different volumes."
}

# The run's error log: item 1 names its file; items 3 to 11 frame its lines.
resource 'STR#' 138 {
    "Error Log"                     # 1 file name (followed by the date and the time)
    ""                              # 2
    "Error "                        # 3 starts a line
    ": "                            # 4 follows the code
    " ("                            # 5 follows the explanation in lines about a file
    "deleting "                     # 6 precedes the path of a file being deleted
    ")"                             # 7 ends a line
    "copying "                      # 8 precedes the source path
    " to "                          # 9 between the source and destination paths
    ""                              # 10
    " — item: "                     # 11 precedes the item's name
}

# The activity log: item 1 names a new log file; items 2 to 19 are the fixed parts of entries.
resource 'STR#' 139 {
    "Mirrorlane Activity Log"       # 1
    "----------------------------------------"   # 2 run separator
    " ran backup set \""            # 3 after the application's name and version
    "\" on "                        # 4 before the date
    " at "                          # 5 before the time
    "Copying from \""               # 6 a copy pass
    "\" to \""                      # 7
    "\""                            # 8 closes a path
    "Deleting obsolete files from \""   # 9 the deletion pass
    "Copied \""                     # 10 a copied file
    "Archived \""                   # 11 a replaced file moved to the archive folder
    " - copy failed"                # 12
    " - folder loop: a folder inside itself was skipped"   # 13
    " - old file moved to the Trash" # 14
    "- old file deleted"            # 15 (after a space)
    "Obsolete \""                   # 16 an item of the deletion pass
    "Logging out at "               # 17
    "Going to sleep at "            # 18
    "Shutting down at "             # 19
}

# The error alert's texts.
resource 'STR#' 2000 {
    "An error occurred (code "      # 1 before the code, when no explanation exists
    ")."                            # 2 after it
    "Quit"                          # 3 the alert's second button outside a run
    "(code "                        # 4 before the code, after an explanation
    ")"                             # 5
}

# The error alert: ^0 the explanation or the generic text, ^1 the run's text about the item,
# ^2 the code, ^3 the context.
resource 'ALRT' 4008 {
    bounds 100 100 260 500
    items 4008
    stage 1 ok visible 1
    stage 2 ok visible 1
    stage 3 ok visible 1
    stage 4 ok visible 1
    position alertPositionMainScreen
}

resource 'DITL' 4008 {
    button 124 310 144 388 "Continue"
    button 124 210 144 298 "Stop"
    text 10 20 60 388 "^0"
    text 62 20 92 388 "^1"
    text 94 20 112 388 "^2 ^3"
}

# Explanations of the result codes the file system, the resource and memory managers give.
resource 'Estr' -33 { "The folder is full." }
resource 'Estr' -34 { "The disk is full." }
resource 'Estr' -35 { "The volume could not be found." }
resource 'Estr' -36 { "An input/output error occurred." }
resource 'Estr' -37 { "The name is not valid." }
resource 'Estr' -39 { "The end of the file was reached unexpectedly." }
resource 'Estr' -42 { "Too many files are open." }
resource 'Estr' -43 { "The file could not be found." }
resource 'Estr' -44 { "The disk is write-protected." }
resource 'Estr' -45 { "The file is locked." }
resource 'Estr' -46 { "The volume is locked." }
resource 'Estr' -47 { "The file is in use." }
resource 'Estr' -48 { "An item with that name already exists." }
resource 'Estr' -49 { "The file is already open for writing." }
resource 'Estr' -51 { "The file is not open." }
resource 'Estr' -54 { "The file could not be opened with the access requested." }
resource 'Estr' -61 { "Writing is not permitted." }
resource 'Estr' -108 { "There is not enough memory." }
resource 'Estr' -120 { "The folder could not be found." }
resource 'Estr' -192 { "A resource could not be found." }
resource 'Estr' -5000 { "Access was denied." }
