/*
 * Covers two costs: preparing a frame of 2,500 objects on a device that records draws, and
 * starting a whole program up to its first frame. The frame benchmark checks the recorded draws of
 * each pass before it times anything, then counts allocations. The start-up pair spawns a child
 * process per iteration and waits for it to end.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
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

/// 2,500 objects of eight kinds, mixed, all in view and all casting shadows.
void BuildField() {
  Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.transform().SetPosition({0, 45, 0});
  camera.transform().SetEulerAngles({90, 0, 0});
  SceneObject::Create("Sun").AddComponent<Light>().castsShadows = true;
  const Ref<Material> materials[] = {Material::Create(Shader::Find("Lit")), Material::Create(Shader::Find("Lit"))};
  for (int i = 0; i < kRows * kRows; ++i) {
    // Two neighbours share a shape and differ in material, which makes eight kinds: for i = 5 the
    // shape is 2 + 5 / 2 = 4 and the material is number 1.
    SceneObject& object = CreatePrimitive(static_cast<PrimitiveType>(2 + i % kPairs / 2));
    object.GetComponent<MeshRenderer>()->SetSharedMaterial(materials[i % 2]);
    // A grid with half a unit between objects, from -12.5 to 12 on both axes.
    object.transform().SetPosition(Vector3(i % kRows - kRows / 2, 0, i / kRows - kRows / 2) / 2.0f);
  }
}

bool EachPassDrawsAllInFewDraws() {
  // The cast is unchecked and holds just while the engine runs on the null device.
  const auto& device = static_cast<NullDevice&>(Graphics::Get().device());
  for (const std::string_view pass : {"MainLightShadowCaster", "OpaqueForward"}) {
    int draws = 0;
    size_t objects = 0;
    for (const NullDevice::RecordedDraw& draw : device.draws()) {
      if (draw.mark != pass) continue;
      ++draws;
      objects += draw.instances;
    }
    // Instances are summed over the pass's draws, so eight draws must cover exactly 2,500 objects;
    // missing and repeated ones both fail.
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

/// Whole programs, so that loading their libraries counts too. Their windows need no display.
void RunProgram(benchmark::State& state, std::vector<const char*> command) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  // posix_spawn finds the end of the arguments by a null pointer.
  command.push_back(nullptr);
  for (auto _ : state) {
    pid_t child = 0;
    // This first holds the error code of the spawn and then the child's wait status. Both are 0 on
    // success, so the one test below covers a program that did not start, exited with an error or
    // was killed.
    int status = posix_spawn(&child, command[0], nullptr, nullptr, const_cast<char**>(command.data()), environ);
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0) return state.SkipWithError("the program failed");
  }
}

void StartOrbis(benchmark::State& state) {
  // Must outlive the call below, which gets a bare pointer into it.
  const std::string persistent = std::filesystem::temp_directory_path();
  RunProgram(state,
             {ORBIS_PROGRAM, "run", ORBIS_EMPTY_GAME, "--fast", "--frames", "1", "--persistent", persistent.c_str()});
}

void StartBareWindow(benchmark::State& state) { RunProgram(state, {ORBIS_BARE_WINDOW}); }

const Benchmark kField({.name = "Preparing 2,500 objects, in 8 draws a pass", .ours = PrepareFrame});
const Benchmark kStart({.name = "Start-up to the first frame",
                        .ours = StartOrbis,
                        .baseline = StartBareWindow,
                        .atMost = 1.3,
                        .realTime = true});

}  // namespace
}  // namespace orbis
