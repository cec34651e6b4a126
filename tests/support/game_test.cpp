/*
 * Boots a small game inside the test's engine, then runs scripts in it, locates its controls on
 * the screen and lets its memory settle. The script has to be written before the packing, and the
 * packing done before the scene loads, so that the start finds it.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include "engine/assets/scene_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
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

Vector2 GameTest::ScreenPoint(std::string_view expression) {
  const auto component = Lua<Ref<Component>>(fmt::format("return {}", expression));
  const RectTransform& rect = *RectTransform::Of(&component->transform());
  const Vector3 point = rect.TransformPoint({rect.rect().center(), 0});
  // The control must lie under a canvas. Without an event camera, the canvas's world coordinates
  // are used as screen coordinates.
  const Camera* camera = Canvas::Above(&component->transform())->eventCamera();
  return camera ? camera->WorldToScreenPoint(point) : point;
}

std::vector<std::string> GameTest::TakeNotes() {
  return Lua<std::vector<std::string>>("local taken = notes; notes = {}; return taken");
}

void GameTest::AwaitStart() {
  // An exit code ends the wait too, for a game that quits during its start.
  StepUntil([this] { return !root().isStarting() || engine().exitCode(); });
}

// Ends when a whole round leaves the count as it was, or after 20 rounds. With counts of 900, then
// 850, then 850, two rounds run and the third check stops.
void GameTest::SettleFreeing() {
  size_t objects = 0;
  for (int tries = 0; tries < 20 && objects != engine().objects().count(); ++tries) {
    objects = engine().objects().count();
    StepFor(0.5);
    Lua("collectgarbage('collect'); Game.ResourceController.CollectUnloadAsset(true)");
    Step(2);
  }
}

// Lua frees an object with a finalizer only in the cycle after the one that finalized it, hence
// two collections.
double GameTest::LuaKilobytes() {
  return Lua<double>(
      "jit.flush(); collectgarbage('collect'); collectgarbage('collect'); return collectgarbage('count')");
}

}  // namespace orbis
