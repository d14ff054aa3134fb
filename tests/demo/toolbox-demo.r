# The demonstration program's resources: its menus, its class-library window and the error
# alert the class library shows when a call fails.

resource 'MENU' 128 {
    title "\x14"
    item "About Toolbox Demo"
}

resource 'MENU' 129 {
    title "List"
    item "Add Row" key "R"
    item "Remove Row"
}

resource 'MENU' 130 {
    title "Edit"
    item "Cut" key "X"
    item "Copy" key "C"
    item "Paste" key "V"
    item "Clear"
    separator
    item "Select All" key "A"
}

resource 'MENU' 131 {
    title "Demo"
    item "Checked" key "K"
}

resource 'WIND' 128 {
    bounds 460 600 760 1000
    proc 0
    visible false
    goaway true
    title "Class library"
}

resource 'DLOG' 4008 {
    bounds 100 100 260 500
    proc 1
    visible false
    goaway false
    items 4008
    title ""
    position alertPositionMainScreen
}

resource 'DITL' 4008 {
    button 124 310 144 388 "Continue"
    button 124 210 144 298 "Stop"
    text 10 20 60 388 "^0"
    text 62 20 92 388 "^1"
    text 94 20 112 388 "^2 ^3"
}
