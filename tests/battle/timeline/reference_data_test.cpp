/*
 * Checks the tables that tie generated names to scene objects, together with path lists, the
 * serializable dictionary and values kept as text. Most tests register a child of the camp in its
 * tree, keep the name they get back and look it up again: directly, through the Proxy node, from
 * Lua or in a copy of the camp. The camp is spawned anew for each test, so names and removals do
 * not carry over from one to the next.
 */
#include "battle/timeline/references/reference_data.h"

#include <nlohmann/json.hpp>

#include "battle/timeline/references/node_path.h"
#include "battle/timeline/references/text_serializers.h"
#include "engine/scene/document.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ReferenceDataTest : public EngineTest {
 protected:
  // The name must exist under the camp, because the result is dereferenced at once.
  Transform& Node(std::string_view name) { return *camp.transform().Find(name); }

  SceneObject& camp =
      Spawn(R"({"name": "Camp", "components": [{"type": "ReferenceDataTree"}, {"type": "NodePathMapBehaviour"}],
    "children": [{"name": "Gate"}, {"name": "Well"},
                 {"name": "Proxy", "components": [{"type": "ReferenceDataTreeVirtualNode", "_dataRealTree": "#Camp"}]}]})");
  // Initialized from camp, so it has to stay declared after it.
  ReferenceDataTree& tree = *camp.GetComponent<ReferenceDataTree>();
};

TEST_F(ReferenceDataTest, TreesAndPathsSurviveSavingLoadingAndInstantiation) {
  ReferenceTransform gate;
  ReferenceObject well;
  gate.refName = tree.SetReferenceValue(Node("Gate"));
  well.refName = tree.SetReferenceObject(Node("Well").object());
  const auto patrol = std::make_shared<ReferenceTransformList>();
  // SetPath has to come before the Adds: a list without a resolver takes nothing in, and it is the
  // dictionary that supplies one here.
  camp.GetComponent<NodePathMapBehaviour>()->pathDict().SetPath("Patrol", patrol);
  patrol->Add(Node("Well"));
  patrol->Add(Node("Gate"));

  // One copy is made by instantiation, the other by writing the camp out and spawning the text. In
  // both, the names must lead to the copy's own children and not back to the camp, although they
  // are resolved through the copy's Proxy; its link to the tree must therefore have been turned to
  // the copy as well.
  for (SceneObject* copy : {&Instantiate(camp), &Spawn(WriteTemplate(camp).dump())}) {
    Transform* ownGate = copy->transform().Find("Gate");
    Transform* ownWell = copy->transform().Find("Well");
    const auto* proxy = copy->transform().Find("Proxy")->object().GetComponent<ReferenceDataTreeBase>();
    EXPECT_EQ(gate.Resolve(proxy).get(), ownGate);
    EXPECT_EQ(well.Resolve(proxy).get(), &ownWell->object());
    const ReferenceTransformList& path = *copy->GetComponent<NodePathMapBehaviour>()->pathDict()["Patrol"];
    ASSERT_EQ(path.Count(), 2);
    // The path was filled with Well before Gate, the reverse of the child order, so it must keep
    // an order of its own.
    EXPECT_TRUE(path[0] == ownWell && path[1] == ownGate);
  }
}

