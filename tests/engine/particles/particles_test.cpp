/*
 * Steps particle systems and trails through frames and checks how many particles live, where they
 * are and what is drawn. Emitters are spawned from JSON, so the tests also cover how the fields
 * are read. Counts and positions are read from the system itself, and the drawing tests compare
 * single pixels seen by a camera. Time advances only through Step and StepFor, which makes the
 * numbers repeatable.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/trail_renderer.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

class ParticlesTest : public EngineTest {
 protected:
  static ParticleSystem& Emitter(const std::string& fields) {
    // The fields are pasted into the component's JSON as they are, so they must be a list of
    // members without braces or a trailing comma.
    return *Spawn(R"({"components": [{"type": "ParticleSystem", )" + fields + "}]}").GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticlesTest, RatesBurstsAndLimitsDecideTheCount) {
  // A loop lasts one second. The bursts thus come at 0, 0.5, 1, 1.5 and 2 seconds: 3 + 100 + 3 +
  // 100 + 3 = 209. Prewarming adds one loop, 10 particles, to the 20. Without looping, the rate of
  // 4.5 yields 4 besides the burst of 3. An infinite rate is held by maxParticles.
  const std::pair<std::string, int> afterTwoSecondsAndABit[] = {
      {R"("rate": 10, "lifetime": [9, 9])", 20},
      {R"("rate": 10, "lifetime": [9, 9], "startDelay": 0.5)", 15},
      {R"("rate": 10, "lifetime": [9, 9], "prewarm": 1)", 30},
      {R"("rate": 10, "lifetime": [0.5, 0.5])", 5},
      {R"("bursts": [[0, 3], [0.5, 100]], "lifetime": [9, 9])", 209},
      {R"("bursts": [[0, 3]], "rate": 4.5, "lifetime": [9, 9], "loop": false)", 7},
      {R"("rate": "Infinity", "duration": 0, "bursts": [[0, 1]], "lifetime": [9, 9], "maxParticles": 50)", 50},
      {R"("rate": 10, "playOnAwake": false)", 0},
  };
  for (const auto& entry : afterTwoSecondsAndABit) {
    const ParticleSystem& system = Emitter(entry.first);
    // The extra 0.05 seconds keep the counts clear of moments at which rounding would decide
    // whether a particle is born.
    StepFor(2.05);
    EXPECT_EQ(system.particleCount(), entry.second) << entry.first;
  }
}

TEST_F(ParticlesTest, SimulatingTakesThePlaceOfTheFramesStep) {
  ParticleSystem& system = Emitter(R"("bursts": [[0, 1]], "loop": false, "angle": 0, "lifetime": [3, 3])");
  Step();
  engine().On(FramePhase::Animation).Subscribe(system, [&] {
    system.Simulate(0.1f, false, false);
    system.Play();
  });
  // Ten frames of 0.1 simulated seconds move the particle by 1 at either time scale. If the
  // frame's own step were added, the second round would come out larger.
  for (const float timeScale : {0.0f, 1.0f}) {
    Time().SetTimeScale(timeScale);
    const float before = system.particles()[0].position.z;
    Step(10);
    EXPECT_NEAR(system.particles()[0].position.z - before, 1, 1e-3);
  }
  // Forty frames make 4 seconds, beyond the lifetime of 3, so the system ends although Play is
  // still called in each frame.
  Step(20);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticlesTest, ScriptsStopAndPauseAFamilyAndReuseStartsAfresh) {
  SceneObject& effect = Spawn(R"({"components": [{"type": "ParticleSystem"}],
    "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem", "rate": 60}]}]})");
  const ParticleSystem& smoke = *effect.transform().Find("Smoke")->object().GetComponent<ParticleSystem>();
  lua().globals().Set("system", effect.GetComponent<ParticleSystem>());
  Step(30);
  const int count = smoke.particleCount();
  // The script speaks to the parent and the checks look at the child, so they show that the call
  // is passed down.
  Lua("system:Pause()");
  Step(90);
  EXPECT_EQ(smoke.particleCount(), count);
  Lua("system:Stop()");
  Step(90);
  EXPECT_FALSE(smoke.isPlaying());

  // Simulating fills the stopped system again, so that switching the object off and on has
  // something to clear.
  Lua("system:Simulate(0.5)");
  effect.SetActive(false);
  effect.SetActive(true);
  EXPECT_EQ(smoke.particleCount(), 0);
  EXPECT_TRUE(smoke.isPlaying());
}

TEST_F(ParticlesTest, ParticlesAreDrawnWhereTheirSpaceAndStretchPutThem) {
  DrawRealPixels(128, 128);
  const Camera& camera = AddCamera({0, 0, -10});
  const std::string one = R"("bursts": [[0, 1]], "speed": [0, 0], "angle": 0, "size": [2, 2], )";
  ParticleSystem& local = Emitter(one + R"("color": "#ff0000")");
  ParticleSystem& world = Emitter(one + R"("color": "#00ff00", "space": "World")");
  ParticleSystem& beam = Emitter(one + R"("color": "#0000ff")");
  beam.transform().SetPosition({-4, -3, 0});
  beam.transform().LookAt({0, -3, 0});
  auto& stretched = *beam.object().GetComponent<ParticleSystemRenderer>();
  stretched.renderMode = ParticleRenderMode::Stretch;
  stretched.lengthScale = 4;
  // The particles must be born before the emitters move. Then the local one goes along to (3, 3,
  // 0) while the one in world space stays at the origin.
  Step();
  local.transform().SetPosition({3, 3, 0});
  world.transform().SetPosition({3, 3, 0});
  Step();
  EXPECT_THAT(PixelAt(camera, {3, 3, 0}), LooksLike(kRed));
  EXPECT_THAT(PixelAt(camera, {0, 0, 0}), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(camera, {0, -3, 0}), LooksLike(kBlue));
  // Size 2 times a length scale of 4 makes the beam 8 long. It runs from x = -4 to 4, which covers
  // 0 but not 4.5.
  EXPECT_THAT(PixelAt(camera, {4.5, -3, 0}), LooksLike(kBlack));
}

TEST_F(ParticlesTest, ATrailFollowsItsObjectAndFades) {
  DrawRealPixels(128, 128);
  const Camera& camera = AddCamera({0, 0, -10});
  auto& trail = *Spawn(R"({"components": [{"type": "TrailRenderer", "time": 1, "width": 2, "colors": ["#ff0000"]}]})")
                     .GetComponent<TrailRenderer>();
  // The object goes from x = -4 to 40 * 0.2 - 4 = 4, so it has just passed 3.5 when the pixels are
  // read.
  for (int frame = 0; frame <= 40; ++frame) {
    trail.transform().SetPosition({frame * 0.2f - 4, 0, 0});
    Step();
  }
  EXPECT_THAT(PixelAt(camera, {3.5, 0, 0}), LooksLike(kRed));
  // A width of 2 reaches 1 to either side of the path, so 1.5 is outside.
  EXPECT_THAT(PixelAt(camera, {3.5, 1.5, 0}), LooksLike(kBlack));
  StepFor(1.1);
  EXPECT_THAT(PixelAt(camera, {3.5, 0, 0}), LooksLike(kBlack));
  EXPECT_LE(trail.positionCount(), 1);
}

}  // namespace
}  // namespace orbis
