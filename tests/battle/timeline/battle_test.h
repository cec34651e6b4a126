/*
 * Builds a small battle out of JSON assets, boots the game on it and drives it from Lua scripts.
 * Stage comes first in a test: it writes the knight and the labels, spawns the battle and runs the
 * script that enlists the heroes, and until then `battle` is empty and hero() has nothing to look
 * up. A test then starts an action from Lua, steps some frames, and reads the outcome from the
 * heroes and from the scene, where All and Playing find objects by their names.
 */
#pragma once

#include "battle/timeline/player/hero_battle_controller.h"
#include "engine/base/text.h"
#include "support/game_test.h"
#include "timeline_json.h"

namespace orbis {

/// A battle of four knights with 1,000 hit points each: 11 at the origin, and 21, 22 and 25 at x = 10 with z = 0, 2 and
/// 5. Scripts have `battle`, `hero[id]`, and `entry(effectName, powers)` and `hit(targetId, value)` to build actions.
class BattleTest : public GameTest {
 protected:
  // `clips` is pasted between the brackets of the array, so it is a run of clip objects with
  // commas between them and none at the end. The folder is in lower case while the file keeps its
  // case: "Cut" goes to battleeffect/cut/Cut.json.
  void WriteEffect(const std::string& name, const std::string& clips) {
    WriteAsset(fmt::format("Bundles/battleeffect/{}/{}.json", ToLower(name), name),
               R"({"type": "TimelineAsset", "tracks": [{"type": "PlayableTrack", "clips": [)" + clips + "]}]}");
  }