TEST_F(ReferenceDataTest, AnObjectKeepsItsOneNameUntilItIsRemoved) {
  const std::string name = tree.SetReferenceValue(Node("Gate"));
  EXPECT_THAT(name, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(tree.SetReferenceValue(Node("Gate")), name);
  const std::string other = tree.SetReferenceValue(Node("Well"));
  // The name was given to a Transform, so asking for it as a SceneObject finds nothing.
  EXPECT_FALSE(tree.GetReferenceValue(name, TypeOf<SceneObject>()));

  auto& proxy = *Node("Proxy").object().GetComponent<ReferenceDataTreeVirtualNode>();
  proxy.RemoveObject(Node("Gate"));
  EXPECT_EQ(proxy.GetReferenceID(Node("Gate")), std::nullopt);
  // With no tree behind it, the proxy answers with an empty name instead of nullopt, and its
  // RemoveID leaves the real tree untouched.
  proxy.dataRealTree = nullptr;
  proxy.RemoveID(other);
  EXPECT_EQ(proxy.GetReferenceID(Node("Well")), "");
  EXPECT_EQ(tree.GetReferenceValue(other, TypeOf<Transform>()).get(), &Node("Well"));
}

TEST_F(ReferenceDataTest, ScriptsReadATreesDictionaryButCannotReplaceIt) {
  const std::string gate = tree.SetReferenceValue(Node("Gate"));
  const std::string well = tree.SetReferenceObject(Node("Well").object());
  lua().globals().Set("tree", Ref<ReferenceDataTree>(&tree));
  lua().globals().Set("gate", Ref<Transform>(&Node("Gate")));
  // Lua counts from 1, so keys[2] is the entry for Well, the same one that Keys()[1] gives below.
  // An unknown key yields nil rather than an error.
  EXPECT_EQ(Lua<std::string>(R"(
    local dict = tree.refDataDict
    local keys = dict.Keys
    return table.concat({ dict.Count, #keys, tostring(dict:ContainsKey(keys[1])), tostring(dict:ContainsKey("moat")),
                          tostring(dict:TryGetValue(keys[2]).name), tostring(dict:TryGetValue("moat")),
                          dict:TryGetKey(gate), tostring(dict:ContainsValue(gate)) }, " "))"),
            fmt::format("2 2 true false Well nil {} true", gate));
  EXPECT_EQ(tree.refDataDict().Keys()[1], well);
  EXPECT_THAT(LuaError("tree.refDataDict = tree.refDataDict"), HasSubstr("refDataDict"));
}

TEST_F(ReferenceDataTest, ADictionarysListsAndEntriesMeetOnlyWhenSavedOrLoaded) {
  using Scores = SerializableDict<int>;
  Scores::DescribeLists(TypeRegistry::global().Add<Scores>("Test.Scores"));
  // The key b comes twice: its later value 3 replaces 1, but it keeps its first place, so the
  // values read 3, 2.
  auto scores = FromJson<Scores>(R"({"_Keys": ["b", "a", "b"], "_Values": [1, 2, 3]})");
  EXPECT_THAT(scores.Values(), ElementsAre(3, 2));
  // SetValue reaches the entries that GetValue reads, while Add reaches the lists that are saved.
  // So c reads as 4 but is lost on saving, and d reads as 0 until it has been saved and loaded.
  scores.SetValue("c", 4);
  scores.Add("d", 5);
  EXPECT_TRUE(scores.GetValue("c") == 4 && scores.GetValue("d") == 0 && !scores.ContainsKey("c"));
  EXPECT_THAT(FromJson<Scores>(ToJson(scores)).Keys(), ElementsAre("b", "a", "d"));
  EXPECT_THAT(ErrorOf([] { FromJson<Scores>(R"({"_Keys": ["a"]})"); }), HasSubstr("1 keys have 0 values"));
}

TEST_F(ReferenceDataTest, AListKeepsNamesAndObjectsInStep) {
  ReferenceTransformList list;
  // No resolver is set yet, so there is nowhere to register a name and the list stays empty.
  list.Add(Node("Gate"));
  EXPECT_EQ(list.Count(), 0);

  const auto table = std::make_shared<ExposedPropertyTable>();
  list.SetResolver(table);
  // Step by step the list is Gate; Well, Gate; Well, Gate, Gate; then Gate, Well, Gate after the
  // exchange; Gate, Well, Proxy after Set; and Well, Proxy after the removal. Resolve fetches the
  // objects again by their names, so the names must have moved along with them.
  list.Add(Node("Gate"));
  list.Insert(0, Node("Well"));
  list.Add(Node("Gate"));
  list.Exchange(0, 1);
  list.Set(2, Node("Proxy"));
  EXPECT_TRUE(list.Remove(Node("Gate")));
  list.Resolve();
  EXPECT_EQ(table->Count(), 3);
  EXPECT_TRUE(list.Count() == 2 && list[0] == &Node("Well") && list[1] == &Node("Proxy"));
  EXPECT_THAT(ErrorOf([&] { list.Exchange(0, 2); }), HasSubstr("out of range"));

  // With the second name gone from the table, Resolve fails on it and leaves the list with one
  // object.
  table->ClearReferenceValue(list.refNames()[1]);
  EXPECT_EQ(ErrorOf([&] { list.Resolve(); }), "Can not find reference id " + list.refNames()[1]);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(ReferenceDataTest, ValuesComeBackFromTheirTexts) {
  TypeRegistry::global().Add<SerializationNode<Vector2>>("Test.PointNode");
  TypeRegistry::global().Add<ListTextSerializer<Vector2>>("Test.PointList");
  SerializationNode<Vector2> node;
  *node.data() = {1, 2};
  Json saved = ParseJson(ToJson(node));
  // Without this member the value can come back only from what else was saved.
  saved.erase("_Data");
  auto loaded = FromJson<SerializationNode<Vector2>>(saved.dump());
  EXPECT_EQ(*loaded.data(), Vector2(1, 2));
  EXPECT_EQ(loaded.GetSerializationData().uuid.size(), 36);

  ListTextSerializer<Vector2> list;
  list.listData = {{1, 2}, {3, 4}};
  // The result is dropped, but this saving still counts: two savings and one loading must leave
  // exactly two lines in the console.
  ToJson(list);
  EXPECT_EQ(FromJson<ListTextSerializer<Vector2>>(ToJson(list)).listData, list.listData);
  EXPECT_EQ(console.Count("count 2"), 2);
}

}  // namespace
}  // namespace orbis
