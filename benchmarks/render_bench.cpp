#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/null/null_device.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kRows = 50;
constexpr int kPairs = 8;
constexpr double kFrame = 1.0 / 60;
constexpr Vector2Int kWindowSize{540, 960};

/// 2,500 objects of eight kinds, mixed, all in view and all casting shadows.
void BuildField() {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.transform().SetPosition({0, 45, 0});
  camera.transform().SetEulerAngles({90, 0, 0});
  SceneObject::Create("Sun").AddComponent<Light>().castsShadows = true;
  const Ref<Material> materials[] = {Material::Create(Shader::Find("Lit")), Material::Create(Shader::Find("Lit"))};
  for (int i = 0; i < kRows * kRows; ++i) {
    SceneObject& object = CreatePrimitive(static_cast<PrimitiveType>(2 + i % kPairs / 2));
    object.GetComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 2]);
    object.transform().SetPosition(Vector3(i % kRows - kRows / 2, 0, i / kRows - kRows / 2) / 2.0f);
  }
}

bool EachPassDrawsAllInFewDraws() {
  const auto& device = static_cast<NullDevice&>(Graphics::Get().device());
  for (const std::string_view pass : {"MainLightShadowCaster", "OpaqueForward"}) {
    int draws = 0;
    size_t objects = 0;
    for (const NullDevice::RecordedDraw& draw : device.draws()) {
      if (draw.mark != pass) continue;
      ++draws;
      objects += draw.instances;
    }
    if (draws > kPairs || objects != kRows * kRows) return false;
  }
  return true;
}

void PrepareFrame(benchmark::State& state) {
  Engine engine;
  BuildField();
  for (int i = 0; i < 3; ++i) engine.Step(kFrame);
  if (!EachPassDrawsAllInFewDraws()) return state.SkipWithError("a pass took more than 8 draws, or missed objects");
  const NoAllocation check(state);
  for (auto _ : state) engine.Step(kFrame);
}

void StartEngine(benchmark::State& state) {
  for (auto _ : state) {
    Engine engine({.screen = {kWindowSize}});
    const Display display("Bench", true);
    Graphics::Get().SetDrawOnDemand(false);
    SceneObject::Create("Camera").AddComponent<Camera>();
    engine.Step(kFrame);
    glFinish();
  }
}

void StartBareSdl(benchmark::State& state) {
  for (auto _ : state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bench", 0, 0, kWindowSize.x, kWindowSize.y, SDL_WINDOW_OPENGL);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return state.SkipWithError(SDL_GetError());
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
}

const Benchmark kField({.name = "Preparing 2,500 objects, in 8 draws a pass", .ours = PrepareFrame});
const Benchmark kStart(
    {.name = "Start-up to the first frame", .ours = StartEngine, .baseline = StartBareSdl, .atMost = 1.3});

}  // namespace
}  // namespace orbis
