/*
 * Steps an engine frame by frame and compares what happened with the expected order, to pin down
 * when components, scenes, assets, listeners and coroutines come to life and end. In the lifecycle
 * tests, probe components write their callbacks into one diary reached through Service, which a
 * test reads and empties between steps. A hook in that diary lets a test act in the middle of a
 * callback. The coroutine tests keep notes stamped with the frame number instead. The expected
 * numbers rest on frames of 1/60 second.
 */
#include "engine/base/error.h"
#include "engine/scene/singleton.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each of its callbacks, and lets a test act inside them.
class Probe : public Component {
 public:
  struct Diary {
    std::vector<std::string> entries;
    std::function<void(Probe&, std::string_view)> during;
  };

 private:
  // The entry is written before `during` runs, because that may throw or destroy this probe.
  // Nothing of the probe is used after the call.
  void Note(std::string_view callback) {
    Diary& diary = Service<Diary>();
    diary.entries.push_back(fmt::format("{} {}", name(), callback));
    // A copy is called, so the running closure stays alive even if it assigns a new `during`.
    if (diary.during) std::function(diary.during)(*this, callback);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnTransformChildrenChanged() override { Note("Children"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

class Lifecycle : public EngineTest {
 protected:
  // Takes the entries out, so that an expectation sees just the callbacks since the previous call.
  static std::vector<std::string> Diary() { return std::exchange(Service<Probe::Diary>().entries, {}); }

  /// An inactive parent with a child, each with a probe.
  static SceneObject& Family() {
    SceneObject& parent = SceneObject::Create("parent");
    // This has to come before the probes are added: on an active object a component wakes as soon
    // as it is added, and the tests want to start from silence.
    parent.SetActive(false);
    parent.AddComponent<Probe>();
    SceneObject::Create("child", &parent.transform()).AddComponent<Probe>();
    return parent;
  }
};

TEST_F(Lifecycle, CallbacksComeInTheDocumentedOrder) {
  const Ref<SceneObject> parent = Family();
  Step();
  EXPECT_THAT(Diary(), IsEmpty());
  parent->SetActive(true);
  EXPECT_THAT(Diary(), ElementsAre("parent Awake", "child Awake", "parent OnEnable", "child OnEnable"));
  // The child is only marked here. It still gets Start through LateUpdate in the next frame and
  // goes at the end of it.
  Destroy(parent->transform().GetChild(0).object());
  Step();
  EXPECT_THAT(Diary(), ElementsAre("parent Start", "child Start", "parent FixedUpdate", "child FixedUpdate",
                                   "parent Update", "child Update", "parent LateUpdate", "child LateUpdate",
                                   "child OnDisable", "child OnDestroy", "parent Children"));
  parent->GetComponent<Probe>()->SetEnabled(false);
  engine().SetPaused(true);
  // Pausing twice must be heard once, and the probe hears it although it is disabled.
  engine().SetPaused(true);
  // Half a second is 30 frames of 1/60 second, so the object must outlast 29 steps and be gone
  // after one more, paused engine or not.
  Destroy(parent, 0.5f);
  Step(29);
  EXPECT_THAT(Diary(), ElementsAre("parent OnDisable", "parent Pause"));
  Step();
  EXPECT_FALSE(parent);
  EXPECT_EQ(engine().objects().count(), 0u);
}

TEST_F(Lifecycle, AnyCallbackMayDoAnything) {
  const std::function<void(Probe&)> deeds[] = {
      [](Probe& probe) { DestroyImmediate(probe); },
      [](Probe& probe) { DestroyImmediate(probe.transform().root().object()); },
      [](Probe& probe) { probe.object().SetActive(false); },
      [](Probe& probe) { probe.transform().SetParent(nullptr); },
      [](Probe& probe) { Guarded([&] { probe.object().AddComponent<Probe>(); }); },
      [](Probe&) { Engine::current().scenes().Open("next", LoadSceneMode::Single); },
      [](Probe&) { throw Error("the probe is destroyed"); }};
  // Seven deeds at seven moments make 49 runs, and each must leave the engine empty for the next.
  for (const auto& deed : deeds) {
    for (const char* moment : {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
      bool done = false;
      Service<Probe::Diary>().during = [&](Probe& probe, std::string_view callback) {
        // `done` limits the deed to one call. Without it, the deed that adds a Probe to the child
        // would set off itself again through the new probe's own "child Awake".
        if (probe.name() == "child" && callback == moment && !std::exchange(done, true)) deed(probe);
      };
      Family().SetActive(true);
      Step(2);
      // The single load clears away what the deed left, such as a child that became a root. It
      // also brings about OnDisable and OnDestroy for runs that wait for those moments.
      engine().scenes().Open("next", LoadSceneMode::Single);
      Step();

      const std::vector<std::string> diary = Diary();
      const auto count = [&](const char* entry) { return std::count(diary.begin(), diary.end(), entry); };
      EXPECT_TRUE(done);
      // The counts are compared with each other and not with 1, since a deed may add a second
      // probe or disable the child before it ends.
      EXPECT_EQ(count("child Awake"), count("child OnDestroy")) << moment;
      EXPECT_EQ(count("child OnEnable"), count("child OnDisable")) << moment;
      EXPECT_EQ(engine().objects().count(), 0u) << moment;
    }
  }
  // The last closure refers to a `done` that no longer exists, so it must not stay in the service.
  Service<Probe::Diary>().during = nullptr;
  console.TakeErrors("is destroyed");
}

TEST_F(Lifecycle, SurvivorsOutliveASingleLoadAndTheLastSceneStays) {
  Scenes& scenes = engine().scenes();
  const Ref<SceneObject> survivor = SceneObject::Create("survivor");
  const Ref<SceneObject> mortal = SceneObject::Create("mortal");
  DontDestroyOnLoad(*survivor);
  Scene& map = scenes.Open("Map", LoadSceneMode::Single);
  Scene& city = scenes.Open("City", LoadSceneMode::Additive);
  EXPECT_FALSE(mortal);
  EXPECT_EQ(SceneObject::Find("survivor"), survivor.get());
  // With the active scene unloaded, the remaining one takes its place. That one is then the last,
  // so unloading it is refused.
  EXPECT_TRUE(scenes.Unload(map));
  EXPECT_EQ(&scenes.active(), &city);
  EXPECT_FALSE(scenes.Unload(city));
}

TEST_F(Lifecycle, AnAssetLivesWhileSomethingRefersToIt) {
  struct Chain : Asset {
    Ref<Chain> next;
  };
  Ref<Chain> first = CreateAsset<Chain>();
  first->next = CreateAsset<Chain>();
  // Only the child's transform is held, yet that must keep the whole template alive.
  Ref<Transform> partOfTemplate = Template(R"({"children": [{}]})")->transform().GetChild(0);
  Step();
  EXPECT_TRUE(first->next && partOfTemplate);
  first = nullptr;
  partOfTemplate = nullptr;
  Step();
  EXPECT_EQ(engine().objects().count(), 0u);
}

TEST_F(Lifecycle, AManagerIsKnownFromWakingToQuitting) {
  struct Manager : MonoSingleton<Manager> {};
  EXPECT_FALSE(Manager::Instance());
  Manager& manager = SceneObject::Create().AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &manager);
  engine().Quit();
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(Lifecycle, AListenerEndsWithItsOwner) {
  Event<int> event;
  int sum = 0;
  SceneObject& owner = SceneObject::Create();
  event.Subscribe(owner, [&](int value) { sum += value; });
  event.Invoke(1);
  DestroyImmediate(owner);
  event.Invoke(10);
  // The sum would be 11 if the listener had outlived its owner.
  EXPECT_EQ(sum, 1);
}

using Hierarchy = EngineTest;

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Transform& ship = Spawn(R"({"name": "ship", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                              "children": [{"name": "mast", "position": [0, 0, 1]}]})")
                        .transform();
  Transform& mast = *ship.Find("mast");
  // The mast's local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0),
  // and moved by 10 to (12, 0, 0).
  EXPECT_THAT(mast.position(), IsNear(Vector3(12, 0, 0)));
  ship.SetLocalPosition({});
  EXPECT_THAT(mast.position(), IsNear(Vector3(2, 0, 0)));
  EXPECT_THAT(mast.InverseTransformPoint(mast.TransformPoint({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

  mast.SetParent(nullptr);
  EXPECT_THAT(mast.localPosition(), IsNear(Vector3(2, 0, 0)));
  EXPECT_THAT(mast.localScale(), IsNear(Vector3(2)));
  EXPECT_THAT(mast.forward(), IsNear(kRight));
  mast.SetParent(&ship, false);
  // Here the local position (2, 0, 0) is kept: doubled to (4, 0, 0), then turned to (0, 0, -4).
  EXPECT_THAT(mast.position(), IsNear(Vector3(0, 0, -4)));

  // A negative index counts as 0, so the sail goes in front of the mast.
  SceneObject::Create("sail", &ship).transform().SetSiblingIndex(-3);
  EXPECT_EQ(ship.GetChild(0).path(), "ship/sail");
  EXPECT_THAT(ErrorOf([&] { ship.SetParent(&mast); }), HasSubstr("child of itself"));
  EXPECT_THAT(LuaError("local t for i = 1, 1e5 do t = Engine.SceneObject('x', t).transform end"),
              HasSubstr("too deep"));
}

class Routines : public EngineTest {
 protected:
  Routine CoStory() {
    Note("begin");
    co_await Frames(2);
    Note("frames");
    co_await Seconds(0.5);
    Note("seconds");
    co_await EndOfFrame();
    Note("end of frame");
    try {
      co_await CoFail();
    } catch (const Error& error) {
      Note(error.what());
    }
    co_await operation;
    Note("operation");
    co_await CoFail();
  }

  static Routine CoFail() {
    co_await NextFrame();
    throw Error("failed");
  }

  static Routine CoNothing() { co_return; }

  Routine CoCount(std::function<void()> each) {
    // These coroutines end without suspending, so 50,000 awaits in a row would exhaust the native
    // stack if each one resumed its caller a level deeper.
    for (int nested = 0; nested < 50'000; ++nested) co_await CoNothing();
    // The first call comes before any wait, then one follows per frame.
    for (;; co_await NextFrame()) each();
  }

  void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", Time().frameCount(), what)); }

  std::vector<std::string> notes;
  std::shared_ptr<AsyncOperation> operation = std::make_shared<AsyncOperation>();
  Transform& host = SceneObject::Create().transform();
};

TEST_F(Routines, EachWaitEndsInItsFrame) {
  Time().SetTimeScale(0.5f);
  const RoutineHandle story = host.StartCoroutine(CoStory());
  Step(70);
  operation->Complete();
  Step(2);
  // At half speed, 0.5 scaled seconds take 60 frames, from 2 to 62. EndOfFrame ends within frame
  // 62, and CoFail waits one more. The operation completes after frame 70 and is noticed in 71;
  // the second CoFail throws in 72 with nobody to catch it, which ends the story and reaches the
  // console.
  EXPECT_THAT(notes, ElementsAre("0 begin", "2 frames", "62 seconds", "62 end of frame", "63 failed", "71 operation"));
  EXPECT_TRUE(story->IsDone());
  console.ExpectError("failed");
}

TEST_F(Routines, StopWithTheirObjectEvenFromInside) {
  int steps = 0;
  // The third call passes false and so deactivates the host from inside its own routine.
  // Activating it again must not revive the routine, so `steps` stays 3.
  host.StartCoroutine(CoCount([&] { host.object().SetActive(++steps < 3); }));
  Step(5);
  host.object().SetActive(true);
  Step(5);
  EXPECT_EQ(steps, 3);

  host.StartCoroutine(CoCount([&] { ++steps, DestroyImmediate(host.object()); }));
  Step(5);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(engine().routines().count(), 0u);
}

}  // namespace
}  // namespace orbis
