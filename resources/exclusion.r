# The file exclusion dialog of a backup set (window 129, its controls, the date tolerance menu
# and its texts), the Finder labels sub-dialog (dialog 130) and the names of the labels.

resource 'WIND' 129 {
    bounds 0 0 236 600
    proc 5
    visible false
    goaway false
    title "Exclude Files"
}

# OK, Cancel and Labels are moved to the bottom of the window when it opens.
resource 'CNTL' 137 { bounds 0 0 20 70 proc 0 title "OK" }
resource 'CNTL' 138 { bounds 0 0 20 80 proc 0 title "Cancel" }
resource 'CNTL' 145 { bounds 0 0 20 90 proc 0 title "Labels…" }

# Beside the type list, inside the "File types" group.
resource 'CNTL' 139 { bounds 22 140 42 230 proc 0 title "Add…" }
resource 'CNTL' 140 { bounds 46 140 66 230 proc 0 title "Remove" }
resource 'CNTL' 141 { bounds 70 140 88 246 proc 1 title "Applications" }
resource 'CNTL' 144 { bounds 89 140 107 246 proc 1 title "Backup sets" }

# Moved below the name fields when the window opens.
resource 'CNTL' 142 { bounds 0 0 18 108 proc 1 title "Hidden items" }
resource 'CNTL' 143 { bounds 0 0 18 108 proc 1 title "Aliases" }

# The date tolerance pop-up: menu 169, no title.
resource 'CNTL' 169 {
    bounds 0 0 20 120
    value 0
    min 169
    max 0
    proc 1008
    title ""
}

resource 'MENU' 169 {
    title "Tolerance"
    item "Exactly"
    item "1 second"
    item "1 minute"
    item "1 hour"
    item "1 day"
}

resource 'STR#' 133 {
    "Exclude names"                                   # 1 group of the two name fields
    "Beginning with:"                                 # 2 prefix caption
    "Ending with:"                                    # 3 suffix caption
    "Exclude file types"                              # 4 group of the type list
    "Modification dates"                              # 5 group of the tolerance
    "Count files as unchanged when dates differ by:"  # 6 text beside the tolerance menu
}

resource 'DLOG' 130 {
    bounds 0 0 258 320
    proc 5
    visible false
    goaway false
    items 130
    title "Exclude Labels"
    position alertPositionMainScreen
}

resource 'DITL' 130 {
    button   224 230 244 300 "OK"                               # 1
    button   224 140 244 210 "Cancel"                           # 2
    text      12  20  30 300 "Exclude items with these labels:" disabled   # 3
    user     224 230 244 300 disabled                           # 4 default button outline
    checkbox  44  52  62 296 "No label"                         # 5 label 0
    checkbox  64  52  82 296 "Label 1"                          # 6
    checkbox  84  52 102 296 "Label 2"                          # 7
    checkbox 104  52 122 296 "Label 3"                          # 8
    checkbox 124  52 142 296 "Label 4"                          # 9
    checkbox 144  52 162 296 "Label 5"                          # 10
    checkbox 164  52 182 296 "Label 6"                          # 11
    checkbox 184  52 202 296 "Label 7"                          # 12
    user      47  30  59  42 disabled                           # 13 swatch of label 0
    user      67  30  79  42 disabled                           # 14
    user      87  30  99  42 disabled                           # 15
    user     107  30 119  42 disabled                           # 16
    user     127  30 139  42 disabled                           # 17
    user     147  30 159  42 disabled                           # 18
    user     167  30 179  42 disabled                           # 19
    user     187  30 199  42 disabled                           # 20
    user      36  16 210 304 disabled                           # 21 group box
}

# The names of the Finder labels 0 to 7, as the desktop's colour tags call them.
resource 'STR#' 2019 {
    "No label"
    "Gray"
    "Green"
    "Purple"
    "Blue"
    "Yellow"
    "Red"
    "Orange"
}