  /// The knights' action "Attack" has these clips; the template "@effects/Spark" is there for them.
  void Stage(const std::string& attackClips) {
    // The assets have to be there before the script below runs, since it loads a Knight for four
    // slots straight away.
    WriteKnight(attackClips);
    WriteLabels();
    WriteAsset("Bundles/effects/Spark.json", R"({"name": "Spark", "components": [{"type": "ParticleSystem"}]})");
    Boot();
    // Node names and nodes pair up by index, so "sky" is the object 9 units up. A hero's id is its
    // slot's team followed by its position: 25 is team 2, position 5, and so stands in slot D.
    battle = Spawn(R"({"name": "Battle", "components": [{"type": "HeroBattleController",
      "_slotList": ["#A", "#B", "#C", "#D"], "_nodeNameList": ["1_center", "2_center", "sky"],
      "_nodeList": ["#A", "#C", "#Sky"]}], "children": [{"name": "Sky", "position": [0, 9, 0]},
      {"name": "A", "components": [{"type": "HeroSlot", "heroTeam": "Player", "heroPosition": 1}]},
      {"name": "B", "position": [10, 0, 0], "components": [{"type": "HeroSlot", "heroTeam": 2, "heroPosition": 1}]},
      {"name": "C", "position": [10, 0, 2], "components": [{"type": "HeroSlot", "heroTeam": 2, "heroPosition": 2}]},
      {"name": "D", "position": [10, 0, 5], "components": [{"type": "HeroSlot", "heroTeam": 2, "heroPosition": 5}]}]})")
                 .GetComponent<HeroBattleController>();
    // The global must be set before the script runs, because `enlist` uses it at once.
    lua().globals().Set("battle", battle);
    // `hit` marks healing as damage too; the sign of the value tells them apart, so -100 takes
    // 1,000 HP down to 900.
    Lua(R"(
      UIController = { UIList = { UIBattleHeroInfo = { controls = {} } } }
      hero = {}
      function enlist(id)
        hero[id] = battle:LoadHero(id, "Knight")
        battle:AddHero(hero[id])
      end
      for _, id in ipairs({ 11, 21, 22, 25 }) do enlist(id) end
      function hit(target, value) return { target_id = target, value = value, is_damage = true } end
      function entry(effect, powers) return { caster_id = 11, effect_name = effect, powers = powers } end
      function attack(...) hero[11]:PlayAction({ action_name = "Attack", skill_id = 1203, effects = { ... } }) end)");
  }

  // The id must be enlisted, as the result is not checked. Call this again after a script has
  // replaced a hero, because an older reference belongs to the previous object.
  BattleHero& hero(int id) { return *battle->GetHero(id); }

  /// The objects of that name at or below `root`, by default the battle.
  std::vector<Transform*> All(std::string_view name, const SceneObject* root = nullptr) {
    auto found = (root ? *root : battle->object()).GetComponentsInChildren<Transform>(true);
    // Erasing keeps the order of the rest, and tests rely on it when they pick a result by index.
    std::erase_if(found, [&](const Transform* transform) { return transform->name() != name; });
    return found;
  }

  /// The names of the action instances that a hero has, oldest first.
  std::vector<std::string> Playing(int id) {
    std::vector<std::string> names;
    for (const Transform* child : hero(id).GetNode("timeline_playing")->children()) names.push_back(child->name());
    return names;
  }

  // A test that moves on to another battle must set the Lua global again, as it does not follow
  // this member.
  Ref<HeroBattleController> battle;

 private:
  void WriteKnight(const std::string& attackClips) {
    // Dying sets the animator's "Normal" to 2. The clip finds the animator through the key "body"
    // in the data tree next to its director.
    const std::string fall = ClipJson(0, 0.5, "AnimatorPlayableAsset", R"("_refAnimator": ["body"],
      "selector": {"selectType": "SetInt", "valueName": "Normal", "valueInt": 2})");
    // Action names and timelines pair up by index: "Attack" plays Swing and "Dead" plays Fall. The
    // head is tilted by 30 degrees so that tests can tell whether an effect mounted on it stays
    // upright.
    WriteAsset("Bundles/character/knight/Knight.json", R"({"components": [
      {"type": "Animator", "controller": {"parameters": {"Normal": 1}}},
      {"type": "BattleHero", "_HPValue": 1000, "_HPMaxValue": 1000,
       "_nodeNames": ["head", "hand", "timeline_playing", "timelines"],
       "_nodes": ["#Head", "#Hand", "#Playing", "#Timelines"],
       "_actionNames": ["Attack", "Dead"], "_actionTimelines": ["#Swing", "#Fall"]}], "children": [
      {"name": "Head", "position": [0, 2, 0], "rotation": [0, 0, 30]}, {"name": "Hand"}, {"name": "Playing"},
      {"name": "Timelines", "children": [{"name": "Swing", "components": [)" +
                                                           DirectorJson(attackClips) + R"(]},
        {"name": "Fall", "components": [)" + DirectorJson(fall) +
                                                           R"(,
          {"type": "ReferenceDataTree", "_refDataDict": {"_Keys": ["body"], "_Values": ["#Knight:Animator"]}}]}]}],
      "name": "Knight"})");
  }

  void WriteLabels() {
    WriteAsset("Bundles/ui/uibattleheroinfo/UIBattleHeroInfo.json",
               R"({"components": [{"type": "RectTransform"}, {"type": "UIBase"}]})");
    // The format leaves the components array open, so `rest` has to close it, after adding a
    // component or before adding children.
    const auto write = [this](const char* name, std::string_view rest) {
      WriteAsset(
          fmt::format("Bundles/icon/billboardbuttons/{}.json", name),
          fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Billboard"}}{}}})",
                      name, rest));
    };
    for (const char* name : {"HitInfo", "CritHitInfo", "HealInfo"}) write(name, R"(, {"type": "ImageNumber"}])");
    write("MissInfo", "]");
    write("BattleEffectName", R"(], "children": [{"components": [{"type": "Text"}]}])");
    write("EnemyHeroBattleStatue", R"(], "children": [{"name": "HPSlider", "components": [{"type": "Slider"}]}])");
  }
};

}  // namespace orbis
