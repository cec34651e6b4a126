/*
 * Tests how scenes and templates are read from JSON, copied and written back, all through one
 * description of each type's fields. A few small types cover the kinds of field: plain values,
 * references, shared assets, lists of mixed types, maps and events. They are registered once, the
 * camp document fills them, and ExpectCamp checks the outcome for a loaded, a copied and a saved
 * and reloaded camp. The remaining cases cover template overrides, handles to a replaced
 * transform, and error messages.
 */
#include "engine/scene/document.h"

#include <nlohmann/json.hpp>

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Order {
  // The virtual destructor makes the type polymorphic, which the dynamic_cast to Attack in
  // ExpectCamp needs.
  virtual ~Order() = default;
  Ref<Transform> place;
};

struct Attack : Order {
  int strength = 1;
};

struct Banner : ScriptableObject {
  Color color;
};

/// A kind of transform, as the interface toolkit has one.
struct Footing : Transform {
  float depth = 0;
};

class Army : public Component {
 public:
  static void Describe(TypeBuilder<Army>& type) {
    // Adding an Army replaces the object's plain Transform with a Footing. Morale itself isn't
    // stored: the hooks at the end copy it to savedMorale before writing and back after reading,
    // so a new unstored field would need the same treatment.
    type.Requires<Footing>()
        .Stored("motto", &Army::motto)
        .Stored("ally", &Army::ally)
        .Stored("banner", &Army::banner)
        .Stored("orders", &Army::orders)
        .Stored("troops", &Army::troops)
        .Stored("onMarch", &Army::onMarch)
        .Stored("savedMorale", &Army::m_SavedMorale)
        .BeforeWrite([](Army& self) { self.m_SavedMorale = self.morale; })
        .AfterRead([](Army& self) { self.morale = self.m_SavedMorale; })
        .Method("Cheer", [](Army& self, int amount) { self.morale += amount; });
  }

  std::string motto;
  Ref<Army> ally;
  Ref<Banner> banner;
  std::vector<std::shared_ptr<Order>> orders;
  std::map<int, float> troops;
  Event<int> onMarch;
  int morale = 0;

 private:
  int m_SavedMorale = 0;
};

// A leading "#" is a path from the component's own object, and "#" alone is that object. A leading
// "@" names an asset, so a text that starts with one doubles it. In a colour field "#" starts a
// hex value instead. An order without a type is a plain Order.
constexpr std::string_view kCamp = R"({
  "name": "Camp", "position": [1, 2, 3],
  "components": [{
    "type": "Army", "motto": "@@dawn", "ally": "#Reserve", "savedMorale": 5, "troops": {"7": 0.1},
    "banner": {"type": "Banner", "color": "#ff0000"},
    "orders": [{"place": "#"}, {"type": "Attack", "place": "#Reserve/Tent", "strength": 9}],
    "onMarch": [{"target": "#Reserve", "method": "Cheer"}, {"target": "#Tent", "method": "SetActive", "flag": false}]
  }],
  "children": [{"name": "Reserve", "components": [{"type": "Army"}], "children": [{"name": "Tent"}]}]
})";

class Documents : public EngineTest {
 protected:
  Documents() {
    TypeRegistry& types = TypeRegistry::global();
    // The registry is global and outlives a single test, so registering happens once. Army is
    // added last, which means that finding it proves the others are there.
    if (types.Find("Army")) return;
    types.Add<Order>("Order").Stored("place", &Order::place);
    types.Add<Attack, Order>("Attack").Stored("strength", &Attack::strength);
    types.Add<Banner, ScriptableObject>("Banner").Stored("color", &Banner::color);
    types.Add<Footing, Transform>("Footing").Stored("depth", &Footing::depth);
    types.Add<Army, Component>("Army");
  }

