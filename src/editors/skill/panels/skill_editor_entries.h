#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"

// Rows of the editor's lists and menus. Each is added to a fresh copy of its template, which has a button and an image
// on its root, a child "Text", and for triggers and actions a child "DeleteBtn". A row sends what the user does with it
// to the editor's model.
namespace orbis {

class HeroSkill;
class SkillAction;
class SkillEditorModel;
class SkillTrigger;
struct ActionKind;
struct TriggerKind;

/// What every row holds: the model that it sends its clicks to.
class SkillEditorEntry : public Component {
 protected:
  /// Throws before the row is bound.
  SkillEditorModel& model() const;

  std::shared_ptr<SkillEditorModel> m_Model;
};

/// A skill: white when its file exists, green while chosen, red without a file.
class UIConfigSkill_SkillItem : public SkillEditorEntry {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_SkillItem>& type);

  void Bind(std::shared_ptr<SkillEditorModel> model, const HeroSkill& skill);
  /// Recolours for the chosen skill, or for none without an id: 0 is the id of a skill listed without one.
  void OnSkillIndexChanged(std::optional<int> skillId);
  std::string ToString() const;

  int SkillID = 0;
  std::string SkillName;
  bool IsShow = false;

 private:
  void Awake() override;
};

class UIConfigSkill_TriggerItem : public SkillEditorEntry {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_TriggerItem>& type);

  void Bind(std::shared_ptr<SkillEditorModel> model, const SkillTrigger& trigger);
  void OnTriggerIndexChanged(int triggerId);

  int TriggerID = 0;
  std::string TextInEditor;

 private:
  void Awake() override;
};

class UIConfigSkill_ActionItem : public SkillEditorEntry {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_ActionItem>& type);

  void Bind(std::shared_ptr<SkillEditorModel> model, const SkillAction& action);
  void OnActionIndexChanged(const std::string& actionKey);

  std::string LuaKey;

 private:
  void Awake() override;
};

/// A row of the menu, which adds what it offers.
class SkillEditorMenuEntry : public SkillEditorEntry {
 protected:
  /// `chosen` runs first when the row is clicked, as the menu closes then.
  void Attach(std::shared_ptr<SkillEditorModel> model, std::function<void()> chosen, const std::string& text);
  /// Has a click run `chosen`, then `add`.
  void OnChosen(std::function<void()> add);

 private:
  std::function<void()> m_Chosen;
};

/// A trigger that the menu offers to add.
class UIMouseMenu_TriggerItem : public SkillEditorMenuEntry {
 public:
  static void Describe(TypeBuilder<UIMouseMenu_TriggerItem>& type);

  /// `chosen` runs first when it is clicked, as the menu closes then.
  void Bind(std::shared_ptr<SkillEditorModel> model, const TriggerKind& kind, std::function<void()> chosen);

  int triggerID = 0;
  std::string LuaKey;
  std::string TextInEditor;

 private:
  void Awake() override;
};

/// An action that the menu offers to add.
class UIMouseMenu_ActionItem : public SkillEditorMenuEntry {
 public:
  static void Describe(TypeBuilder<UIMouseMenu_ActionItem>& type);

  /// `chosen` runs first when it is clicked, as the menu closes then.
  void Bind(std::shared_ptr<SkillEditorModel> model, const ActionKind& kind, std::function<void()> chosen);

  std::string LuaKey;
  std::string TextInEditor;

 private:
  void Awake() override;
};

/// A component that marks what a node of the editor's scene holds; nothing reads it.
class SkillEditorNode : public Component {
 public:
  enum class SkillEditorNodeType { Skill, Trigger, Action };

  static void Describe(TypeBuilder<SkillEditorNode>& type);

  SkillEditorNodeType NodeType = SkillEditorNodeType::Skill;
};

}  // namespace orbis
