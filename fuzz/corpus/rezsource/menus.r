resource 'MENU' 129 { title "File" item "New" key "N" separator item "Quit" key "Q" disabled style 1 }
resource 'vers' 1 { version 0 1 0 stage beta prerelease 3 region 0 short "0.1.0" long "Mirrorlane 0.1.0" }
resource 'acur' 128 { frame 128 frame 129 }
resource 'shrt' 18 raw { int16 -2 int8 255 int32 'MrLk' hex "0a0B" pstring "x" cstring "y" string "z" rect 1 2 3 4 fill 2 align 4 }
