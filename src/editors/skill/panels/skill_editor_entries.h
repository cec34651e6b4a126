#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

// Rows of the editor's lists and menus. Each is added to a fresh copy of its template, which has a button and an image
// on its root, a child "Text", and for triggers and actions a child "DeleteBtn".
namespace orbis {

class HeroSkill;
class SkillAction;
class SkillTrigger;

/// A skill: white when its file exists, green while chosen, red without a file.
class UIConfigSkill_SkillItem : public Component {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_SkillItem>& type);

  void Bind(const HeroSkill& skill);
  /// Recolours for the chosen skill, or for none without an id: 0 is the id of a skill listed without one.
  void OnSkillIndexChanged(std::optional<int> skillId);
  std::string ToString() const;

  int SkillID = 0;
  std::string SkillName;
  bool IsShow = false;

 private:
  void Awake() override;
};

class UIConfigSkill_TriggerItem : public Component {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_TriggerItem>& type);

  void Bind(const SkillTrigger& trigger);
  void OnTriggerIndexChanged(int triggerId);

  int TriggerID = 0;
  std::string TextInEditor;

 private:
  void Awake() override;
};

class UIConfigSkill_ActionItem : public Component {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_ActionItem>& type);

  void Bind(const SkillAction& action);
  void OnActionIndexChanged(const std::string& actionKey);

  std::string LuaKey;

 private:
  void Awake() override;
};

/// A trigger that the menu offers to add.
class UIMouseMenu_TriggerItem : public Component {
 public:
  static void Describe(TypeBuilder<UIMouseMenu_TriggerItem>& type);

  void Bind(int triggerId, std::string luaKey, std::string textInEditor);

  int triggerID = 0;
  std::string LuaKey;
  std::string TextInEditor;

 private:
  void Awake() override;
};

/// An action that the menu offers to add.
class UIMouseMenu_ActionItem : public Component {
 public:
  static void Describe(TypeBuilder<UIMouseMenu_ActionItem>& type);

  void Bind(std::string luaKey, std::string textInEditor);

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
