#include "engine/render/display.h"

#include <SDL.h>

#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

using DisplayTest = EngineTest;

TEST_F(DisplayTest, MinimisingPausesClosingQuitsAndTheRestIsPassedOn) {
  DrawRealPixels(16, 16);
  Display& display = Service<Display>();
  int keys = 0;
  display.onEvent = [&](const SDL_Event& event) { keys += event.type == SDL_KEYDOWN; };
  const auto send = [&](Uint32 type, Uint8 change = 0) {
    SDL_Event event{.window = {.type = type, .event = change}};
    SDL_PushEvent(&event);
    display.PollEvents();
  };
  send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(engine().paused());
  send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(engine().paused());
  send(SDL_KEYDOWN);
  EXPECT_EQ(keys, 1);
  EXPECT_FALSE(engine().exitCode());
  send(SDL_QUIT);
  EXPECT_EQ(engine().exitCode(), 0);
}

TEST_F(DisplayTest, AScriptBuildsASceneAndReadsItsPixelsBack) {
  DrawRealPixels(32, 32);
  const Color seen = Lua<Color>(R"(
    local camera = Engine.SceneObject("Eye"):AddComponent(Engine.Camera)
    camera.transform.position = Engine.Vector3(0, 0, -3)
    camera.targetTexture = Engine.RenderTexture(8, 8)
    local renderer = Engine.Graphics.CreatePrimitive("Cube"):GetComponent(Engine.MeshRenderer)
    renderer.material = Engine.Material(Engine.Shader.Find("Unlit"))
    renderer.material:SetColor("_Color", Engine.Color(0, 1, 0))
    camera:Render()
    return Engine.Graphics.ReadPixels(camera.targetTexture):GetPixel(4, 4))");
  EXPECT_THAT(seen, LooksLike(kGreen));
}

}  // namespace
}  // namespace orbis
