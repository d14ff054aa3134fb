#!/usr/bin/env bash
# Counts the system calls of each phase of bench_engine_backup (its own process only, not cp or
# rsync), per file of the tree. Usage: syscalls.sh BENCH_BINARY WORKDIR [SMALL_FILES [LARGE_MB]]
# Two rounds are traced (the first run with nothing to do still checks the headers of the files
# the first copy wrote); the large files default to 1 MiB (their size does not change the count
# of catalog calls, only the copy's reads and writes).
set -euo pipefail
bench=$1
work=$2
small=${3:-5000}
large=${4:-1}
# The trace is written outside any folder the File Manager watches (its writes would be
# reported to the program being traced).
trace=$(mktemp -p /dev/shm)
trap 'rm -f "$trace"' EXIT
strace -f -qq -o "$trace" "$bench" "$work" "$small" "$large" 2 >/dev/null 2>&1 || true
files=$((small + 42))
awk -v files="$files" '
NR == 1 { main = $1 }
$1 != main { next }
/"\/\.mirrorlane-bench-phase\// {
  phase = $0; sub(/.*mirrorlane-bench-phase\//, "", phase); sub(/".*/, "", phase)
  if (!(phase in seen)) { seen[phase] = 1; order[++n] = phase }
  next
}
phase != "" {
  call = $2; sub(/\(.*/, "", call)
  if (call == "+++" || call == "---" || call == "<..." || call == "") next
  count[phase, call]++; total[phase]++
  if ($0 ~ /= -1 E/) failed[phase, call]++
  calls[call] = 1
}
END {
  for (i = 1; i <= n; i++) {
    p = order[i]
    printf "%s: %d calls, %.1f per file\n", p, total[p], total[p] / files
    for (c in calls) if (count[p, c] >= files / 10)
      printf "  %-18s %8d  %5.1f per file  (%d failed)\n", c, count[p, c], count[p, c] / files, failed[p, c]
  }
}' "$trace"
