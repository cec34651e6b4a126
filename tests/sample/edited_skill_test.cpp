#include "battle/report/action_items.h"
#include "battle/report/battle_action_controller.h"
#include "battle/report/hero.h"
#include "battle/report/hero_battle_manager.h"
#include "editors/skill/model/hero_skill.h"
#include "editors/skill/model/param_kinds.h"
#include "editors/skill/skill_editor_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/scene_manager.h"
#include "engine/canvas/text/characters.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

/// Skills made in the sample's skill editor, then shown by the game's battle-report player from the packed scripts.
class EditedSkillTest : public GameTest {
 protected:
  SkillEditorContorller& editor() { return *SkillEditorContorller::Instance(); }

  /// A new parameter of that kind in the current trigger, in an action of its own.
  template <class Kind>
  Kind& Add() {
    editor().AddAction(std::string(Kind::kActionKey), "");
    editor().ChangeAction(std::string(Kind::kActionKey));
    editor().AddActionParam();
    return dynamic_cast<Kind&>(*editor().model().currentAction()->SkillActionParamList.back());
  }
  void Trigger(int id, const std::string& key) {
    editor().AddTrigger(id, key, "");
    editor().ChangeTrigger(id);
  }

  Hero& hero(int id) { return *Lua<Ref<Hero>>(fmt::format("return player.heroes[{}]", id)); }
  template <class Item>
  std::vector<const Item*> ItemsOf(int id) {
    std::vector<const Item*> found;
    for (const auto& item : hero(id).battleActionController().items()) {
      if (const auto* each = dynamic_cast<const Item*>(item.get())) found.push_back(each);
    }
    return found;
  }
  Vector3 NodeOf(int id, std::string_view name) {
    for (const Transform* each : hero(id).object().GetComponentsInChildren<Transform>(true)) {
      if (each->name() == name) return each->position();
    }
    throw Error("hero {} has no node {}", id, name);
  }
};

