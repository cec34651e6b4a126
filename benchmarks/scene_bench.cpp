/*
 * Times whole frames over many components, and the making of object trees, each against a
 * baseline. Frame fills an engine with one component type and steps it, while PlainLoop does the
 * same additions without an engine. MakeTrees runs one loop around whichever maker it is given, so
 * that copying a tree and parsing its JSON differ only in that call. Both makers start from
 * FiftyObjects, which also registers Spinner and therefore has to run before the text is read.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/type_builder.h"
#include "engine/scene/document.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kComponents = 10'000;
constexpr double kFrame = 1.0 / 60;

class Spinner : public Component {
 public:
  // These names are the keys that the JSON in FiftyObjects uses. The angle is left out, as it is
  // running state and not part of a stored object.
  static void Describe(TypeBuilder<Spinner>& type) {
    type.Stored("speed", &Spinner::m_Speed).Stored("label", &Spinner::m_Label).Stored("leader", &Spinner::m_Leader);
  }

 private:
  // One addition, the same work as in PlainLoop, so that the difference is the cost of the
  // engine's frame.
  void Update() override { m_Angle += m_Speed; }

  float m_Angle = 0;
  float m_Speed = 1;
  std::string m_Label;
  Ref<Transform> m_Leader;
};

// Overrides no Update, so a frame should cost about the same with 10,000 of them as with one.
class Marker : public Component {};

template <class T, int Count>
void Frame(benchmark::State& state) {
  Engine engine;
  for (int index = 0; index < Count; ++index) SceneObject::Create().AddComponent<T>();
  // Lets first-frame work and its allocations settle before NoAllocation starts to watch.
  for (int frame = 0; frame < 5; ++frame) engine.Step(kFrame);
  const NoAllocation check(state);
  for (auto _ : state) engine.Step(kFrame);
}

void PlainLoop(benchmark::State& state) {
  struct Updatable {
    virtual ~Updatable() = default;
    virtual void Update() = 0;
  };
  struct Plain : Updatable {
    // Kept out of line so that the compiler cannot merge the body into the loop and remove the
    // call being measured.
    [[gnu::noinline]] void Update() override { angle += speed; }
    float angle = 0;
    float speed = 1;
  };
  std::vector<std::unique_ptr<Updatable>> items;
  for (int index = 0; index < kComponents; ++index) items.push_back(std::make_unique<Plain>());
  for (auto _ : state) {
    // Exposes the array to the optimizer barrier, so that the items cannot be treated as known
    // only to this function.
    benchmark::DoNotOptimize(items.data());
    for (const auto& item : items) item->Update();
  }
}

std::string FiftyObjects() {
  TypeRegistry::global().Add<Spinner, Component>("Spinner");
  Json root{{"name", "Root"}};
  // Runs from 1 to 49, which with the root makes 50 objects.
  for (int index = 1; index < 50; ++index) {
    // The leader names the root, so a part carries a reference to another object besides its plain
    // values.
    const Json spinner{{"type", "Spinner"}, {"speed", 2.5}, {"label", "a blade"}, {"leader", "#Root"}};
    root["children"].push_back({{"name", fmt::format("Part{}", index)},
                                {"position", {index, 0.5, 2}},
                                {"rotation", {0, 30, 0}},
                                {"components", {spinner}}});
  }
  return root.dump(2);
}

/// Times `make` alone; the frame that clears its result away is the same for both sides.
template <class Make>
void MakeTrees(benchmark::State& state, Engine& engine, const Make& make) {
  std::vector<Ref<SceneObject>> trees;
  for (auto _ : state) {
    trees.push_back(make());
    // Trees pile up to 16 before a cleanup, which spreads the cost of pausing the timer over 16
    // makes.
    if (trees.size() < 16) continue;
    state.PauseTiming();
    // The exchange leaves `trees` empty, so the count towards the next cleanup starts again from
    // zero.
    for (const auto& tree : std::exchange(trees, {})) DestroyImmediate(tree);
    engine.Step(kFrame);
    state.ResumeTiming();
  }
}

void InstantiateTemplate(benchmark::State& state) {
  Engine engine;
  // Read once before timing; the loop then only copies this tree.
  const Ref<SceneObject> original = ReadTemplate(ParseJson(FiftyObjects()), {});
  MakeTrees(state, engine, [&] { return &Instantiate(*original); });
}

void LoadFromText(benchmark::State& state) {
  Engine engine;
  const std::string text = FiftyObjects();
  // Parsing is inside the maker and so is timed, while building the text is not.
  MakeTrees(state, engine, [&] { return ReadTemplate(ParseJson(text), {}); });
}

const Benchmark kUpdating({.name = "A frame with 10,000 updating components / a loop of virtual calls",
                           .ours = Frame<Spinner, kComponents>,
                           .baseline = PlainLoop,
                           .atMost = 2});
const Benchmark kIdle({.name = "A frame with 10,000 components without an update / with 1",
                       .ours = Frame<Marker, kComponents>,
                       .baseline = Frame<Marker, 1>,
                       .atMost = 1.2});
// A ratio of 0.2: copying has to be at least five times as fast as loading.
const Benchmark kInstantiate({.name = "Instantiating 50 objects / loading them from JSON text",
                              .ours = InstantiateTemplate,
                              .baseline = LoadFromText,
                              .atMost = 1.0 / 5});

}  // namespace
}  // namespace orbis
