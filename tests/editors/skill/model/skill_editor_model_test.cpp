/*
 * Checks the model behind the skill editor: which edits it accepts, what it has chosen afterwards,
 * and which events it raises. The fixture subscribes to the events and writes each one down as
 * text, and a test empties that record after each group of edits to compare it in order. The
 * choices nest as hero, skill, trigger and action, so a test has to make them from the outside in.
 */
#include "editors/skill/model/skill_editor_model.h"
#include "editors/skill/model/param_kinds.h"
#include "editors/skill/model/skill_editor_config.h"
#include "support/content_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A model with a hero of two skills that have no files, and a record of the events it raises.
class SkillEditorModelTest : public ContentTest {
 protected:
  SkillEditorModelTest() {
    // The config's Lua files are written as empty tables before the config is built below, so no
    // real trigger or action list plays a part.
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/skillTrigger.lua", "return {}");
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/skillAction.lua", "return {}");
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/HeroList.lua", "return {}");
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/BattleHeroNodeConfig.lua", "BattleHeroNodeConfig = {}");
    config = std::make_unique<SkillEditorConfig>();
    // `name` is copied into the handler, because the handler stays subscribed long after this call
    // has returned.
    const auto hear = [this](Event<>& event, std::string name) {
      event.Subscribe([this, name] { heard.push_back(name); });
    };
    hear(model.heroChanged, "hero");
    hear(model.triggersChanged, "triggers");
    hear(model.actionsChanged, "actions");
    hear(model.paramsChanged, "params");
    hear(model.copyMarkChanged, "copy");
    model.skillChosen.Subscribe([this](int id) { heard.push_back(fmt::format("skill {}", id)); });
    model.triggerChosen.Subscribe([this](int id) { heard.push_back(fmt::format("trigger {}", id)); });
    model.actionChosen.Subscribe([this](const std::string& key) { heard.push_back("action " + key); });
    model.refused.Subscribe([this](const std::string& reason) { heard.push_back("refused " + reason); });
  }

  // Setting a hero chooses none of its skills: the first event is just "hero", and the tests
  // choose skill 7 or 8 themselves.
  void GiveHero() {
    auto hero = std::make_unique<SkillEditor::Hero>("Assets/Bundles/hero/Knight_battle.json");
    for (const int id : {7, 8}) hero->HeroSkillList.push_back(std::make_shared<HeroSkill>(id, "skill", *config));
    model.SetHero(std::move(hero));
  }

  /// What was heard since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  // Declared before the model and so destroyed after it, since the skills that the model holds
  // were built with it.
  std::unique_ptr<SkillEditorConfig> config;
  SkillEditorModel model;
  std::vector<std::string> heard;
};

TEST_F(SkillEditorModelTest, EachEditRaisesItsOneEventAfterItIsMadeAndARefusalChangesNothing) {
  // Without a hero there is nothing to choose in, and nothing is heard.
  model.ChooseSkill(7);
  model.AddActionParam();
  EXPECT_THAT(Heard(), IsEmpty());
  GiveHero();
  EXPECT_THAT(Heard(), ElementsAre("hero"));

  model.ChooseSkill(8);
  EXPECT_EQ(model.currentSkill()->SkillID, 8);
  EXPECT_THAT(Heard(), ElementsAre("skill 8"));
  EXPECT_TRUE(model.AddTrigger(101, "const.TRI_ACTION_BEGIN_NEW", "begin"));
  // The same trigger number on the same skill is turned down. That raises `refused` in place of
  // `triggersChanged`, and the list keeps its single entry.
  EXPECT_FALSE(model.AddTrigger(101, "const.TRI_ACTION_BEGIN_NEW", "begin"));
  EXPECT_THAT(Heard(), ElementsAre("triggers", "refused 已经存在相同类型的触发器，不能多次创建！！"));
  EXPECT_EQ(model.currentSkill()->SkillTriggerList.size(), 1u);

  model.ChooseTrigger(101);
  ASSERT_TRUE(model.AddAction("playPauseAction", "pause"));
  ASSERT_TRUE(model.AddAction("playShakeAction", "shake"));
  model.ChooseAction("playPauseAction");
  model.AddActionParam();
  // Adding an action does not choose it, so "action" is heard once, for the explicit choice, and
  // the new parameter goes to that action.
  EXPECT_THAT(Heard(), ElementsAre("trigger 101", "actions", "actions", "action playPauseAction", "params"));

  // The mark and the paste: a copy into an action of the same kind only.
  const auto pause = model.currentAction()->SkillActionParamList.at(0);
  // Nothing is marked yet, so clearing changes nothing and raises no event.
  model.ClearCopyStatus(pause);
  EXPECT_THAT(Heard(), IsEmpty());
  model.SetCopyStatus(pause);
  EXPECT_TRUE(pause->IsCopyied);
  EXPECT_TRUE(model.PasteCopied());
  model.ChooseAction("playShakeAction");
  EXPECT_FALSE(model.PasteCopied());
  EXPECT_THAT(Heard(), ElementsAre("copy", "params", "action playShakeAction", "refused 粘贴失败"));
  // The paste added a second parameter beside the marked one, while the refused paste left the
  // shake action without any.
  EXPECT_EQ(model.currentTrigger()->SkillActionList.at(0)->SkillActionParamList.size(), 2u);
  EXPECT_TRUE(model.currentAction()->SkillActionParamList.empty());

  model.ClearCopyStatus(pause);
  EXPECT_FALSE(pause->IsCopyied);
  // The flag on the parameter and the model's own reference to it go together; without a
  // reference, the next paste has no source.
  EXPECT_EQ(model.copied(), nullptr);
  EXPECT_FALSE(model.PasteCopied());
  EXPECT_THAT(Heard(), ElementsAre("copy", "refused 没有复制技能配置"));

  // Taking the chosen trigger away takes the choice below it too.
  model.RemoveTrigger(101);
  // The removal raises "triggers" alone. A view has to take the lost trigger and action from that
  // event, as none follows for the choice itself.
  EXPECT_EQ(model.currentTrigger(), nullptr);
  EXPECT_EQ(model.currentAction(), nullptr);
  EXPECT_FALSE(model.PasteCopied());
  EXPECT_THAT(Heard(), ElementsAre("triggers", "refused 没有复制技能配置"));
}

}  // namespace
}  // namespace orbis
