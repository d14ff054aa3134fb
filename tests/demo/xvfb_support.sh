# Shared by the X tests (sourced): checks the tools, starts Xvfb on a free display, starts
# programs with their report in a file, waits for report lines and cleans up at the end.
# Exits 77 (skipped) when Xvfb or xdotool is missing.
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
started=()
cleanup() {
  local pid
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null
  done
  # A program inside a nested loop (an open menu, a drag) may not end at once.
  for _ in $(seq 40); do
    jobs -pr | grep -q . || break
    sleep 0.05
  done
  for pid in $(jobs -pr); do
    kill -9 "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Prints every report and log, then fails the test.
fail() {
  echo "FAIL: $*"
  local f
  for f in "$work"/*.report "$work"/*.log; do
    [ -e "$f" ] || continue
    echo "--- ${f##*/}"
    cat "$f"
  done
  exit 1
}

# Starts Xvfb on a display it picks itself (so that tests running side by side never share
# one) and waits until it answers.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  started+=($!)
  local display=
  for _ in $(seq 200); do
    display=$(head -n 1 "$work/display")
    [ -n "$display" ] && break
    sleep 0.05
  done
  [ -n "$display" ] || fail "Xvfb did not start"
  export DISPLAY=":$display"
  xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
  export HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
}

# start NAME COMMAND...: runs the command in the background; its standard output (the report)
# goes to $work/NAME.report, its errors to $work/NAME.log.
start() {
  local name=$1
  shift
  "$@" >"$work/$name.report" 2>"$work/$name.log" &
  started+=($!)
  eval "mark_$name=0 pid_$name=$!"
}

# await_exit NAME: waits (at most 20 s) until NAME has ended; its exit status is left in $status.
await_exit() {
  local pid
  eval "pid=\$pid_$1"
  for _ in $(seq 400); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      return 0
    fi
    sleep 0.05
  done
  fail "$1 did not end"
}

# mark NAME: later awaits on NAME only look at report lines written from now on.
mark() {
  eval "mark_$1=$(wc -l <"$work/$1.report")"
}

# await NAME PATTERN: waits (at most 20 s) for a line of NAME's report since its mark that
# matches the extended regular expression; the line is left in $line.
await() {
  local name=$1 pattern=$2 from
  eval "from=\$mark_$name"
  for _ in $(seq 400); do
    if line=$(tail -n "+$((from + 1))" "$work/$name.report" | grep -E -m1 -e "$pattern"); then
      return 0
    fi
    sleep 0.05
  done
  fail "no line matching '$pattern' in the report of $name"
}

# lookup NAME PATTERN: the first line of NAME's whole report that matches, in $line.
lookup() {
  line=$(grep -E -m1 -e "$2" "$work/$1.report") || fail "no line matching '$2' in the report of $1"
}

# absent NAME PATTERN: fails when a line of NAME's report since its mark matches.
absent() {
  local name=$1 pattern=$2 from
  eval "from=\$mark_$name"
  if tail -n "+$((from + 1))" "$work/$name.report" | grep -E -q -e "$pattern"; then
    fail "unexpected line matching '$pattern' in the report of $name"
  fi
}

# await_windows COUNT NAMES: waits until COUNT windows whose titles match NAMES are mapped.
await_windows() {
  for _ in $(seq 400); do
    [ "$(xdotool search --onlyvisible --name "$2" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.05
  done
  fail "the windows '$2' did not appear"
}

# The numbers of the report line: "WORD H V ..." gives h and v.
place() {
  read -r _ h v _ <<<"$line"
}

click() {
  xdotool mousemove "$1" "$2" click 1
}

# Waits until the window under the mouse has the keyboard focus (after a click on it).
await_focus() {
  local under
  for _ in $(seq 400); do
    under=$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')
    [ -n "$under" ] && [ "$(xdotool getwindowfocus 2>/dev/null)" = "$under" ] && return 0
    sleep 0.05
  done
  fail "the window under the mouse did not get the keyboard focus"
}
