/*
 * Covers components and helpers that hold on to other things: objects owned by key, followers of
 * an anchor, parking positions, and handlers kept by event or by turn. Scene tests change an
 * object, step the game so that updates and pending destruction take effect, then look at what
 * survived. The helpers that need no scene are called directly, and their handlers append letters
 * to a string so that both the number and the order of the calls can be compared.
 */
#include "core/objects/data_dict_behaviour.h"
#include "core/objects/event_dict.h"
#include "core/objects/idle_position.h"
#include "core/objects/instance_creator.h"
#include "core/objects/object_followers.h"
#include "core/objects/order_controller.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ObjectKeepingTest = EngineTest;

TEST_F(ObjectKeepingTest, AnObjectDictShowsHidesAndDestroysWhatItOwns) {
  Spawn(R"({"name": "Owner", "components": [{"type": "ObjectDict"}]})");
  // The callback records its key only if it is given the object's own instance id while the object
  // is still alive, so it must run before the destruction. A taken key makes AddObject return
  // false, but adding an object already held under another key raises an error and leaves the new
  // key unused. Disabling the dictionary hides tent, while the flag stays active because of its
  // key's ending.
  Lua(R"(
    Alive, removed = Engine.Object.IsAlive, {}
    dict = Engine.SceneObject.Find("Owner"):GetComponent(Game.Utils.ObjectDict)
    function Add(key)
      local object = Engine.SceneObject(key)
      local id = object:GetInstanceID()
      assert(dict:AddObject(key, object, function(given) removed[#removed + 1] = given == id and Alive(object) and key end))
      return object
    end
    tent, flag, cart, lost = Add("tent"), Add("flagALWAYS_VISIBLE"), Add("cart"), Add("lost")
    assert(not dict:AddObject("tent", cart) and dict:GetObject("tent") == tent)
    assert(not pcall(dict.AddObject, dict, "again", cart) and not dict:GetObject("again"))

    dict.enabled = false
    assert(flag.activeSelf and not tent.activeSelf)
    dict.enabled = true
    assert(tent.activeSelf and dict:RemoveObject("tent") and not dict:RemoveObject("tent") and not dict:HasObject(tent))
    Engine.Object.Destroy(lost))");
  // Lets the destruction of lost finish before the dictionary goes. Its callback does not run, so
  // "lost" is missing from the list below.
  Step();
  Lua("Engine.Object.Destroy(dict)");
  Step(2);
  // tent comes first because it was removed by hand. The other two follow when the dictionary is
  // destroyed, cart ahead of the flag although it was added later.
  EXPECT_THAT(Lua<std::vector<std::string>>("return removed"), ElementsAre("tent", "cart", "flagALWAYS_VISIBLE"));
  EXPECT_FALSE(Lua<bool>("return Alive(tent) or Alive(flag) or Alive(cart)"));
}

TEST_F(ObjectKeepingTest, FollowersKeepToAnchorsAndOutliveThem) {
  SceneObject& carrier = Spawn(R"({"rotation": [0, 90, 0], "components": [{"type": "ObjectTransfer"}]})");
  SceneObject& anchor = Spawn(R"({"position": [1, 2, 3], "children": [{"name": "Kept"}, {"name": "Lost"}]})");
  const Ref<SceneObject> kept = anchor.transform().GetChild(0).object();
  ObjectTransfer& transfer = *carrier.GetComponent<ObjectTransfer>();
  // Both children are bound while the anchor is still their parent.
  for (const Transform* child : anchor.transform().children()) transfer.AddBinder(child->object());
  kept->transform().SetParent(nullptr);
  // Kept has no parent by now and is bound already; adding it again must not cost it its anchor,
  // which it still follows below.
  transfer.AddBinder(*kept);
  PositionSynchronizer& shadow = SceneObject::Create().AddComponent<PositionSynchronizer>();
  shadow.SetTarget(anchor.transform());
  EXPECT_EQ(shadow.transform().position(), Vector3(1, 2, 3));

  // Moving and destroying the anchor in the same frame tests that followers take its last
  // position, (4, 5, 6), and keep it afterwards.
  anchor.transform().SetPosition({4, 5, 6});
  Destroy(anchor);
  Step();
  carrier.transform().SetEulerAngles({0, 30, 0});
  Step();
  EXPECT_EQ(kept->transform().position(), Vector3(4, 5, 6));
  EXPECT_EQ(shadow.transform().position(), Vector3(4, 5, 6));
  // Position comes from the anchor but rotation from the carrier, which now stands at 30 degrees.
  // The tolerance absorbs rounding in the angle conversion.
  EXPECT_NEAR(kept->transform().eulerAngles().y, 30, 0.01);

  carrier.SetActive(false);
  EXPECT_FALSE(kept->activeSelf());
  Destroy(carrier);
  Step(2);
  // The reference turns empty once its object is destroyed, so this shows that the carrier takes
  // its bound objects with it.
  EXPECT_FALSE(kept);
}

TEST_F(ObjectKeepingTest, IdlePositionsAreHandedOutInOrderAndComeBack) {
  // UsedPositions holds the positions still to be handed out: an idler takes one from it and puts
  // it back when destroyed.
  Spawn(R"({"components": [{"type": "IdlePositionManager", "UsedPositions": [[1, 0, 0], [2, 0, 0]]}]})");
  const Ref<SceneObject> idler = Template(R"({"components": [{"type": "IdlePosition"}]})");
  const std::vector<Ref<SceneObject>> parked{Instantiate(*idler), Instantiate(*idler), Instantiate(*idler)};
  console.ExpectError("no idle position left");
  // The third idler got no position and returns none. The second then gives back (2, 0, 0) and the
  // first (1, 0, 0), which sets the order checked below.
  for (const int index : {2, 1, 0}) Destroy(*parked[index]);
  Step();
  EXPECT_THAT(IdlePositionManager::Instance()->UsedPositions, ElementsAre(Vector3(2, 0, 0), Vector3(1, 0, 0)));
}

TEST_F(ObjectKeepingTest, CountedHandlersRunTheirNumberOfTimes) {
  EventDict events;
  std::string calls;
  const auto mark = [&](char letter) { return EventDict::MakeAction([&calls, letter] { calls += letter; }); };
  // Kept in a variable because RemoveAction needs the same action object to find the handler.
  const EventDict::Action endless = mark('e');
  events.AddAction("tick", mark('0'), 0);
  events.AddAction("tick", mark('3'), 3);
  events.AddAction("tick", endless, -1);
  // The passes give "03e", "3e", "3e" and "e": a count of 0 still runs once, 3 runs three times
  // and -1 has no end.
  for (int pass = 0; pass < 4; ++pass) events.InvokeEvent("tick");
  EXPECT_EQ(std::exchange(calls, ""), "03e3e3ee");

  // The removal happens while an event is running its handlers. Without it the three events below
  // would add "eee"; with it a single "e" is left.
  events.AddAction("end", EventDict::MakeAction([&] { events.RemoveAction(endless); }), 1);
  events.AddAction("end", endless, -1);
  for (const char* name : {"end", "end", "tick"}) events.InvokeEvent(name);
  EXPECT_EQ(calls, "e");
}

// The first handler runs as soon as it is registered. The second calls Next before adding its
// letter, so the third runs inside it and "c" lands before "b".
TEST_F(ObjectKeepingTest, OrderedHandlersWaitForNext) {
  OrderController order;
  std::string calls;
  order.Register([&] { calls += "a"; });
  order.Register([&] { order.Next(), calls += "b"; });
  order.Register([&] { calls += "c"; });
  EXPECT_EQ(calls, "a");
  order.Next();
  EXPECT_EQ(calls, "acb");
  order.Clear();
  EXPECT_THAT(ErrorOf([&] { order.Next(); }), HasSubstr("index"));
}

TEST_F(ObjectKeepingTest, CreatorsAndDataAreFoundByKey) {
  using Faults = InstanceCreator<int, std::exception>;
  Faults::Register(1, Faults::NewInstance<std::bad_alloc>);
  // A second registration under the same key replaces the first, whereas DataDictBehaviour below
  // refuses a taken key.
  Faults::Register(1, Faults::NewInstance<std::bad_cast>);
  EXPECT_TRUE(std::dynamic_pointer_cast<std::bad_cast>(Faults::Create(1)));
  EXPECT_FALSE(Faults::Create(2));
  console.ExpectError("can not find creator 2");

  auto& data = SceneObject::Create().AddComponent<DataDictBehaviour>();
  data.Add("level", 3);
  data.Add("nothing", {});
  // The fallback is for absent keys only: "nothing" exists with an empty value and reads as 0,
  // while "other" gives 9. The outer parentheses keep the macro from splitting at the commas
  // within the braces.
  EXPECT_THAT((std::vector{data.Get("level", 9), data.Get("nothing", 9), data.Get("other", 9)}), ElementsAre(3, 0, 9));
  EXPECT_THAT(ErrorOf([&] { data.Get<std::string>("level"); }), HasSubstr("another type"));
  EXPECT_THAT(ErrorOf([&] { data.Add("level", 4); }), HasSubstr("taken"));
}

}  // namespace
}  // namespace orbis
