#!/usr/bin/env bash
# Makes the README's pictures again: plays the sample headless against its own server, takes it to one place at a time
# as a player would get there, and saves the frame there into docs/images.
#
#   tools/readme_screenshots.sh [PICTURE...]   loading, map-by-day, mail-panel, battle-report, battle-editor
#
# Each picture is a fresh start of the game, with nothing saved and a server of its own, so that it shows what a
# newcomer sees. The pictures are the frames that `orbis run --headless --screenshot` keeps, untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

pictures=("$@")
[[ ${#pictures[@]} -gt 0 ]] || pictures=(loading map-by-day mail-panel battle-report battle-editor)
for picture in "${pictures[@]}"; do
  [[ $picture =~ ^(loading|map-by-day|mail-panel|battle-report|battle-editor)$ ]] ||
    { echo "There is no picture called $picture." >&2; exit 2; }
done
work=build/readme_screenshots

sample/tools/make_world_map.py --if-stale
rm -rf "$work" && mkdir -p "$work/game"
cp -r sample/Assets sample/Update "$work/game/"
# Started first, so that it watches the update too.
sed -i 's|^  "Features.Splash",$|  "Features.PictureProbe",\n&|' "$work/game/Assets/LuaScripts/GameEngineInit.lua"
cat >"$work/game/Assets/LuaScripts/Features/PictureProbe.lua" <<'LUA'
-- Takes the game to PICTURE_PLACE and ends it there, so that its last frame is the picture.
local CoController = require("CoController")
local Hud = require("Features.Hud")
local Scenes = require("Scenes")
local UIController = require("UIController")
local WorldMap = require("Features.WorldMap")

local PictureProbe = {}

local function OnTheMap()
  return Scenes.current == Scenes.MAP and next(WorldMap.forts) ~= nil and UIController.Get("Hud") ~= nil
end

local function Run(title)
  for _, entry in ipairs(Hud.entries) do
    if entry.title == title then CoController.Spawn(entry.action) end
  end
end

local PLACES = {
  -- The bar stands in the stretch of the installation, which it has drawn once.
  loading = function()
    CoController.WaitUntil(function()
      local loading = UIController.Get("Loading")
      return loading and loading.controls.StateTxt.text ~= "" and require("Features.ContentUpdate").state == "installing"
    end)
    CoController.WaitFrames(2)
  end,
  ["map-by-day"] = function()
    CoController.WaitUntil(OnTheMap)
    CoController.WaitSeconds(2)
  end,
  ["mail-panel"] = function()
    CoController.WaitUntil(OnTheMap)
    CoController.WaitSeconds(1)
    Run("mail_title")
    CoController.WaitSeconds(1)
  end,
  ["battle-report"] = function()
    CoController.WaitUntil(OnTheMap)
    CoController.WaitSeconds(1)
    Run("battle_title")
    CoController.WaitSeconds(tonumber(os.getenv("PICTURE_SECONDS") or "4.3"))
  end,
}

function PictureProbe.Start()
  CoController.Spawn(function()
    PLACES[os.getenv("PICTURE_PLACE")]()
    Engine.Application.Quit(0)
  end)
end

return PictureProbe
LUA

for picture in "${pictures[@]}"; do
  out=docs/images/$picture.png
  if [[ $picture == battle-editor ]]; then
    build/bin/orbis pack "$work/game" >/dev/null
    build/bin/orbis run "$work/game" --scene BattleEditor --size 1920x1080 --headless --fast --frames 120 \
      --persistent "$work/persistent" --screenshot "$out" >/dev/null
    echo "$out"
    continue
  fi
  rm -rf "$work/persistent"
  exec {announcement}< <(exec build/bin/sample_server sample 0)
  server=$!
  read -r line <&"$announcement"
  url=$(grep -o 'http://[^ ]*[0-9]' <<<"$line")
  sed -i "s|http://127.0.0.1:[0-9]*|$url|" "$work/game/Assets/Resources/"{BuildSettings,TomlGameConfig}.toml
  build/bin/orbis pack "$work/game" >/dev/null
  status=0
  PICTURE_PLACE=$picture build/bin/orbis run "$work/game" --headless --fast --frames 20000 \
    --persistent "$work/persistent" --screenshot "$out" >"$work/$picture.log" 2>&1 || status=$?
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  exec {announcement}<&-
  [[ $status -eq 0 ]] || { echo "The game failed on its way to $picture; see $work/$picture.log" >&2; exit 1; }
  echo "$out"
done
