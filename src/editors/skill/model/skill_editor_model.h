#pragma once

#include <memory>
#include <string>

#include "editors/skill/model/skill_editor_hero.h"
#include "engine/reflect/event.h"

namespace orbis {

class SkillEditorStage;

/// What the skill editor edits: the hero, the chosen skill, trigger and action, and the parameter marked as copied.
/// Panels and forms send their edits here; each change raises its event once, after it is made, and an edit that is
/// refused changes nothing and raises `refused` with the reason instead. It lives in a shared pointer that its panels
/// hold.
class SkillEditorModel {
 public:
  SkillEditorModel() = default;
  SkillEditorModel(const SkillEditorModel&) = delete;
  SkillEditorModel& operator=(const SkillEditorModel&) = delete;

  /// The scene that shows the model; throws while there is none.
  SkillEditorStage& stage() const;
  SkillEditorStage* stageIfAny() const { return m_Stage; }
  void SetStage(SkillEditorStage* stage) { m_Stage = stage; }

  SkillEditor::Hero* hero() const { return m_Hero.get(); }
  /// Takes the place of the hero before, whose models leave the scene.
  void SetHero(std::unique_ptr<SkillEditor::Hero> hero);
  std::shared_ptr<HeroSkill> currentSkill() const;
  std::shared_ptr<SkillTrigger> currentTrigger() const;
  std::shared_ptr<SkillAction> currentAction() const;
  const std::shared_ptr<SkillActionParam>& copied() const { return m_Copied; }

  /// Each chooses what it names when there is one; the event still comes, with what was asked for, so that the lists
  /// show the choice, as long as there is a level above to choose in.
  void ChooseSkill(int skillId);
  void ChooseTrigger(int triggerId);
  void ChooseAction(const std::string& actionKey);

  /// Refused when the chosen skill already has a trigger of that id.
  bool AddTrigger(int triggerId, const std::string& luaKey, const std::string& textInEditor);
  void RemoveTrigger(int triggerId);
  /// Refused when the chosen trigger already has an action of that key.
  bool AddAction(const std::string& actionKey, const std::string& textInEditor);
  void RemoveAction(const std::string& actionKey);
  void AddActionParam();
  /// A copy of the one marked as copied, into the chosen action, which must be of its kind.
  bool PasteCopied();
  void RemoveActionParam(const std::shared_ptr<SkillActionParam>& param);

  /// Marks that one parameter of the hero, or none, as the copied one.
  void SetCopyStatus(const std::shared_ptr<SkillActionParam>& param);
  /// Takes the mark from this parameter; another one marked since keeps its own.
  void ClearCopyStatus(const std::shared_ptr<SkillActionParam>& param);

  Event<> heroChanged;
  Event<int> skillChosen;
  Event<int> triggerChosen;
  Event<std::string> actionChosen;
  /// The chosen skill gained or lost a trigger.
  Event<> triggersChanged;
  /// The chosen trigger gained or lost an action.
  Event<> actionsChanged;
  /// The chosen action gained a parameter, or a parameter of the hero went.
  Event<> paramsChanged;
  Event<> copyMarkChanged;
  Event<std::string> refused;

 private:
  std::unique_ptr<SkillEditor::Hero> m_Hero;
  std::shared_ptr<SkillActionParam> m_Copied;
  SkillEditorStage* m_Stage = nullptr;
};

}  // namespace orbis
