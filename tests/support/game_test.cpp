#include "support/game_test.h"

#include "engine/assets/scene_manager.h"
#include "support/minimal_game.h"

namespace orbis {

GameTest::GameTest() {
  for (const auto& file : MinimalGame()) WriteAsset(file.first, file.second);
}

void GameTest::Boot(std::string_view script) {
  WriteAsset("LuaScripts/Test.lua", script);
  Pack();
  SceneManager::LoadScene("Init");
  AwaitStart();
}

void GameTest::RestartGame() {
  root().LoadNewGame();
  AwaitStart();
}

std::vector<std::string> GameTest::TakeNotes() {
  return Lua<std::vector<std::string>>("local taken = notes; notes = {}; return taken");
}

void GameTest::AwaitStart() {
  StepUntil([this] { return !root().isStarting() || engine().exitCode(); });
}

void GameTest::SettleFreeing() {
  size_t objects = 0;
  for (int tries = 0; tries < 20 && objects != engine().objects().count(); ++tries) {
    objects = engine().objects().count();
    StepFor(0.5);
    Lua("collectgarbage('collect'); Game.ResourceController.CollectUnloadAsset(true)");
    Step(2);
  }
}

double GameTest::LuaKilobytes() {
  return Lua<double>(
      "jit.flush(); collectgarbage('collect'); collectgarbage('collect'); return collectgarbage('count')");
}

}  // namespace orbis
