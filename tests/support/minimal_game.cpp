/*
 * Builds the files of a small game as a map from path to text, from the constants here and one
 * script read from the sample. The scene and the init script complement each other: the scene
 * creates the root object with its components and children, and the script defines the Lua
 * globals. The map is made anew at each call, so a caller may change its copy freely.
 */
#include "support/minimal_game.h"

#include <fmt/format.h>

#include "support/project_paths.h"

namespace orbis {
namespace {

// Each value that begins with "#" repeats the name of an object in this scene, so renaming an
// object means changing both places. "#MusicA" appears twice, as the current music player and as
// the first in the list of them.
constexpr const char* kInitScene = R"({"objects": [{
  "name": "GameController",
  "components": [{"type": "GameController", "mMainCanvas": "#UIRoot"}, {"type": "ResourceManager"}],
  "children": [
    {"name": "UIRoot", "components": [{"type": "Canvas", "sortingOrder": 1}, {"type": "CanvasScaler"},
                                      {"type": "GraphicRaycaster"}]},
    {"name": "UIBillboard", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}, {"type": "GraphicRaycaster"}]},
    {"name": "UIEffect"},
    {"name": "UIDebug"},
    {
      "name": "Audio",
      "components": [{
        "type": "AudioController", "musicPlayer": "#MusicA", "_musicPlayers": ["#MusicA", "#MusicB"],
        "soundPlayerList": ["#Sound1", "#Sound2", "#Sound3"],
        "battleSoundPlayerList": ["#BattleSound1"], "voicePlayer": "#Voice"
      }],
      "children": [
        {"name": "MusicA", "components": [{"type": "AudioSource"}]},
        {"name": "MusicB", "components": [{"type": "AudioSource"}]},
        {"name": "Voice", "components": [{"type": "AudioSource"}]},
        {"name": "Sound1", "components": [{"type": "AudioSource"}]},
        {"name": "Sound2", "components": [{"type": "AudioSource"}]},
        {"name": "Sound3", "components": [{"type": "AudioSource"}]},
        {"name": "BattleSound1", "components": [{"type": "AudioSource"}]}
      ]
    },
    {"name": "TouchManager", "components": [{"type": "TouchManager"}]}
  ]
}]})";

// The loop gives `LogicMain` an empty function for each name in the text. `note` counts its
// arguments with `select("#", ...)`, so nil ones are kept: `note("a", nil, 2)` adds "a nil 2".
// "Test" is required last because it may use or replace everything defined above it.
constexpr const char* kInitScript = R"(
CoController = require("CoController")
LogicMain = { DaemonBundles = { "luascripts", "luascripts64" } }
for name in ("StartGame FirstEnterGame Update LateUpdate FixedUpdate OnPause OnResume OnApplicationQuit"):gmatch("%a+") do
  LogicMain[name] = function() end
end

root = GameController.instance
notes = {}
function note(...)
  local words = {}
  for index = 1, select("#", ...) do words[index] = tostring((select(index, ...))) end
  notes[#notes + 1] = table.concat(words, " ")
end

require("Test")
)";

}  // namespace

std::map<std::string, std::string> MinimalGame() {
  // "Test.lua" is present though empty, so that the `require` at the end of the init script finds
  // a module when a test brings none.
  return {
      {"Scenes/Init.json", kInitScene},
      {"Scenes/Loading.json", R"({"objects": []})"},
      {"Resources/TomlGameConfig.toml", "VersionCode = '1.0.0'\nIsEnableLog = true\nIsEnablePoco = false\n"},
      {"Resources/BuildSettings.toml", fmt::format("SaveFileKey = '{}'\n", kTestSaveFileKey)},
      {"Bundles/localization/dirtywords.txt", "scoundrel\n"},
      {"LuaScripts/GameEngineInit.lua", kInitScript},
      {"LuaScripts/CoController.lua", ReadFile(SampleFolder() / "Assets/LuaScripts/CoController.lua")},
      {"LuaScripts/Test.lua", ""},
  };
}

}  // namespace orbis
