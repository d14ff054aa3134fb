# The application's preferences: the dialog that edits them, the menu of actions after automatic
# runs (shared with the schedule dialog), and the preferences file's name.

resource 'STR#' 2008 {
    " Preferences"             # appended to the application's name to name the file
}

resource 'MENU' 165 {
    title "After the run"
    item "Do nothing"
    item "Show the file manager"
    item "Quit Mirrorlane"
    separator
    item "Log out"
    item "Sleep"
    item "Shut down"
}

# The pop-up of dialog 128: menu 165, a title 150 pixels wide.
resource 'CNTL' 170 {
    bounds 0 0 20 380
    value 0
    min 165
    max 150
    visible true
    proc 1008
    title "After automatic runs:"
}

resource 'DLOG' 128 {
    bounds 0 0 356 440
    proc 5
    visible false
    goaway false
    items 128
    title "Mirrorlane Preferences"
    position alertPositionMainScreen
}

resource 'DITL' 128 {
    button   316 340 336 420 "OK"                                        # 1
    button   316 244 336 324 "Cancel"                                    # 2
    checkbox  36  32  54 408 "Beep when a backup ends"                   # 3
    control  206  32 226 412 170                                         # 4 after automatic runs
    checkbox  56  32  74 408 "Eject disks the backup had to mount"       # 5
    checkbox  76  32  94 408 "Move replaced files to the Trash"          # 6
    checkbox 140  32 158 408 "Keep an activity log"                      # 7
    checkbox 160  32 178 408 "Open a new backup set when Mirrorlane starts"   # 8
    checkbox  96  32 114 408 "Warn when swapping source and destination" # 9
    checkbox 250  32 268 408 "Check for a new version once a week"      # 10
    user      20  20 124 420 disabled                                    # 11 group: backups
    user     130  20 236 420 disabled                                    # 12 group: start-up
    user     242  20 280 420 disabled                                    # 13 group: updates
}
