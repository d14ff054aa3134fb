#!/usr/bin/env bash
# Under Xvfb, files dragged with xdotool from another program (mldrag-source, a real drag
# through XDND) onto the demonstration's class-library window: one file is taken and reported
# with its path and file type, and the source is told it was taken; a file dropped outside the
# window (on the controls window) is refused and the source is told so; a folder and two files
# are refused by the drop target, which the source hears before it lets go.
set -u
demo=${1:?usage: xvfb_drop_test.sh MLTOOLBOX_DEMO MLDRAG_SOURCE MLFILEINFO}
source_program=${2:?usage: xvfb_drop_test.sh MLTOOLBOX_DEMO MLDRAG_SOURCE MLFILEINFO}
fileinfo=${3:?usage: xvfb_drop_test.sh MLTOOLBOX_DEMO MLDRAG_SOURCE MLFILEINFO}
source "$(dirname "$0")/xvfb_support.sh"

files="$work/files with spaces"
mkdir -p "$files/Folder"
echo "notes" >"$files/notes.txt"
echo "more" >"$files/more.txt"
"$fileinfo" --set type=TEXT creator=ttxt "$files/notes.txt" >/dev/null \
  || fail "mlfileinfo could not set the file type"

# press LABEL: presses the source's row and waits until its drag has started.
press() {
  lookup source "^Row [0-9]+ [0-9]+ $1\$"
  place
  mark source
  mark demo
  xdotool mousemove "$h" "$v" mousedown 1
  await source "^Drag $1\$"
}

# release LABEL [ACTION]: lets the button go, waits for the source's result and checks it.
# (A Qt source reports the action of the target's last answer while the drag moved: a target
# that is not highlighted answers "no", so the drop is never made there.)
release() {
  xdotool mouseup 1
  await source "^Result $1 [a-z]+\$"
  [ -z "${2:-}" ] || [ "$line" = "Result $1 $2" ] || fail "the drag of $1 ended with '$line', not '$2'"
}

start_xvfb
start demo "$demo" --report
await demo '^Ready '
read -r _ _ bx by _ _ _ <<<"$line"
lookup demo '^Drop '
place
dh=$h dv=$v
await_windows 3 'Controls|Schedule|Class library'
# The source stands to the right of the demonstration's windows.
start source "$source_program" 1040 460 220 "file=$files/notes.txt" "folder=$files/Folder" \
  "two=$files/notes.txt,$files/more.txt"
await source '^Ready$'

# Over the drop target the file is acceptable and highlighted; moved on to the controls
# window, which takes no drops, it is refused there.
press file
xdotool mousemove "$dh" "$dv"
await demo '^Drag acceptable$'
await demo '^Hilite on$'
await source '^Action copy$'
mark source
xdotool mousemove "$bx" "$by"
await source '^Action ignore$'
release file ignore
absent demo '^Drop'

press folder
xdotool mousemove "$dh" "$dv"
await demo '^Drag refused$'
release folder ignore
absent demo '^Drop'

press two
xdotool mousemove "$dh" "$dv"
await demo '^Drag refused$'
release two ignore
absent demo '^Drop'

press file
xdotool mousemove "$dh" "$dv"
await demo '^Hilite on$'
release file copy
await demo '^Dropped '
[ "$line" = "Dropped TEXT $files/notes.txt" ] || fail "the drop was reported as '$line'"
echo "PASS: the dragged file reached the drop target with its path and type; other drops were refused"
