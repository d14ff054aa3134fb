#!/usr/bin/env bash
# Under Xvfb with real X input (xdotool): typing reaches the class-library text field; command
# keys reach the menu bar's DoCommand and act on the field, and a disabled item's key does not;
# a click on a menu title in the window's menu bar and then on an item reaches DoCommand; a
# click on a list row selects it, and a menu item enabled by that selection acts on it; the
# Quit key ends the program.
set -u
demo=${1:?usage: xvfb_menu_test.sh MLTOOLBOX_DEMO}
source "$(dirname "$0")/xvfb_support.sh"

# choose TITLE ITEM: opens the menu by its title in the menu bar and clicks the item.
choose() {
  lookup demo "^Title [0-9]+ [0-9]+ $1\$"
  place
  mark demo
  click "$h" "$v"
  await demo "^Item [0-9]+ [0-9]+ $2\$"
  place
  click "$h" "$v"
}

start_xvfb
start demo "$demo" --report
await demo '^Ready '
await_windows 3 'Controls|Schedule|Class library'

lookup demo '^Notes '
place
click "$h" "$v"
await_focus
xdotool type --delay 20 'hello'
await demo '^Edit hello$'

# Select All, then Cut, which UpdateMenus enables only while text is selected.
mark demo
xdotool key ctrl+a
await demo '^command 130 6$'
xdotool key ctrl+x
await demo '^command 130 1$'
await demo '^Edit $'
# Nothing is selected any more: Cut's key is refused. The next command key shows that the
# refused one was handled and gave no command.
mark demo
xdotool key ctrl+x ctrl+k
await demo '^command 131 1$'
await demo '^Checked on$'
absent demo '^command 130'

mark demo
choose 'List' 'Add Row'
await demo '^command 129 1$'
await demo '^List rows 5$'

lookup demo '^Row [0-9]+ [0-9]+ 1$'
place
mark demo
click "$h" "$v"
await demo '^List select 1 Pictures$'
mark demo
choose 'List' 'Remove Row'
await demo '^command 129 2$'
await demo '^List rows 4$'

# The application menu's Quit key ends the program through its Quit Application handler.
xdotool key ctrl+q
await_exit demo
[ "$status" -eq 0 ] || fail "the program ended with status $status after Ctrl+Q"
echo "PASS: menu choices and command keys reached DoCommand; the list and the field took input; Ctrl+Q quit"
