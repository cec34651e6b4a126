#!/usr/bin/env bash
# Runs every fuzzer for the given number of seconds, five times as long for the slow ones below, several at once. What
# they learn is kept for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."

# These take whole file formats and keep finding new paths for minutes after the others have settled.
export SLOW_TO_SETTLE=" bundle picture_formats rich_text "

fuzz() {
  local seconds=$1 program=$2 name
  name=$(basename "$program" _fuzzer)
  [[ $SLOW_TO_SETTLE != *" $name "* ]] || seconds=$((seconds * 5))
  local work=build/fuzz/runs/$name
  local corpora=("$work/corpus")
  [[ ! -d fuzz/seeds/$name ]] || corpora+=("fuzz/seeds/$name")
  mkdir -p "$work/corpus"
  if "$program" -max_total_time="$seconds" -timeout=20 -artifact_prefix="$work/" "${corpora[@]}" >"$work/log" 2>&1; then
    echo "$name: $(tail -n 1 "$work/log")"
  else
    tail -n 60 "$work/log"
    echo "$name: FAILED, see $work" >&2
    return 1
  fi
}
export -f fuzz

xargs -r -a build/fuzz/fuzz/programs.txt -n 1 -P "$(nproc)" bash -c 'fuzz "$@"' fuzz "${1:-60}"
