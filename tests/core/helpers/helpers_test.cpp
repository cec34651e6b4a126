/*
 * Tests the small helpers for scenes, lists, curves and word lists. The scene tests build objects
 * in a running engine and step it, since deferred calls, and the end of removed children, show
 * only as frames pass. The others call plain functions and need no engine. Many cases pin down
 * which of several plausible answers is given, such as the first match in a search or the order of
 * calls within a frame.
 */
#include "core/helpers/orbis_list_extend.h"
#include "core/lua/lua_table_binder.h"
#include "core/scene/bezier.h"
#include "core/scene/children.h"
#include "core/scene/deferred_calls.h"
#include "core/scene/end_of_frame_command.h"
#include "core/scene/engine_extend.h"
#include "core/scene/name_search.h"
#include "core/text/word_search.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;

using EngineExtendTest = EngineTest;

TEST_F(EngineExtendTest, SearchesDepthFirstAndStopsAtTheFirstName) {
  // Three nodes share the name Flag: the root, one below Tower and a direct child. Only the direct
  // child has a LuaTableBinder.
  Transform& top = Spawn(R"({"name": "Flag", "children": [
    {"name": "Tower", "children": [{"name": "Flag"}]},
    {"name": "Flag", "components": [{"type": "LuaTableBinder"}]}]})")
                       .transform();
  // This search includes the node it starts from, whereas FindChildByName below begins with the
  // children.
  EXPECT_EQ(FindByName(&top, "Flag"), &top);
  EXPECT_EQ(FindByName(nullptr, "Flag"), nullptr);
  // Depth first, the flag below Tower comes before the root's own child.
  EXPECT_EQ(FindChildByName(top, "Flag"), top.Find("Tower/Flag"));
  // The search ends at the first node of that name. It has no LuaTableBinder, and the later one
  // that has is not tried.
  EXPECT_EQ(FindChildByName<LuaTableBinder>(top, "Flag"), nullptr);
  // Looking at direct children alone skips Tower/Flag and reaches the one with the component.
  EXPECT_NE(FindChildDepth1<LuaTableBinder>(top, "Flag"), nullptr);
  EXPECT_EQ(FindComponentAtPath<Transform>(top, "Tower/Roof"), nullptr);
  // The names that the framework's helpers are known by reach the same rooms.
  EXPECT_EQ(EngineExtend::SearchByName(top, "Tower"), top.Find("Tower"));
  EXPECT_EQ(EngineExtend::FindChildDepth1<LuaTableBinder>(top, "Flag"), FindChildDepth1<LuaTableBinder>(top, "Flag"));
  EXPECT_EQ(OrbisEngineExtend::FindChildByName(top, "Flag"), top.Find("Tower/Flag"));

  const Ref<Transform> tower = top.Find("Tower");
  EngineExtend::ClearChildren(top);
  // Made in the same frame as the clearing, the new child must be neither counted with the old
  // ones nor destroyed with them.
  SceneObject::Create("New", &top);
  EXPECT_EQ(top.childCount(), 1);
  Step();
  // The reference turns false once its object is destroyed, at the latest after the step.
  EXPECT_FALSE(tower);
}

TEST_F(EngineExtendTest, TheInverseNodeIsMadeAtRestAndResetsOnlyWhatItIsAskedTo) {
  struct Case {
    InverseReset reset;
    Vector3 position;
    Vector3 scale;
  };
  // Rotation leaves the position and scale that the test sets below, while Placement puts them
  // back to 0 and 1.
  const Case cases[] = {{InverseReset::Rotation, {0, 3, 0}, Vector3(2)}, {InverseReset::Placement, {}, Vector3(1)}};
  for (const Case& c : cases) {
    Transform& bone = Spawn(R"({"position": [5, 0, 0], "rotation": [30, 90, 0], "scale": [2, 2, 2]})").transform();
    Transform& made = GetInverseNode(bone, c.reset);
    EXPECT_THAT(made.localPosition(), IsNear(Vector3(0)));
    EXPECT_THAT(made.localScale(), IsNear(Vector3(1)));
    EXPECT_THAT(made.forward(), IsNear(kForward));

    // Both the node and the bone are disturbed, so the second call has something to correct and
    // must find the same node instead of adding another.
    made.SetLocalPosition({0, 3, 0});
    made.SetLocalScale(Vector3(2));
    bone.SetLocalEulerAngles({0, -45, 10});
    EXPECT_EQ(&GetInverseNode(bone, c.reset), &made);
    EXPECT_EQ(bone.childCount(), 1);
    EXPECT_THAT(made.localPosition(), IsNear(c.position));
    EXPECT_THAT(made.localScale(), IsNear(c.scale));
    EXPECT_THAT(made.up(), IsNear(kUp)) << "the child must not turn with the bone";
  }
}

