/*
 * Builds the scene that battle-report tests play in: assets first, then the booted engine, the
 * cameras and formations, and last a Lua script that creates the heroes. Stage does all of this
 * and has to run before the other helpers, which reach into what it leaves behind. C++ and Lua
 * work on the same objects: hero() reads the script's table, and the labels object is handed to
 * Lua as a global.
 */
#pragma once

#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "support/game_test.h"

namespace orbis {

/// A battle-report scene with five knights a side: the player's at x = -4, the enemy's at x = 4, each 2 apart in z.
/// Scripts have `manager`, `hero[id]`, `status[id]` (the bars) and `event(lists, change)` to build event tables.
class ReportTest : public GameTest {
 protected:
  void Stage() {
    WriteKnight();
    WriteTips();
    WriteAsset("Bundles/localization/localization_cn.txt", "skill_fire\t火球\n");
    WriteAsset("Bundles/character/effects/Fireball.json", R"({"name": "Fireball"})");
    WriteAsset("Bundles/ui/status/Status.json", R"({"name": "Status", "components": [{"type": "RectTransform"}],
      "children": [{"name": "HPSlider", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "HPRedSlider", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    Boot();
    Spawn(R"({"name": "SceneCamera_HeroBattle", "position": [0, 10, -14], "components": [{"type": "Camera"}],
              "children": [{"name": "BlackScreen", "active": false}]})");
    Spawn(R"({"name": "BillboardCamera_HeroBattle", "components": [{"type": "Camera", "enabled": false}]})");
    labels = Spawn(R"({"name": "Labels", "components": [{"type": "RectTransform"}]})");
    std::string slots;
    // Slots go to z = 2, 4, 6, 8 and 10, so slot 3 stands level with the centre objects at z = 6.
    // The comma goes before each entry but the first, as JSON allows none after the last.
    for (int n = 1; n <= 5; ++n) {
      slots += fmt::format(R"({}{{"name": "Hero{}Node", "position": [-4, 0, {}]}})", n > 1 ? "," : "", n, n * 2);
    }
    std::string enemies;
    for (int n = 1; n <= 5; ++n) {
      enemies += fmt::format(R"({}{{"name": "Enemy{}Node", "position": [4, 0, {}]}})", n > 1 ? "," : "", n, n * 2);
    }
    battle = Spawn(fmt::format(R"({{"name": "Battle", "components": [{{"type": "HeroBattleManager"}}], "children": [
      {{"name": "PlayerFormation", "children": [{}]}}, {{"name": "EnemyFormation", "children": [{}]}},
      {{"name": "1_center", "position": [-4, 0, 6]}}, {{"name": "2_center", "position": [4, 0, 6]}}]}})",
                               slots, enemies));
    // The script below reads labels.transform for each knight, so the global has to exist first.
    lua().globals().Set("labels", labels);
    // The team is the tens digit of the id: floor(24 / 10) = 2. event() changes the table it is
    // given and returns that same one; without a change it sets netBattleEventData to nil. fill()
    // gives both bars to two decimals, HPSlider first, such as 0.50/1.00.
    Lua(R"(
      manager = HeroBattleManager.Instance
      manager.BattleHeroNodeConfig = { [7] = { fire = "Shield" },
                                       defaultNodeConfig = { head = "Head", hit = "Body", fire = "Hand" } }
      hero, status = {}, {}
      for _, id in ipairs({ 11, 12, 13, 14, 15, 21, 22, 23, 24, 25 }) do
        local knight = manager:CreateHero({ HeroType = 1, Team = math.floor(id / 10), ID = id }, id, "Knight")
        knight.MaxHP, knight.HP = 1000, 1000
        status[id] = Game.ResourceController.LoadObject("ui/status/Status")
        knight.StatusUI, knight.UIBattleHeroInfoTr = status[id], labels.transform
        hero[id] = knight
      end
      function event(lists, change)
        lists.netBattleEventData = change and { ValueChangeItem = change } or nil
        return lists
      end
      function fill(id) return string.format("%.2f/%.2f", hero[id].HPSlider.fillAmount, hero[id].HPRedSlider.fillAmount) end)");
  }

  // Asks Lua on each call, so it follows the script if another hero is put under the id. The id
  // must be in the table, because the Ref is dereferenced at once.
  Hero& hero(int id) { return *Lua<Ref<Hero>>(fmt::format("return hero[{}]", id)); }
  HeroBattleManager& manager() { return *HeroBattleManager::Instance(); }

  /// The active objects of that name, anywhere.
  int Shown(std::string_view name) {
    int count = 0;
    engine().scenes().VisitObjects(false, [&](const SceneObject& each) {
      if (each.name() == name) ++count;
      return true;
    });
    return count;
  }

  Ref<SceneObject> battle;
  Ref<SceneObject> labels;

 private:
  void WriteKnight() {
    // Attack moves the Knight child to x = 1 at 0.25 s and back by 0.5 s, then passes on to Idle.
    // Dead has no transition, and its last key is the turned pose. The curves find the child by
    // its name, so renaming it means changing their paths too.
    WriteAsset("Bundles/character/knight/Knight_battle.json", R"({"name": "Knight_battle", "components": [
      {"type": "Animator", "controller": {"parameters": {"Normal": 1, "Action": 3}, "layers": [{"states": [
        {"name": "Idle", "loop": true},
        {"name": "Attack", "transitions": [{"to": "Idle"}], "clip": {"curves": [
          {"path": "Knight", "property": "localPosition.x", "keys": [[0, 0], [0.25, 1], [0.5, 0]]}]}},
        {"name": "Dead", "clip": {"curves": [
          {"path": "Knight", "property": "localRotation", "keys": [[0, 0, 0, 0], [0.25, 0, 0, 90]]}]}}]}]}}],
      "children": [{"name": "Knight", "children": [
        {"name": "Body", "position": [0, 1, 0], "components": [{"type": "MeshFilter", "mesh": "@Engine/Meshes/Cube"},
                                                               {"type": "MeshRenderer"}]},
        {"name": "Head", "position": [0, 2, 0]}, {"name": "Hand", "position": [0.5, 1, 0]},
        {"name": "Shield", "active": false}]}]})");
  }

  void WriteTips() {
    // The template leaves the components array open, so rest has to close it: a lone bracket for
    // MissInfo, one more component or a list of children for the others.
    const auto write = [this](const char* name, std::string_view rest) {
      WriteAsset(fmt::format("Bundles/icon/billboardbuttons/{}.json", name),
                 fmt::format(R"({{"name": "{}", "components": [{{"type": "RectTransform"}}, {{"type": "Billboard"}},
                   {{"type": "DmageTips"}}{}}})",
                             name, rest));
    };
    for (const char* name : {"HitInfo", "CritHitInfo", "HealInfo", "ParHitInfo"}) {
      write(name, R"(, {"type": "ImageNumber"}])");
    }
    write("MissInfo", "]");
    write("BattleEffectName", R"(], "children": [{"components": [{"type": "RectTransform"}, {"type": "Text"}]}])");
  }
};

}  // namespace orbis
