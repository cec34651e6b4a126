#!/usr/bin/env bash
# Packs and plays the sample game against its server. Without a display it plays headless and keeps its last frame.
set -euo pipefail
cd "$(dirname "$0")/.."

sample/tools/make_world_map.py --if-stale
build/bin/orbis pack sample

# The port is that of ServerAddress in the sample's TomlGameConfig.toml. The server's first line says that it listens.
exec {announcement}< <(exec build/bin/sample_server sample 18400)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
if read -r line <&"$announcement"; then echo "$line"; else echo "The sample plays without a server of its own."; fi

if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  build/bin/orbis run sample "$@"
else
  build/bin/orbis run sample --headless --frames 300 --screenshot build/screenshots/sample.png "$@"
  echo "There is no display, so the sample played headless. Screenshots are in $PWD/build/screenshots."
fi
