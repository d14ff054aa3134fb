#!/usr/bin/env bash
# Starts the demonstration with --report on the X platform under Xvfb, clicks its Start button
# and types into its dialog's name field with xdotool, and checks that the button's hit and the
# typed text were reported.
set -u
demo=${1:?usage: xvfb_input_test.sh MLTOOLBOX_DEMO}
source "$(dirname "$0")/xvfb_support.sh"

start_xvfb
start demo "$demo" --report
await demo '^Ready '
read -r _ _ bx by _ fx fy <<<"$line"
await_windows 3 'Controls|Schedule|Class library'

click "$bx" "$by"
await demo '^Hit Start$'
click "$fx" "$fy"
xdotool type --delay 30 'hello'
await demo '^Text hello$'
echo "PASS: the click reached the Start button and the typed text reached the field"