TEST_F(EditedSkillTest, ASkillSavedByTheEditorPlaysInTheGamesBattleReport) {
  OpenSampleScene("SkillEditor", {1600, 900});
  Step(3);
  editor().LoadHero("Assets/Bundles/hero/Knight_battle.json");

  // The caster's side: a swing, a fireball that flies from the hand to the target, the skill's name at its default
  // colour, a shake (which the battle's scheduler knows and leaves alone) and a short pause. The target's side: three
  // numbers. A third trigger that the report never plays must still load.
  editor().ChangeSkill(100102);
  Trigger(101, "const.TRI_ACTION_BEGIN_NEW");
  Add<SkillActionParamAnimation>().Duration = 600;
  auto& fireball = Add<SkillActionParamEffects>();
  fireball.AssetBundlePath = "effects/Fireball";
  fireball.EffectParent = "Global|Battle";
  fireball.StartTime = 100;
  fireball.Duration = 500;
  fireball.MoveAble = true;
  fireball.FlyTime = 300;
  auto& name = Add<SkillActionParamSkillNameTips>();
  name.LocalizationID = "skill_1001";
  name.Duration = 900;
  auto& shake = Add<SkillActionParamShakeCamera>();
  shake.Duration = 400;
  shake.Strength = 0.5f;
  auto& pause = Add<SkillActionParamPause>();
  pause.StartTime = 500;
  pause.Duration = 100;
  Trigger(102, "const.TRI_SKILL_BEFORE_EFFECT_NEW");
  auto& numbers = Add<SkillActionParamDmageTips>();
  numbers.StartTime = 450;
  numbers.Duration = 200;
  numbers.Times = 3;
  Trigger(105, "const.TRI_DEAD_NEW");
  Add<SkillActionParamAnimation>().AnimationName = "Dead";
  // A skill that shows only on its targets.
  editor().ChangeSkill(100103);
  Trigger(102, "const.TRI_SKILL_BEFORE_EFFECT_NEW");
  Add<SkillActionParamDmageTips>();
  editor().SaveSkillAsLua();

  // The game packs the saved files again and plays a report that names both skills.
  WriteAsset("LuaScripts/GameEngineInit.lua", R"(
    CoController = require("CoController")
    LogicMain = require("LogicMain")
    LogicMain.AddFeatures({ "Features.Battle" })
    ReportPlayer = require("HeroBattle.ReportPlayer")
    function PlayEdited()
      local report = {
        heroes = { { id = 11, model = "Knight", hp = 1000, maxHp = 1000 }, { id = 21, model = "Orc", hp = 800, maxHp = 800 } },
        actions = {
          { caster = 11, skill = 100102, targets = { { id = 21, delta = -300, hp = 500 } } },
          { caster = 11, skill = 100103, targets = { { id = 21, delta = -50, hp = 450 } } },
        },
      }
      arena = Game.ResourceController.LoadObject("battle/Arena")
      labels = Game.ResourceController.LoadObject("ui/battlestatus/BattleLabels")
      labels.transform:SetParent(GameController.instance.transform:Find("UIBillboard"), false)
      player = ReportPlayer.New(report, labels)
      player:Play(function(index) action = index end)
      played = true
    end)");
  RestartEngine();
  Boot();
  StepUntil([&] { return Lua<bool>("return LogicMain.started"); });
  Lua("CoController.Spawn(PlayEdited)");
  StepUntil([&] { return HeroBattleManager::Instance() && Lua<bool>("return player ~= nil"); });
  HeroBattleManager& manager = *HeroBattleManager::Instance();
  const Vector3 hand = NodeOf(11, "Hand");
  const Vector3 chest = NodeOf(21, "Chest");

  // What shows is read on the battle clock, frame by frame, until the first action is over.
  std::string state;
  std::string words;
  bool slowed = false;
  std::optional<Vector3> setOff;
  std::optional<Vector3> landed;
  size_t popped = 0;
  StepUntil([&] {
    const float time = manager.BattleTime;
    if (time > 0 && time < 500 && state.empty()) state = hero(11).animator->GetCurrentAnimatorStateInfo().name;
    for (const auto* tip : ItemsOf<ActionRunnerItemTextTips>(11)) {
      if (tip->tip() && tip->tip()->activeInHierarchy()) words = tip->tip()->GetComponentInChildren<Text>()->text();
    }
    for (const auto* effect : ItemsOf<ActionRunnerItemEffect>(11)) {
      if (!effect->EffectGo || !effect->EffectGo->activeInHierarchy()) continue;
      if (!setOff) setOff = effect->EffectGo->transform().position();
      if (time >= 400 && !landed) landed = effect->EffectGo->transform().position();
    }
    if (Lua<int>("return action or 0") == 2) return true;
    popped = std::max(popped, ItemsOf<ActionRunnerItemDmageTips>(21).size());
    if (time >= 510 && time < 590) slowed = slowed || (manager.IsPauseBattle && Time().timeScale() < 0.11f);
    return false;
  });
  EXPECT_EQ(state, "Attack");
  ASSERT_TRUE(setOff && landed);
  EXPECT_LT(glm::distance(*setOff, hand), glm::distance(hand, chest) / 4);
  EXPECT_LT(glm::distance(*landed, chest), 0.05f);
  EXPECT_EQ(popped, 3u);
  EXPECT_TRUE(slowed);

  // The default colour is a colour: only the skill's name shows, none of its tag.
  const std::string title = Lua<std::string>("return LocalizationTool.GetLocalizedText('skill_1001')");
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(words, "<color=#FFFFFF>" + title + "</color>");
  std::vector<CharacterStyle> styles;
  ParseRichText(DecodeUtf8(words), {}, styles);
  const auto glyphs = std::count_if(styles.begin(), styles.end(), [](const CharacterStyle& each) {
    return each.role == CharacterStyle::Role::Glyph;
  });
  EXPECT_EQ(glyphs, static_cast<std::ptrdiff_t>(DecodeUtf8(title).size()));

  // The skill without a caster's side still shows its number on the target, and the report plays to its end.
  const auto second = ItemsOf<ActionRunnerItemDmageTips>(21);
  EXPECT_EQ(std::count_if(second.begin(), second.end(), [](const auto* each) { return each->value() == -50; }), 1);
  StepUntil([&] { return Lua<bool>("return played == true"); });
}

}  // namespace
}  // namespace orbis
