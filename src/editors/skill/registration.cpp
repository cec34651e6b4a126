/*
 * Enters the skill editor's controller, panels, list entries and node type in the type registry,
 * each under a fixed name and with its base type.
 */
#include "editors/skill/registration.h"

#include "editors/skill/forms/action_param_item.h"
#include "editors/skill/panels/skill_editor_entries.h"
#include "editors/skill/panels/skill_editor_panels.h"
#include "editors/skill/skill_editor_controller.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterSkillEditorTypes(TypeRegistry& types) {
  types.Add<SkillEditorContorller, Component>("SkillEditorContorller");
  // Added ahead of the five panels below, which name it as their base.
  types.Add<SkillEditorUIBase, Component>("SkillEditorUIBase");
  types.Add<UIMain, SkillEditorUIBase>("UIMain");
  types.Add<UIConfigSkill, SkillEditorUIBase>("UIConfigSkill");
  types.Add<UIMouseMenu, SkillEditorUIBase>("UIMouseMenu");
  types.Add<UITips, SkillEditorUIBase>("UITips");
  types.Add<UIConfrimTips, SkillEditorUIBase>("UIConfrimTips");
  // List entries and forms are plain components: they are bound to one piece of data and do not
  // open or close like panels.
  types.Add<UIConfigSkill_SkillItem, Component>("UIConfigSkill_SkillItem");
  types.Add<UIConfigSkill_TriggerItem, Component>("UIConfigSkill_TriggerItem");
  types.Add<UIConfigSkill_ActionItem, Component>("UIConfigSkill_ActionItem");
  types.Add<UIMouseMenu_TriggerItem, Component>("UIMouseMenu_TriggerItem");
  types.Add<UIMouseMenu_ActionItem, Component>("UIMouseMenu_ActionItem");
  types.Add<UIConfigSkill_ActionParamItem, Component>("UIConfigSkill_ActionParamItem");
  // The names form one space-separated list, so their order matters.
  AddEnumInOrder<SkillEditorNode::SkillEditorNodeType>(types, "SkillEditorNodeType", "Skill Trigger Action");
  types.Add<SkillEditorNode, Component>("SkillEditorNode");
}

}  // namespace orbis
