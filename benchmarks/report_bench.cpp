/*
 * Runs battle reports inside a small packed game that is written to a temporary folder and started
 * for each run. One fixture owns the game and its scene template, and Lua scripts create the
 * heroes and queue their actions. On top of it come three measurements: a pooled damage number
 * against a fresh copy, a scheduler frame at two sizes, and a hundred battles in a row. Two of
 * them also compare counts taken before and after the loop, and fail if something was left behind.
 */
#include <nlohmann/json.hpp>

#include "battle/report/action_items.h"
#include "battle/report/battle_action_controller.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "core/lua/lua_host.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/reflect/json.h"
#include "engine/scene/document.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "harness/bench.h"
#include "root/game_controller.h"
#include "support/minimal_game.h"
#include "support/temp_folder.h"

namespace orbis {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kBattlesInARow = 100;

constexpr const char* kScene = R"({"name": "Report", "children": [
  {"name": "SceneCamera_HeroBattle", "components": [{"type": "Camera"}], "children": [{"name": "BlackScreen"}]},
  {"name": "Labels", "components": [{"type": "RectTransform"}]},
  {"name": "Battle", "components": [{"type": "HeroBattleManager"}], "children": [
    {"name": "PlayerFormation", "children": [{"name": "Hero1Node"}, {"name": "Hero2Node"}, {"name": "Hero3Node"},
                                             {"name": "Hero4Node"}, {"name": "Hero5Node"}]},
    {"name": "EnemyFormation", "children": [{"name": "Enemy1Node"}, {"name": "Enemy2Node"}, {"name": "Enemy3Node"},
                                            {"name": "Enemy4Node"}, {"name": "Enemy5Node"}]}]}]})";

/// Ten heroes, each of which casts on its opposite with an effect, a skill-name tip and a damage number.
constexpr const char* kBattle = R"(
  local manager = HeroBattleManager.Instance
  manager.BattleHeroNodeConfig = { defaultNodeConfig = { head = "Head", hit = "Body", fire = "Hand" } }
  local labels = Engine.SceneObject.Find("Report/Labels").transform
  local hero = {}
  for side = 1, 2 do
    for place = 1, 5 do
      local id = side * 10 + place
      hero[id] = manager:CreateHero({ HeroType = 1, Team = side, ID = id }, id, "Knight")
      hero[id].MaxHP, hero[id].HP, hero[id].UIBattleHeroInfoTr = 1000, 600, labels
      hero[id].LuaHero = { id = id }
    end
  end
  local cast = {
    playAnimationAction = { { animationName = "Attack", duration = 300 } },
    playSkillNameTips = { { assetBundlePath = "BattleEffectName", tipsParent = "ActionHero|head", duration = 300 } },
    playEffectsAction = { { assetBundlePath = "effects/Fireball", duration = 300, effectReferTo = "ActionHero|fire",
                            moveArgs = { moveTarget = "RelatedHero|hit" } } },
  }
  for id, caster in pairs(hero) do
    local target = hero[id < 20 and id + 10 or id - 10]
    caster:PlayActionBeginWithTargetHero(cast, { target })
    target:PlayDmageTips({ playDmageTipsAction = { { startTime = 100 } },
                           netBattleEventData = { ValueChangeItem = { Delta = -400 } } })
  end
)";

