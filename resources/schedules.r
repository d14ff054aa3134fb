# The schedule dialog (window 132), the scheduled-documents dialog (window 133), the question
# asked when a scheduled document cannot be opened (dialog 139), their controls (153-168), the
# menu of after-run actions and the texts of both dialogs.

# Item 1: the message for a set that was never saved. Items 2-5: bold captions (days, time,
# after-run action, state). Item 6: put between two weekdays. Items 7-13: the after-run actions
# -1 to 5 as the scheduled-documents dialog describes them (item 10 stands for the separator).
resource 'STR#' 141 {
    "Please save this backup set before you schedule it."
    "Days:"
    "Time:"
    "Then:"
    "Status:"
    ", "
    "Nothing"
    "Show the file manager"
    "Quit Mirrorlane"
    "Nothing"
    "Log out"
    "Sleep"
    "Shut down"
}

# The after-run action of a schedule: item = action + 2.
resource 'MENU' 166 {
    title "After the run"
    item "Do nothing"
    item "Show the file manager"
    item "Quit Mirrorlane"
    separator
    item "Log out"
    item "Sleep"
    item "Shut down"
}

# --- The schedule dialog --------------------------------------------------------------------

# The bold captions are drawn 160 pixels left of the right edge at 23, 55 and 96.
resource 'WIND' 132 {
    bounds 0 0 230 340
    proc 4
    visible false
    goaway false
    title "Schedule"
}

resource 'CNTL' 153 { bounds 196 250 216 320 proc 0 title "OK" }
resource 'CNTL' 154 { bounds 196 166 216 236 proc 0 title "Cancel" }
resource 'CNTL' 155 { bounds  14 20  32 150 proc 1 title "Monday" }
resource 'CNTL' 156 { bounds  36 20  54 150 proc 1 title "Tuesday" }
resource 'CNTL' 157 { bounds  58 20  76 150 proc 1 title "Wednesday" }
resource 'CNTL' 158 { bounds  80 20  98 150 proc 1 title "Thursday" }
resource 'CNTL' 159 { bounds 102 20 120 150 proc 1 title "Friday" }
resource 'CNTL' 160 { bounds 124 20 142 150 proc 1 title "Saturday" }
resource 'CNTL' 161 { bounds 146 20 164 150 proc 1 title "Sunday" }
resource 'CNTL' 162 { bounds 122 192 140 318 proc 2 title "Active" }
resource 'CNTL' 163 { bounds 144 192 162 318 proc 2 title "Paused" }
# The time of day, hours and minutes.
resource 'CNTL' 164 { bounds 8 240 30 320 value 0 min 0 max 0 proc 240 title "" }
# A pop-up of menu 166 without a title.
resource 'CNTL' 165 { bounds 60 180 80 330 value 0 min 166 max 0 proc 1008 title "" }

# --- The scheduled-documents dialog ---------------------------------------------------------

# The list fills 10,10 to 160,160; captions and details are drawn to its right.
resource 'WIND' 133 {
    bounds 0 0 240 440
    proc 4
    visible false
    goaway false
    title "Scheduled Backup Sets"
}

resource 'CNTL' 166 { bounds 204 350 224 420 proc 0 title "OK" }
resource 'CNTL' 167 { bounds 204 10 224 90 proc 0 title "Open" }
resource 'CNTL' 168 { bounds 204 100 224 180 proc 0 title "Remove" }

# A scheduled document cannot be opened: remove its schedule? ^0 is the document's name.
resource 'DLOG' 139 { bounds 0 0 130 420 proc 5 items 139 title "" position alertPositionMainScreen }
resource 'DITL' 139 {
    button 96 320 116 400 "Remove"
    button 96 220 116 300 "Keep"
    text 16 20 80 400 "The backup set “^0” cannot be opened. Remove its schedule?" disabled
}
