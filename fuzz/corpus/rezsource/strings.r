# strings and lists
resource 'STR ' 4000 name "app" purgeable { "Mirrorlane" }
resource 'STR#' 128 { "one" "tw\xC3\xB6" "" }
resource 'Estr' -43 { "Not found.\r" }
