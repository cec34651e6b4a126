#!/usr/bin/env bash
# Plays the sample headless against its server, takes it to one place at a time as the menu does, and prints the CPU
# time of its frames there: a line per run, and the median of each place.
#
#   tools/sample_frames.sh [PLACE...]   map, report (the server's battle report), duel (the timeline battle), sandtable
#
# RUNS runs (5) of FRAMES frames (1200) each, after the place has settled. With PERF=1 each run is also sampled by
# `perf record --call-graph dwarf` into build/sample_frames/PLACE.RUN.data, which holds only those frames.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
frames=${FRAMES:-1200}
places=("$@")
[[ ${#places[@]} -gt 0 ]] || places=(map report duel sandtable)
for place in "${places[@]}"; do
  [[ $place =~ ^(map|report|duel|sandtable)$ ]] || { echo "There is no place called $place." >&2; exit 2; }
done
work=build/sample_frames

sample/tools/make_world_map.py --if-stale
exec {announcement}< <(exec build/bin/sample_server sample 0)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
read -r line <&"$announcement"
url=$(grep -o 'http://[^ ]*[0-9]' <<<"$line")

rm -rf "$work" && mkdir -p "$work/game"
cp -r sample/Assets sample/Update "$work/game/"
sed -i "s|http://127.0.0.1:18400|$url|" "$work/game/Assets/Resources/"{BuildSettings,TomlGameConfig}.toml
sed -i 's|^  "Features.Battles",$|&\n  "Features.FrameProbe",|' "$work/game/Assets/LuaScripts/GameEngineInit.lua"
cat >"$work/game/Assets/LuaScripts/Features/FrameProbe.lua" <<'LUA'
-- Waits for the map, runs the menu's entry for FRAME_PROBE_PLACE, lets it settle, and measures FRAME_PROBE_FRAMES frames.
local Battle = require("Features.Battle")
local CoController = require("CoController")
local Hud = require("Features.Hud")
local Scenes = require("Scenes")
local UIController = require("UIController")
local WorldMap = require("Features.WorldMap")

local FrameProbe = {}

local ENTRIES = { report = "battle_title", duel = "hud_battle", sandtable = "hud_sandtable" }

-- Tells `perf record --control` to count from here, or to stop, and waits until it has.
local function Control(word)
  local control = os.getenv("FRAME_PROBE_CONTROL")
  if not control then return end
  local fifo = io.open(control, "w")
  fifo:write(word, "\n")
  fifo:close()
  local ack = io.open(os.getenv("FRAME_PROBE_ACK"))
  ack:read("*l")
  ack:close()
end

local function Measure()
  local place, frames = os.getenv("FRAME_PROBE_PLACE"), tonumber(os.getenv("FRAME_PROBE_FRAMES"))
  CoController.WaitUntil(function()
    return Scenes.current == Scenes.MAP and next(WorldMap.forts) ~= nil and UIController.Get("Hud") ~= nil
  end)
  CoController.WaitFrames(60)
  for _, entry in ipairs(Hud.entries) do
    if entry.title == ENTRIES[place] then CoController.Spawn(entry.action) end
  end
  CoController.WaitFrames(90)
  Control("enable")
  -- No other thread of the game's is busy meanwhile, so the process's time is the main thread's.
  local start, first = os.clock(), Engine.Time.frameCount
  CoController.WaitFrames(frames)
  local spent, counted = os.clock() - start, Engine.Time.frameCount - first
  Control("disable")
  -- The report plays on the map; a run whose report ended early counts some frames of the map alone.
  local where = tostring(Scenes.current) .. (place == "report" and (Battle.player and "+report" or "+nothing") or "")
  print(string.format("FRAMES %s %s %d %.3f", place, where, counted, spent / counted * 1e3))
  Engine.Application.Quit(0)
end

function FrameProbe.Start() CoController.Spawn(Measure) end

return FrameProbe
LUA
build/bin/orbis pack "$work/game" >/dev/null

for place in "${places[@]}"; do
  times=()
  for run in $(seq "$runs"); do
    rm -rf "$work/persistent"
    command=(build/bin/orbis run "$work/game" --headless --fast --frames 100000 --persistent "$work/persistent")
    if [[ -n "${PERF:-}" ]]; then
      rm -f "$work/control" "$work/ack" && mkfifo "$work/control" "$work/ack"
      export FRAME_PROBE_CONTROL=$work/control FRAME_PROBE_ACK=$work/ack
      command=(perf record --call-graph dwarf -o "$work/$place.$run.data" -D -1 --control "fifo:$work/control,$work/ack" -- "${command[@]}")
    fi
    result=$(FRAME_PROBE_PLACE=$place FRAME_PROBE_FRAMES=$frames "${command[@]}" 2>/dev/null | grep -a '^FRAMES ' || true)
    [[ -n "$result" ]] || { echo "$place: the game never got there" >&2; exit 1; }
    read -r _ _ scene counted milliseconds <<<"$result"
    echo "$place, run $run: $counted frames in $scene, $milliseconds ms of CPU a frame"
    times+=("$milliseconds")
  done
  echo "$place: median $(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p") ms a frame"
done
