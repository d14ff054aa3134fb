# The main window of a backup set: the window, its controls, the copy-mode menu, the texts of
# its boxes and choosers, the path and contextual menus, the swap warning and the mode icons.

resource 'WIND' 128 {
    bounds 0 0 250 560
    proc 0
    visible false
    goaway true
    title "Untitled"
}

# The copy-mode pop-up; its menu is 152, the title 0 pixels wide (no title).
resource 'CNTL' 128 {
    bounds 110 20 130 250
    value 1
    min 152
    max 0
    proc 1008
    title ""
}

resource 'CNTL' 129 {
    bounds 146 36 164 290
    proc 1
    title "Show the report before copying"
}

resource 'CNTL' 130 {
    bounds 168 36 186 290
    proc 1
    title "Run when the set is opened"
}

resource 'CNTL' 131 {
    bounds 0 0 20 68
    proc 0
    title "Start"
}

# The two choose buttons: 80 pixels wide, their right-most (source) or left-most (destination)
# 44 pixels inside the box they fill.
resource 'CNTL' 132 {
    bounds 0 0 32 80
    value 204              # the icon shown
    min 0
    max 200
    proc 322
    title ""
}

resource 'CNTL' 133 {
    bounds 0 0 32 80
    value 204              # the icon shown
    min 0
    max 200
    proc 322
    title ""
}

resource 'CNTL' 135 {
    bounds 0 0 20 76
    proc 0
    title "Stop"
}

resource 'CNTL' 136 {
    bounds 0 0 20 130
    proc 0
    title "Exclude Files…"
}

resource 'MENU' 152 {
    title "Copy mode"
    item "Copy new and changed files"
    item "Copy, and delete obsolete files"
    item "Copy, and archive replaced files"
    item "Synchronise both ways"
}

# The chooser's texts: the refusal of a system folder, then the two prompts.
resource 'STR#' 131 {
    "This folder belongs to the system and cannot be backed up."   # 1
    "Choose the folder to back up:"                                 # 2
    "Choose the folder to back up into:"                            # 3
}

# The window's texts.
resource 'STR#' 132 {
    "No folder chosen"      # 1 a box without a folder
    "Local disk"            # 2 line 3 of a box whose folder is on no server
    "Source"                # 3 the source box's title
    "Destination"           # 4 the destination box's title
    " MB/min"               # 5 after the transfer rate
}

# The contextual menu of the window; its items go to the menu bar's commands.
resource 'MENU' 150 {
    title "Backup set"
    item "Swap Source and Destination"
    item "Swap Source and Destination for This Run"
    separator
    item "Back Up All Open Sets"
    item "Close All"
    item "Save All"
}

# The pop-up that shows a box's full path, filled by the program.
resource 'MENU' 151 {
    title "Path"
}

resource 'DLOG' 138 {
    bounds 0 0 150 420
    proc 5
    visible true
    goaway false
    items 138
    title ""
    position alertPositionMainScreen
}

resource 'DITL' 138 {
    button   110 320 130 400 "OK"                                                       # 1
    text      16  70  60 400 "Source and destination have been swapped."                # 2
    text      64  70 100 400 "In this copy mode files missing from the new source are deleted from the new destination." # 3
    user     104  20 105 400 disabled                                                   # 4 separator
}

# The mode icons, one-way (202) and two-way (203): single PNG images, the form the icon
# drawing calls read (an icon family container is not drawn).
resource 'icns' 202 raw {
    file "mainwindow/mode-one-way-64.png"
}

resource 'icns' 203 raw {
    file "mainwindow/mode-two-way-64.png"
}

# The picture of the choose buttons and the box titles: the application's icon as one PNG.
resource 'icns' 204 raw {
    file "desktop/png/org.mirrorlane.Mirrorlane-32.png"
}
