#!/usr/bin/env bash
# Packs and plays the sample game. Without a display it plays headless and keeps its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."

build/bin/orbis pack sample

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  build/bin/orbis run sample "$@"
else
  build/bin/orbis run sample --headless --frames 300 --screenshot build/screenshots/sample.png "$@"
  echo "There is no display, so the sample played headless. Screenshots are in $PWD/build/screenshots."
fi