TEST_F(EngineExtendTest, DeferredCallsComeInTheirTimeAndStopWithTheirObject) {
  Transform& host = SceneObject::Create().transform();
  std::vector<std::string> calls;
  DelayCall(
      host, [&] { calls.push_back("delayed"); }, 0.5f);
  // Due at 2 seconds, within the second StepFor, but the host is switched off after the first
  // second.
  DelayCall(
      host, [&] { calls.push_back("too late"); }, 2);
  CallFrameEnd(host, [&] { calls.push_back("end"); });
  DoNextFrame(host, [&] { calls.push_back("next"); });
  StepFor(1);
  host.object().SetActive(false);
  StepFor(2);
  // The call for the next frame comes before the one for the frame's end, although it was asked
  // for later.
  EXPECT_THAT(calls, ElementsAre("next", "end", "delayed"));
}

TEST_F(EngineExtendTest, ACommandRunsOnceAFrameAndRecoversFromADeactivation) {
  SceneObject& host = SceneObject::Create();
  int runs = 0;
  EndOfFrameCommand command(host.transform(), [&] { ++runs; });
  // Requests made while one is pending are merged into a single run.
  for (int request = 0; request < 3; ++request) command.Start();
  Step(2);
  EXPECT_EQ(runs, 1);

  command.Start();
  // Switching the host off drops the pending run. Were the command still to take it as pending,
  // the Start below would do nothing and the count would stay at 1.
  host.SetActive(false);
  host.SetActive(true);
  command.Start();
  Step();
  EXPECT_EQ(runs, 2);
}

TEST(OrbisListExtend, PopsFromAnywhereButAnEmptyList) {
  // The list shrinks to 2, 3, then to 2, then to nothing; Last reads without removing.
  std::vector<int> list{1, 2, 3};
  EXPECT_EQ(OrbisListExtend::PopFirst(list), 1);
  EXPECT_EQ(OrbisListExtend::Last(list), 3);
  EXPECT_EQ(OrbisListExtend::PopLast(list), 3);
  EXPECT_EQ(OrbisListExtend::Pop(list, 0), 2);
  EXPECT_THROW(OrbisListExtend::PopLast(list), std::out_of_range);
}

TEST(Bezier, ClampsItsParameterButTheBareFormulaDoesNot) {
  const Bezier curve{{0, 0, 0}, {0, 4, 0}, {8, 4, 0}, {8, 0, 0}};
  EXPECT_EQ(curve.GetPointAtTime(-0.5f), curve.p0);
  // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 3 + 1 = 4 and y = 1.5 + 1.5 = 3.
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vector3(4, 3, 0));
  EXPECT_EQ(curve.GetPointAtTime(2), curve.p3);
  // The weights at 2 are -1, 6, -12 and 8, so x = -96 + 64 = -32 and y = 24 - 48 = -24.
  EXPECT_EQ(Bezier::CalculateBezierPoint(2, curve.p0, curve.p1, curve.p2, curve.p3), Vector3(-32, -24, 0));
}

TEST(WordSearch, TrimsItsLinesAndIgnoresCase) {
  // Blank lines must not become words, since an empty word would be found in any text.
  const WordSearch search("  Gold Seller\r\n\n \n笨蛋");
  EXPECT_TRUE(search.ContainsAny("a GOLD seller!"));
  EXPECT_TRUE(search.ContainsAny("你是笨蛋吗"));
  // Parts of a word or phrase are not enough.
  EXPECT_FALSE(search.ContainsAny("gold 笨"));
  EXPECT_FALSE(WordSearch("").ContainsAny("anything"));
}

TEST(WordSearch, AgreesWithAPlainSearchOnOverlappingWords) {
  // The fixed seed makes a failing round repeatable.
  Random random(1);
  // So few different letters make words overlap and share beginnings often, which is where a
  // search for many words at once can go wrong.
  const auto letters = [&](int length) {
    std::string text;
    while (std::ssize(text) < length) text += static_cast<char>(random.Range(int{'a'}, int{'d'}));
    return text;
  };
  for (int round = 0; round < 2000; ++round) {
    const std::array words{letters(3), letters(4), letters(4), letters(6)};
    const std::string text = letters(12);
    // The plain search over each word is the reference.
    const bool expected =
        std::any_of(words.begin(), words.end(), [&](const auto& word) { return text.find(word) != text.npos; });
    ASSERT_EQ(WordSearch(fmt::to_string(fmt::join(words, "\n"))).ContainsAny(text), expected) << text;
  }
}

}  // namespace
}  // namespace orbis
