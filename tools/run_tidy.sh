#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over every source of ours; fails on any finding. Each file is read
# on its own, without the precompiled header, so this also catches a file that does not include what it uses.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset tidy >/dev/null
# Nothing of this tree is built but the sample server's messages, which its sources include.
mkdir -p build/tidy/sample/server/generated
protoc -I sample --cpp_out=build/tidy/sample/server/generated sample/server/messages.proto
log=build/tidy/findings.log
if run-clang-tidy -p build/tidy -j "$(nproc)" -quiet "$@" "$PWD/(src|sample|tools|tests)/" >"$log" 2>&1; then
  echo "clang-tidy: no findings"
else
  grep -E -A 3 '(error|warning):' "$log" | sed 's/\x1b\[[0-9;]*m//g' | head -n 200
  echo "clang-tidy: findings, see $log" >&2
  exit 1
fi