/// As a number of the sample is made: its digits in a row on a child that pops, and an animator.
constexpr const char* kNumberTip = R"({"components": [{"type": "RectTransform"}, {"type": "Billboard"},
  {"type": "ImageNumber", "bits": ["#B1", "#B2", "#B3", "#B4", "#B5"], "sprites": [null, null, null, null, null, null,
                                                                   null, null, null, null]},
  {"type": "Animator", "controller": {"layers": [{"states": [{"name": "Play"}]}]}}], "children": [
  {"name": "Pop", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}], "children": [
    {"name": "Digits", "components": [{"type": "RectTransform"}, {"type": "HorizontalLayoutGroup"}], "children": [
      {"name": "B5", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "B4", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "B3", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "B2", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "B1", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})";

// A started game that can hold one battle scene at a time. The constructor returns once start-up
// is over; after that, call StartBattle before anything that uses the battle manager, and
// EndBattle before starting the next.
class ReportGame {
 public:
  ReportGame() {
    Console::SetEcho(false);
    // The minimal game comes first, and the bundles that the battle script names are added to it.
    // All files must be written before PackGame, which works on the folder as it then stands.
    for (const auto& file : MinimalGame()) m_Folder.Write("Assets/" + file.first, file.second);
    m_Folder.Write("Assets/Bundles/character/knight/Knight_battle.json", R"({"components": [{"type": "Animator",
      "controller": {"layers": [{"states": [{"name": "Idle"}, {"name": "Attack"}]}]}}], "children": [{"name": "Knight",
      "children": [{"name": "Head"}, {"name": "Body"}, {"name": "Hand"}]}]})");
    m_Folder.Write("Assets/Bundles/character/effects/Fireball.json", R"({"name": "Fireball"})");
    // Both kinds of hit get the same number object.
    for (const char* name : {"HitInfo", "CritHitInfo"}) {
      m_Folder.Write(fmt::format("Assets/Bundles/icon/billboardbuttons/{}.json", name), kNumberTip);
    }
    m_Folder.Write("Assets/Bundles/localization/localization_cn.txt", "skill\tSkill\n");
    m_Folder.Write("Assets/Bundles/icon/billboardbuttons/BattleEffectName.json",
                   R"({"components": [{"type": "RectTransform"}, {"type": "Billboard"}], "children": [
                     {"components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    PackGame(m_Folder.path());
    SceneManager::LoadScene("Init");
    while (root().isStarting() && !m_Engine.exitCode()) Step();
    // The loop also ends when the game asks to exit, so a failed start raises an error here
    // instead of stepping forever.
    if (m_Engine.exitCode()) throw Error("the game did not start");
    // The scene text is parsed once; each battle then makes its own copy of the template.
    m_Template = ReadTemplate(ParseJson(kScene), {"report.json"});
  }

  void Step() { m_Engine.Step(kFrame); }
  GameController& root() { return *GameController::instance(); }
  LuaVM& lua() { return LuaHost::Require().lua(); }
  Engine& engine() { return m_Engine; }
  size_t objects() { return m_Engine.objects().count(); }

  /// A battle scene, which lasts until `EndBattle`.
  HeroBattleManager& StartBattle() {
    // The copy brings its own manager component, which the next line reaches through the static
    // instance.
    m_Battle = Instantiate(*m_Template);
    return *HeroBattleManager::Instance();
  }
  void EndBattle() {
    Destroy(*m_Battle);
    // Gives the engine a frame to finish the removal, so that object counts taken afterwards do
    // not include the old scene.
    Step();
  }

  /// A whole battle: ten heroes come, act, and go with their scene.
  void Battle() {
    HeroBattleManager& manager = StartBattle();
    // Heroes get the ids 11 to 15 and 21 to 25, and each aims at the one 10 away: 13 at 23, and 23
    // at 13.
    lua().DoString(kBattle);
    for (int frame = 0; frame < 3; ++frame) {
      // The script's actions last 300 and the damage numbers start at 100, so a jump of 1,000 a
      // frame carries the clock past them within the three frames.
      manager.BattleTime += 1000;
      Step();
    }
    EndBattle();
  }

 private:
  // The order of these members matters. The engine's paths come from the folder, which must exist
  // first, and in reverse order the references go before the engine and the folder goes last.
  TempFolder m_Folder;
  Engine m_Engine{{m_Folder / "Assets", m_Folder / "Streaming", m_Folder / "Persistent"}};
  Ref<SceneObject> m_Template;
  Ref<SceneObject> m_Battle;
};

/// One damage number from its push to its end, on a hero of a warm pool.
void WarmDamageNumber(benchmark::State& state) {
  ReportGame game;
  HeroBattleManager& manager = game.StartBattle();
  game.lua().DoString(kBattle);
  const auto hero = game.lua().DoString<Ref<Hero>>("return HeroBattleManager.Instance:GetHeroListWithForm(true)[1]");
  const auto config = game.lua().DoString<LuaTableRef>("return { startTime = 0 }");
  const LuaTableRef none;
  // Drives the item by hand through resolving, setting a value, starting and finishing, without an
  // engine step, so the time is that of the number alone.
  const auto life = [&] {
    ActionRunnerItemDmageTips number;
    number.ResolveActionItem(config, none, hero, {});
    number.ResetValue(-120, 0, false, false, false);
    manager.BattleTime += 1;
    number.OnStartAction();
    number.OnFinishAction();
  };
  // Ten rounds fill the pool before the objects are counted.
  for (int warm = 0; warm < 10; ++warm) life();
  const size_t before = game.objects();
  for (auto _ : state) life();
  // The count must be the same after the loop: a number that came from a new object, or one that
  // was lost, would change it.
  if (game.objects() != before) state.SkipWithError("a damage number made an object");
}

/// What the pool saves: a new copy of the number's object, placed and gone again.
void CopiedDamageNumber(benchmark::State& state) {
  ReportGame game;
  game.StartBattle();
  bool fromPool = false;
  // Takes one object from the pool as the pattern to copy; its own loading is outside the loop.
  const Ref<SceneObject> tip =
      HeroBattleManager::Instance()->GetInstanceFromPool("icon/billboardbuttons/hitinfo", fromPool);
  for (auto _ : state) {
    SceneObject& copy = Instantiate(*tip);
    copy.SetActive(true);
    // Removed at once and inside the timing, so copies do not pile up from one iteration to the
    // next.
    DestroyImmediate(copy);
  }
}

/// Every item waits for a start that is far ahead, or runs toward an end that is; a frame looks at each once.
template <int Items, int Repeats>
void SchedulerFrame(benchmark::State& state) {
  ReportGame game;
  game.StartBattle();
  // Doubled braces are literal ones for the formatter, and {0} becomes the number of items. With
  // 10,000 items, 5,000 wait for a start beyond 1,000,000 and 5,000 run with a duration of
  // 1,000,000.
  game.lua().DoString(fmt::format(R"(
    local hero = HeroBattleManager.Instance:CreateHero({{ ID = 11, Team = 1 }}, 11, "Knight")
    local waiting, running = {{}}, {{}}
    for index = 1, {0} / 2 do
      waiting[index] = {{ startTime = 1000000 + index, duration = 10 }}
      running[index] = {{ duration = 1000000 }}
    end
    hero:PlayActionBeginWithTargetHero({{ playOutLineAction = waiting, playAnimationAction = running }}, {{}}))",
                                  Items));
  const auto hero = game.lua().DoString<Ref<Hero>>("return HeroBattleManager.Instance:GetHeroListWithForm(true)[1]");
  BattleActionController& scheduler = hero->battleActionController();
  game.Step();
  // Guards the comparison: if some items were dropped or already finished, the frame would look
  // cheaper than it is.
  if (scheduler.itemCount() != Items) return state.SkipWithError("the items were not all pushed");
  for (auto _ : state) {
    // Both sides look at 10,000 items in an iteration, once 10,000 or 100 times 100, so the ratio
    // shows whether the cost per item rises with the length of the list.
    for (int repeat = 0; repeat < Repeats; ++repeat) scheduler.RunFrame();
  }
}

