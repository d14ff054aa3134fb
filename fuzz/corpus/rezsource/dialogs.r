resource 'DLOG' 128 { bounds 40 40 200 400 proc 5 visible false items 128 title "Rules" position centerMainScreen }
resource 'DITL' 128 { button 1 2 3 4 "OK" text 5 6 7 8 "^0" disabled control 0 0 1 1 130 icon 0 0 32 32 202 user 0 0 1 1 }
resource 'ALRT' 4008 { bounds 0 0 120 300 stage 1 cancel visible 2 position 0x700A }
resource 'CNTL' 130 { bounds 1 2 3 4 value 1 max 1 proc 1 title "Run" }
resource 'WIND' 128 { bounds 40 40 200 400 goaway true title "Set" }
