# The backup engine's texts: the run's messages (list 128), its questions (dialogs 134, 135), the
# folder-not-found message (4009) and the explanations of its own result codes. The status and
# report lines of the passes (list 130) are in logs.r.

resource 'STR#' 128 {
    "The source folder could not be found."
    "The destination folder could not be found."
    "Mounting a volume..."
    "Please wait while the volume is mounted."
    "Unmounting volumes..."
}

resource 'DLOG' 134 {
    bounds 100 100 250 520
    proc 5
    visible true
    goaway false
    items 134
    title "Not Enough Space"
}

resource 'DITL' 134 {
    button 115 320 135 405 "Stop"
    button 115 210 135 305 "Copy Anyway"
    text 15 20 100 405 "The volume \"^0\" may not have room for this backup: it needs ^1 KB and has ^2 KB available, counting the files it replaces."
}

resource 'DLOG' 135 {
    bounds 100 100 230 520
    proc 5
    visible true
    goaway false
    items 135
    title "Stop in a Package?"
}

resource 'DITL' 135 {
    button 95 300 115 405 "Continue"
    button 95 190 115 285 "Stop Now"
    text 15 20 80 405 "The run is in the middle of copying a package. Stopping now leaves the package incomplete at its destination. Stop anyway?"
}

# The folder-not-found message is the class library's message dialog 4009 (system.r).

resource 'Estr' 1000 {
    "The file could not be created because its folder or volume is missing."
}

resource 'Estr' -5025 {
    "The new copy could not take the file's name because another item already has it."
}

resource 'Estr' -116 {
    "There was not enough memory to copy a part of the file."
}