/// Checks that the battles leave nothing: no more objects, Lua references or Lua memory than after the first few, by
/// which time the bundles that the first one opened have been let go.
void BattlesInARow(benchmark::State& state) {
  ReportGame game;
  for (int warm = 0; warm < 3; ++warm) game.Battle();
  // Collecting before both readings keeps garbage that is merely waiting from being taken for a
  // leak.
  game.lua().CollectGarbage();
  const size_t objects = game.objects();
  const size_t references = game.lua().referenceCount();
  // The allowance of 64 KiB is spread over at least 100 battles, so a steady leak of 700 bytes a
  // battle adds up to 70,000 and is caught.
  const size_t memory = game.lua().memoryBytes();
  for (auto _ : state) {
    for (int battle = 0; battle < kBattlesInARow; ++battle) game.Battle();
  }
  game.lua().CollectGarbage();
  // Fewer objects than before is accepted, as later frames may still release some.
  if (game.objects() > objects) return state.SkipWithError("the battles left objects behind");
  if (game.lua().referenceCount() > references) return state.SkipWithError("the battles left Lua references");
  // Lua keeps some slack of its own after a collection; a leak of a battle's tables would be far more.
  if (game.lua().memoryBytes() > memory + 64 * 1024) state.SkipWithError("the battles left Lua memory behind");
}

// A limit of 1 means that reuse must be no slower than copying.
const Benchmark kDamageNumber({.name = "A damage number from a warm pool / a new copy of its object",
                               .ours = WarmDamageNumber,
                               .baseline = CopiedDamageNumber,
                               .atMost = 1});
const Benchmark kScheduler({.name = "A scheduler frame of 10,000 items / 100 frames of 100 items",
                            .ours = SchedulerFrame<10'000, 1>,
                            .baseline = SchedulerFrame<100, 100>,
                            .atMost = 1.5});
// There is no baseline, so the time is just reported; the claim fails through the checks in its
// body.
const Benchmark kBattles({.name = "100 battles of 10 heroes in a row, which leave nothing behind",
                          .ours = BattlesInARow});

}  // namespace
}  // namespace orbis
