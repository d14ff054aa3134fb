# The application shell's resources: its menus (the backup-set window's contextual menu 150 is
# in mainwindow.r), the dialogs of start-up and quitting, the copy
# options dialog, the about window, the Help menu's addresses and the explanations of the result
# codes a user can meet that other files do not explain yet.

# --- Menus ---------------------------------------------------------------------------------

resource 'MENU' 128 {
    title "Mirrorlane"
    item "About Mirrorlane"
    separator
    item "Check for a New Version…"
}

resource 'MENU' 129 {
    title "File"
    item "New" key "N"
    item "Open…" key "O"
    separator
    item "Close" key "W"
    item "Save" key "S"
    item "Save As…"
    separator
    item "Scheduled Sets…"
    separator
    item "Show Activity Log"
}

resource 'MENU' 130 {
    title "Edit"
    item "Undo" key "Z" disabled
    separator
    item "Cut" key "X"
    item "Copy" key "C"
    item "Paste" key "V"
    item "Clear"
}

resource 'MENU' 131 {
    title "Options"
    item "Aliases"
    separator
    item "Update Existing Files Only"
    item "Copy Comments"
    separator
    item "Schedule…" key "K"
    separator
    item "Copy Options…"
}

resource 'MENU' 200 {
    title "Aliases"
    item "Never Follow Aliases"
    separator
    item "Follow Aliases at the Top Level"
    item "Always Follow Aliases"
}

resource 'MENU' 132 {
    title "Window"
    item "Back Up All" key "B"
    separator
}

# --- String lists --------------------------------------------------------------------------

# Messages that scroll across the about window, after the first (empty) one.
resource 'STR#' 134 {
    "Keeps your folders in step"
    "Copies only what changed"
    "Mirrors, archives or copies both ways"
    "Runs on schedule while you work"
}

# The Help menu's addresses: the home page; the release notes, made of item 2, the version and
# item 3.
resource 'STR#' 136 {
    "https://mirrorlane.org/"
    "https://mirrorlane.org/releases/"
    ".html"
}

# Appended to the system's Help menu after a separator.
resource 'STR#' 137 {
    "Mirrorlane Home Page"
    "Release Notes for This Version"
}

resource 'STR#' 142 {
    "Mirrorlane"
    "Mirrorlane needs a desktop that shows the application menu. It will now quit."
}

# The maker's lines and link of the about window: link text, two lines, the link's address.
resource 'STR#' 3683 {
    "mirrorlane.org"
    "Free software for your backups"
    "© The Mirrorlane developers"
    "https://mirrorlane.org/"
}

# --- Dialogs -------------------------------------------------------------------------------

# The clock is more than a day behind the date the application was made.
resource 'DLOG' 133 { bounds 0 0 150 420 proc 5 items 133 title "" position alertPositionMainScreen }
resource 'DITL' 133 {
    button 116 330 136 400 "Quit"
    button 116 220 136 310 "Continue"
    text 16 20 100 400 "The computer's clock seems to be set to a date in the past. Backups compare dates, so a wrong clock can make Mirrorlane copy the wrong files. Quit and set the clock first?" disabled
}

resource 'DLOG' 137 { bounds 0 0 230 420 proc 5 items 137 title "Copy Options" position alertPositionMainScreen }
resource 'DITL' 137 {
    button 196 330 216 400 "OK"
    button 196 240 216 320 "Cancel"
    checkbox 30 30 48 390 "Don't warn when a destination file is newer"
    checkbox 56 30 74 390 "Don't warn when both files have changed"
    checkbox 82 30 100 390 "Don't warn about dates in the future"
    checkbox 108 50 126 390 "Copy older files over newer ones"
    user 14 16 180 404 disabled
}

# Asked when a quit request arrives during a run.
resource 'DLOG' 140 { bounds 0 0 130 400 proc 5 items 140 title "" position alertPositionMainScreen }
resource 'DITL' 140 {
    button 96 300 116 380 "Stop"
    button 96 200 116 290 "Continue"
    text 16 20 80 380 "A backup is running. Stop it and quit Mirrorlane?" disabled
}

# --- About window --------------------------------------------------------------------------

# An odd width: the strip's bottom line then passes its left limit and the marker appears.
resource 'WIND' 300 {
    bounds 0 0 420 421
    proc 5
    visible false
    goaway false
    title "About Mirrorlane"
    position centerMainScreen
}

resource 'CNTL' 300 {
    bounds 0 0 20 80
    proc 0
    title "OK"
}

resource 'PICT' 300 { png "about/banner.png" }
resource 'PICT' 301 { png "desktop/png/org.mirrorlane.Mirrorlane-128.png" }
resource 'icns' 201 {
    png "desktop/png/org.mirrorlane.Mirrorlane-16.png"
    png "desktop/png/org.mirrorlane.Mirrorlane-32.png"
}

# The pointing hand over the about window's link.
resource 'CURS' 3685 {
    hotspot 0 6
    row "......##........"
    row ".....#oo#......."
    row ".....#oo#......."
    row ".....#oo#......."
    row ".....#oo###....."
    row ".....#oo#oo###.."
    row ".....#oo#oo#oo##"
    row "..##.#oo#oo#oo#o"
    row ".#oo##oooooooo#o"
    row ".#ooo#oooooooooo"
    row "..#oooooooooooo#"
    row "...#ooooooooooo#"
    row "...#oooooooooo#."
    row "....#ooooooooo#."
    row ".....#oooooooo#."
    row ".....##########."
}

# --- Explanations of result codes ----------------------------------------------------------

resource 'Estr' -128 { "The operation was stopped." }
resource 'Estr' -1410 { "The name is too long." }
