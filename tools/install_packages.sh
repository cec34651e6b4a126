#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, through sudo when not root.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: install the equivalents of tools/packages.txt yourself." >&2
  exit 0
fi

listed() { sed 's/#.*//' "$(dirname "$0")/packages.txt" | xargs -n 1; }
installed() { dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'; }

mapfile -t missing < <(comm -23 <(listed | sort -u) <(installed | sort -u))
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
