#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <deque>

#include "engine/render/builtin_assets.h"
#include "engine/render/graphics.h"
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

// A display that never makes the program wait (an offscreen one, or a window that does not wait for the screen) takes
// frames as fast as they come and keeps what each one needs until it is drawn, so memory grows with every frame.
TEST_F(DisplayTest, AFrameWaitsForTheOneTwoBeforeItWhereNothingElseHoldsTheProgramBack) {
  DrawRealPixels(256, 256, true);
  AddCamera({0, 0, -3}, {});
  CreatePrimitive(PrimitiveType::Cube);
  // A fence of our own after each frame: all that was asked before the frame two back must be done by now.
  std::deque<GLsync> marks;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    EXPECT_LE(Graphics::Get().device().framesInFlight(), 2) << frame;
    marks.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    if (marks.size() < 4) continue;
    GLint status = GL_UNSIGNALED;
    glGetSynciv(marks.front(), GL_SYNC_STATUS, 1, nullptr, &status);
    EXPECT_EQ(status, GL_SIGNALED) << frame;
    glDeleteSync(marks.front());
    marks.pop_front();
  }
  for (const GLsync mark : marks) glDeleteSync(mark);
}

}  // namespace
}  // namespace orbis
