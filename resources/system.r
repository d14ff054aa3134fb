# The class library's information and message dialogs: each shows the dialog parameter ^0 that
# the caller set, with an OK button.

resource 'DLOG' 4184 { bounds 0 0 130 380 proc 5 items 4184 title "" position none }
resource 'DITL' 4184 {
    button 96 290 116 360 "OK"
    text 16 20 86 360 "^0" disabled
}

resource 'DLOG' 4009 {
    bounds 0 0 130 380 proc 5 items 4009 title "" position alertPositionMainScreen
}
resource 'DITL' 4009 {
    button 96 290 116 360 "OK"
    text 16 20 86 360 "^0" disabled
}

# Told when the desktop cannot open a web address.
resource 'STR#' 3187 { "The web address could not be opened." }
