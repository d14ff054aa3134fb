#!/usr/bin/env bash
# Starts Xvfb on a free display, runs the demonstration with --report on the X platform, clicks
# its Start button and types into its dialog's name field with xdotool, and checks that the
# button's hit and the typed text were reported. Exits 77 (skipped) when Xvfb or xdotool is
# missing.
set -u
demo=${1:?usage: xvfb_input_test.sh MLTOOLBOX_DEMO}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number whose lock file and socket are free.
display=
for n in $(seq 90 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "FAIL: no free X display"; exit 1; }
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

export HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
"$demo" --report >"$work/report" 2>"$work/demo.log" &
demo_pid=$!

# Waits until the report has a line matching the pattern.
await() {
  for _ in $(seq 200); do
    grep -q "$1" "$work/report" && return 0
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "FAIL: no line matching '$1' in the report:"
  cat "$work/report"
  cat "$work/demo.log"
  exit 1
}

await '^Ready '
read -r _ _ bx by _ fx fy < <(grep '^Ready ' "$work/report")
# Give the windows time to be mapped before real input arrives.
for _ in $(seq 100); do
  [ "$(xdotool search --onlyvisible --name 'Controls|Schedule' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.05
done
sleep 0.5

xdotool mousemove "$bx" "$by" click 1
await '^Hit Start$'
xdotool mousemove "$fx" "$fy" click 1
sleep 0.3
xdotool type --delay 30 'hello'
await '^Text hello$'
echo "PASS: the click reached the Start button and the typed text reached the field"
exit 0
