/*
 * Applies the edits that panels send to the chosen hero, skill, trigger or action, and raises
 * events for the views afterwards. The selection is not stored here: it is followed from the hero
 * down through the current item of each level, so a gap at one level leaves the levels below it
 * empty. Copying keeps a pointer to the marked parameter, and the clone is made only on pasting.
 */
#include "editors/skill/model/skill_editor_model.h"

#include "engine/base/error.h"

namespace orbis {

SkillEditorStage& SkillEditorModel::stage() const {
  if (!m_Stage) throw Error("the skill editor has no controller");
  return *m_Stage;
}

void SkillEditorModel::SetHero(std::unique_ptr<SkillEditor::Hero> hero) {
  // The old models go before the new hero is taken over and before listeners hear of it. The
  // copied parameter stays, so it can be pasted into a skill of the next hero.
  if (m_Hero) m_Hero->Release();
  m_Hero = std::move(hero);
  heroChanged.Invoke();
}

std::shared_ptr<HeroSkill> SkillEditorModel::currentSkill() const {
  return m_Hero ? m_Hero->CurrentHeroSkill : nullptr;
}

std::shared_ptr<SkillTrigger> SkillEditorModel::currentTrigger() const {
  const auto skill = currentSkill();
  return skill ? skill->CurrentTrigger : nullptr;
}

std::shared_ptr<SkillAction> SkillEditorModel::currentAction() const {
  const auto trigger = currentTrigger();
  return trigger ? trigger->CurrentSkillAction : nullptr;
}

void SkillEditorModel::ChooseSkill(int skillId) {
  if (!m_Hero) return;
  // The hero updates its selection first, so a listener that asks for currentSkill sees the
  // result.
  m_Hero->OnSkillChanged(skillId);
  skillChosen.Invoke(skillId);
}

void SkillEditorModel::ChooseTrigger(int triggerId) {
  const auto skill = currentSkill();
  if (!skill) return;
  skill->OnTriggerChanged(triggerId);
  triggerChosen.Invoke(triggerId);
}

void SkillEditorModel::ChooseAction(const std::string& actionKey) {
  const auto trigger = currentTrigger();
  if (!trigger) return;
  trigger->OnActionChanged(actionKey);
  actionChosen.Invoke(actionKey);
}

bool SkillEditorModel::AddTrigger(int triggerId, const std::string& luaKey, const std::string& textInEditor) {
  const auto skill = currentSkill();
  if (!skill) return false;
  // The check comes before the change, so a refusal leaves the triggers as they were and raises
  // only `refused`.
  if (!skill->CheckTriggerValid(triggerId)) {
    refused.Invoke("已经存在相同类型的触发器，不能多次创建！！");
    return false;
  }
  skill->AddTrigger(triggerId, luaKey, textInEditor);
  triggersChanged.Invoke();
  return true;
}

void SkillEditorModel::RemoveTrigger(int triggerId) {
  const auto skill = currentSkill();
  if (!skill) return;
  skill->RemoveTrigger(triggerId);
  triggersChanged.Invoke();
}

bool SkillEditorModel::AddAction(const std::string& actionKey, const std::string& textInEditor) {
  const auto trigger = currentTrigger();
  if (!trigger) return false;
  if (!trigger->CheckCreateActionValid(actionKey)) {
    refused.Invoke("已经存在相同的action，不能同时存在多个");
    return false;
  }
  trigger->AddAction(actionKey, textInEditor);
  actionsChanged.Invoke();
  return true;
}

void SkillEditorModel::RemoveAction(const std::string& actionKey) {
  const auto trigger = currentTrigger();
  if (!trigger) return;
  trigger->RemoveAction(actionKey);
  actionsChanged.Invoke();
}

void SkillEditorModel::AddActionParam() {
  const auto action = currentAction();
  // The event depends on the action's answer; without a chosen action nothing happens.
  if (action && action->AddActionParam()) paramsChanged.Invoke();
}

bool SkillEditorModel::PasteCopied() {
  if (!m_Copied) {
    refused.Invoke("没有复制技能配置");
    return false;
  }
  const auto action = currentAction();
  if (!action) {
    refused.Invoke("当前没有选中战斗类型");
    return false;
  }
  // A parameter fits only an action whose key equals the one its kind reports.
  if (m_Copied->actionKey() != action->LuaKey) {
    refused.Invoke("粘贴失败");
    return false;
  }
  // Cloning at this point pastes the values as they are now, including edits made since the copy
  // was marked. Each paste gets its own object.
  const auto copy = m_Copied->Clone();
  // The clone takes over the mark with the other members, and it has to go because only the source
  // is the copied one.
  copy->IsCopyied = false;
  action->PasteSkillActionParam(copy);
  paramsChanged.Invoke();
  return true;
}

void SkillEditorModel::RemoveActionParam(const std::shared_ptr<SkillActionParam>& param) {
  // The action comes from the parameter's own parent link, not from the selection, so a parameter
  // of an action that is not chosen can be removed too.
  if (const auto action = param->SkillActionParent.lock()) action->RemveActionParam(param);
  paramsChanged.Invoke();
}

void SkillEditorModel::SetCopyStatus(const std::shared_ptr<SkillActionParam>& param) {
  m_Copied = param;
  if (m_Hero) {
    for (const auto& skill : m_Hero->HeroSkillList) {
      for (const auto& trigger : skill->SkillTriggerList) {
        for (const auto& action : trigger->SkillActionList) {
          // Every parameter of the hero is visited, so this one assignment sets the new mark and
          // clears an older one wherever it was. A null `param` clears them all.
          for (const auto& each : action->SkillActionParamList) each->IsCopyied = each == param;
        }
      }
    }
  }
  copyMarkChanged.Invoke();
}

void SkillEditorModel::ClearCopyStatus(const std::shared_ptr<SkillActionParam>& param) {
  // The flag and the pointer are tested separately, since they can differ: after a change of hero,
  // a parameter of the old one may still carry its flag while m_Copied already names another.
  if (!param->IsCopyied && m_Copied != param) return;
  param->IsCopyied = false;
  if (m_Copied == param) m_Copied = nullptr;
  copyMarkChanged.Invoke();
}

}  // namespace orbis