  // This changes the camp: the event raises the ally's morale and switches the tent off. Copy or
  // save a camp before passing it here, and pass each one only once.
  static void ExpectCamp(SceneObject& camp) {
    Army& army = *camp.GetComponent<Army>();
    Transform& tent = *camp.transform().Find("Reserve/Tent");
    EXPECT_THAT(camp.transform().localPosition(), IsNear(Vector3(1, 2, 3)));
    EXPECT_EQ(army.motto, "@dawn");
    EXPECT_EQ(army.morale, 5);
    EXPECT_EQ(army.troops.at(7), 0.1f);
    EXPECT_EQ(army.banner->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(army.ally, tent.parent()->object().GetComponent<Army>());
    EXPECT_EQ(army.orders.at(0)->place, camp.GetComponent<Footing>());
    EXPECT_EQ(army.orders.at(1)->place, &tent);
    EXPECT_EQ(dynamic_cast<Attack&>(*army.orders[1]).strength, 9);
    // Cheer has no value in the document and receives the event's 3, so the ally goes from 0 to 3.
    // SetActive uses its own stored false.
    army.onMarch.Invoke(3);
    EXPECT_EQ(army.ally->morale, 3);
    EXPECT_FALSE(tent.object().activeSelf());
  }
};

TEST_F(Documents, OneDescriptionServesLoadingCopyingAndSaving) {
  const Ref<SceneObject> original = Template(kCamp);
  SceneObject& first = Instantiate(*original);
  SceneObject& second = Instantiate(first);
  const Json saved = WriteTemplate(second);
  ExpectCamp(first);
  ExpectCamp(second);
  ExpectCamp(Spawn(saved.dump()));
  // Copies share the banner asset, while references to objects inside the camp point into each
  // copy.
  EXPECT_EQ(first.GetComponent<Army>()->banner, original->GetComponent<Army>()->banner);
  // Fields that still have their default value are left out when saving.
  EXPECT_EQ(saved["children"][0]["components"][1].dump(), R"({"type":"Army"})");
  // The copies' events must reach their own tents and leave the template's alone.
  EXPECT_TRUE(original->transform().Find("Reserve/Tent")->object().activeSelf());
}

TEST_F(Documents, ASceneHoldsChangedInstancesOfTemplates) {
  const Ref<SceneObject> camp = Template(kCamp);
  const DocumentSource source{"Field.json", [&](std::string_view, const TypeInfo&) { return camp; }};
  // Scouts refers to North, which comes later in the list, so references can be resolved only once
  // all the objects exist. North changes the motto but keeps the template's morale of 5.
  ReadScene(ParseJson(R"({"objects": [
      {"name": "Scouts", "components": [{"type": "Army", "ally": "#North/Reserve"}]},
      {"template": "@war/camp", "name": "North", "components": [{"type": "Army", "motto": "north"}],
       "overrides": {"Reserve": {"components": [{"type": "Footing", "depth": 2}]}}}]})"),
            source, "Field", LoadSceneMode::Single);
  const Army& north = *SceneObject::Find("North")->GetComponent<Army>();
  EXPECT_EQ(north.motto, "north");
  EXPECT_EQ(north.morale, 5);
  EXPECT_EQ(north.ally->object().GetComponent<Footing>()->depth, 2);
  EXPECT_EQ(SceneObject::Find("Scouts")->GetComponent<Army>()->ally, north.ally);
}

TEST_F(Documents, HandlesFollowATransformThatIsReplaced) {
  SceneObject& object = Spawn(R"({"position": [4, 0, 0], "children": [{"name": "Child"}]})");
  const Ref<Transform> before = object.transform();
  lua().globals().Set("before", before);
  // Army requires a Footing, so the transform behind the handle is replaced here. The handle, the
  // position, the child and the Lua value must all carry over to the new one.
  object.AddComponent<Army>();
  Step();
  EXPECT_EQ(before, object.GetComponent<Footing>());
  EXPECT_EQ(before->Find("Child")->position().x, 4);
  EXPECT_TRUE(Lua<bool>("return before.object.transform == before"));
}

TEST_F(Documents, BadContentNamesFileObjectAndFieldAndLeavesNothing) {
  const std::pair<std::string, const char*> cases[] = {
      {R"({"type": "Navy"})", "unknown type \"Navy\""},
      {R"({"type": "Banner"})", "Banner is no Engine.Component"},
      {R"({"motto": "x"})", "needs a \"type\""},
      {R"({"type": "Army", "size": 1})", "no field \"size\""},
      {R"({"type": "Army", "savedMorale": 1e10})", "savedMorale: expected integer"},
      {R"({"type": "Army", "orders": [{"place": 3}]})", "orders: 0: place: expected a reference"},
      {R"({"type": "Army", "ally": "#Nobody"})", "ally: there is no object \"#Nobody\""},
      {R"({"type": "Army", "ally": "#Camp"})", "\"#Camp\" is no Army"},
      {R"({"type": "Army", "banner": "@flags/red"})", "no asset \"@flags/red\""},
      {R"({"type": "Army", "onMarch": [{"target": "#", "method": "Sing"}]})", "no method \"Sing\""}};
  for (const auto& [component, expected] : cases) {
    // The component goes on a child, so the message has to give the whole path, Camp/Tent.
    const std::string json = R"({"name": "Camp", "children": [{"name": "Tent", "components": [)" + component + "]}]}";
    EXPECT_THAT(ErrorOf([&] { Template(json); }),
                AllOf(HasSubstr("test.json: object \"Camp/Tent\""), HasSubstr(expected)));
  }
  EXPECT_THAT(ErrorOf([] { Template("{\"name\": "); }), HasSubstr("malformed JSON"));
  // The depth limit has to stop this with an error before the nesting uses up the stack.
  EXPECT_THAT(ErrorOf([] { Template(std::string(100'000, '[')); }), HasSubstr("too deeply"));
  EXPECT_THAT(ErrorOf([] { Template(R"({"children": 3})"); }), HasSubstr("\"children\" must be"));
  // Each failed load must have removed the objects it had already made, Camp and Tent among them.
  EXPECT_EQ(engine().objects().count(), 0u);
}

}  // namespace
}  // namespace orbis
