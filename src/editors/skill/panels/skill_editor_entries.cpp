/*
 * Connects the rows of the skill editor's lists and menus to the model. Awake subscribes to a
 * row's buttons, Bind then gives it the model and the item it stands for, and a click reads those
 * members when it happens. List rows choose or remove an item and repaint themselves when told of
 * a new choice. Menu rows run the callback they were given and then add their item to the model.
 */
#include "editors/skill/panels/skill_editor_entries.h"

#include <filesystem>

#include "editors/skill/model/skill_editor_config.h"
#include "editors/skill/model/skill_editor_model.h"
#include "editors/skill/skill_editor_stage.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/type_registry.h"

namespace orbis {
namespace {

constexpr Color kChosen{0, 1, 0, 1};
constexpr Color kMissing{1, 0, 0, 1};

/// The part of an entry's template; throws for a template without it.
template <class Part>
Part& PartOf(const Component& entry, std::string_view child = "") {
  // An empty `child` means the entry's own object. A missing child and a child without the
  // component end in the same exception.
  const Transform* holder = child.empty() ? &entry.transform() : entry.transform().Find(child);
  Part* part = holder ? holder->object().GetComponent<Part>() : nullptr;
  if (!part) throw Error("the entry {} has no {} {}", entry.name(), child, TypeOf<Part>().name);
  return *part;
}

void Show(const Component& entry, const std::string& text) { PartOf<Text>(entry, "Text").SetText(text); }

void Paint(const Component& entry, Color color) { PartOf<Graphic>(entry).SetColor(color); }

template <class Handler>
void OnClick(Component& entry, Handler handler) {
  PartOf<Button>(entry).onClick.Subscribe(entry, std::move(handler));
}

template <class Handler>
void OnDelete(Component& entry, Handler handler) {
  PartOf<Button>(entry, "DeleteBtn").onClick.Subscribe(entry, std::move(handler));
}

// The disk is asked on each call, so a row leaves the missing colour at the first repaint after
// its skill was saved.
bool HasFile(int skillId) { return std::filesystem::exists(SkillEditorConfig::GetLuaConfigPath(skillId)); }

}  // namespace

SkillEditorModel& SkillEditorEntry::model() const {
  if (!m_Model) throw Error("the entry {} is not bound", name());
  return *m_Model;
}

void UIConfigSkill_SkillItem::Describe(TypeBuilder<UIConfigSkill_SkillItem>& type) {
  // The names are plain strings beside the member pointers, so renaming a member does not rename
  // its field.
  type.Field("SkillID", &UIConfigSkill_SkillItem::SkillID)
      .Field("SkillName", &UIConfigSkill_SkillItem::SkillName)
      .Field("IsShow", &UIConfigSkill_SkillItem::IsShow);
}

void UIConfigSkill_SkillItem::Awake() {
  // The handler reads SkillID and the model on the click, not now, so it can be set up before Bind
  // fills them.
  OnClick(*this, [this] { model().ChooseSkill(SkillID); });
}

void UIConfigSkill_SkillItem::Bind(std::shared_ptr<SkillEditorModel> model, const HeroSkill& skill) {
  m_Model = std::move(model);
  SkillID = skill.SkillID;
  SkillName = skill.SkillName;
  Show(*this, ToString());
  // Binding shows only whether the file exists; the chosen colour comes from OnSkillIndexChanged.
  Paint(*this, HasFile(SkillID) ? kWhite : kMissing);
}

void UIConfigSkill_SkillItem::OnSkillIndexChanged(std::optional<int> skillId) {
  // A missing file outranks the choice, so a chosen skill without one stays red. An empty optional
  // equals no int: with nothing chosen, the row of skill 0 is not painted as chosen, while an id
  // of 0 does choose it.
  Paint(*this, !HasFile(SkillID) ? kMissing : skillId == SkillID ? kChosen : kWhite);
}

std::string UIConfigSkill_SkillItem::ToString() const { return fmt::format("{} - {}", SkillID, SkillName); }

void UIConfigSkill_TriggerItem::Describe(TypeBuilder<UIConfigSkill_TriggerItem>& type) {
  type.Field("TriggerID", &UIConfigSkill_TriggerItem::TriggerID)
      .Field("TextInEditor", &UIConfigSkill_TriggerItem::TextInEditor);
}

void UIConfigSkill_TriggerItem::Awake() {
  OnClick(*this, [this] { model().ChooseTrigger(TriggerID); });
  OnDelete(*this, [this] {
    // The answer may come after this row is gone with its list.
    model().stage().ShowConfirmTip("确定要删除节点吗？", [model = m_Model, triggerId = TriggerID](bool confirmed) {
      // The captured pointer keeps the model alive until the answer, and the copied id still names
      // the trigger if another has been chosen meanwhile.
      if (confirmed) model->RemoveTrigger(triggerId);
    });
  });
}

void UIConfigSkill_TriggerItem::Bind(std::shared_ptr<SkillEditorModel> model, const SkillTrigger& trigger) {
  m_Model = std::move(model);
  TriggerID = trigger.TriggerID;
  Show(*this, trigger.TextInEditor);
  // Read through m_Model because the parameter `model` has been moved from. Asking for the current
  // trigger lets a rebuilt list show the choice at once.
  const auto current = m_Model->currentTrigger();
  Paint(*this, current && current->TriggerID == TriggerID ? kChosen : kWhite);
}

void UIConfigSkill_TriggerItem::OnTriggerIndexChanged(int triggerId) {
  // Compares with the id that was asked for, so an id that no row has turns every row told of it
  // white.
  Paint(*this, triggerId == TriggerID ? kChosen : kWhite);
}

void UIConfigSkill_ActionItem::Describe(TypeBuilder<UIConfigSkill_ActionItem>& type) {
  type.Field("LuaKey", &UIConfigSkill_ActionItem::LuaKey);
}

void UIConfigSkill_ActionItem::Awake() {
  OnClick(*this, [this] { model().ChooseAction(LuaKey); });
  // Unlike a trigger, an action is removed without asking first.
  OnDelete(*this, [this] {
    // Destroying the lists destroys this entry, so the key and the model are taken first.
    const std::string key = LuaKey;
    const std::shared_ptr<SkillEditorModel> edited = m_Model;
    // The key is passed by reference, so it has to be the local copy and not the member of a row
    // that may be destroyed during the call.
    edited->RemoveAction(key);
  });
}

void UIConfigSkill_ActionItem::Bind(std::shared_ptr<SkillEditorModel> model, const SkillAction& action) {
  m_Model = std::move(model);
  LuaKey = action.LuaKey;
  Show(*this, action.TextInEditor);
  const auto current = m_Model->currentAction();
  // The action is compared by key, which is enough within one trigger, as the model refuses a
  // second action with the same key.
  Paint(*this, current && current->LuaKey == LuaKey ? kChosen : kWhite);
}

void UIConfigSkill_ActionItem::OnActionIndexChanged(const std::string& actionKey) {
  Paint(*this, actionKey == LuaKey ? kChosen : kWhite);
}

void UIMouseMenu_TriggerItem::Describe(TypeBuilder<UIMouseMenu_TriggerItem>& type) {
  type.Field("triggerID", &UIMouseMenu_TriggerItem::triggerID)
      .Field("LuaKey", &UIMouseMenu_TriggerItem::LuaKey)
      .Field("TextInEditor", &UIMouseMenu_TriggerItem::TextInEditor);
}

void SkillEditorMenuEntry::Attach(std::shared_ptr<SkillEditorModel> model, std::function<void()> chosen,
                                  const std::string& text) {
  m_Model = std::move(model);
  m_Chosen = std::move(chosen);
  Show(*this, text);
}

void SkillEditorMenuEntry::OnChosen(std::function<void()> add) {
  OnClick(*this, [this, add = std::move(add)] {
    // The callback is optional; calling an empty std::function would throw.
    if (m_Chosen) m_Chosen();
    add();
  });
}

void UIMouseMenu_TriggerItem::Awake() {
  // The result can be ignored because the model itself raises `refused` for a duplicate.
  OnChosen([this] { model().AddTrigger(triggerID, LuaKey, TextInEditor); });
}

void UIMouseMenu_TriggerItem::Bind(std::shared_ptr<SkillEditorModel> model, const TriggerKind& kind,
                                   std::function<void()> chosen) {
  // The row copies what it needs from `kind`, so it does not depend on the list of kinds after
  // binding.
  triggerID = kind.id;
  LuaKey = kind.luaKey;
  TextInEditor = kind.textInEditor;
  Attach(std::move(model), std::move(chosen), TextInEditor);
}

void UIMouseMenu_ActionItem::Describe(TypeBuilder<UIMouseMenu_ActionItem>& type) {
  type.Field("LuaKey", &UIMouseMenu_ActionItem::LuaKey).Field("TextInEditor", &UIMouseMenu_ActionItem::TextInEditor);
}

void UIMouseMenu_ActionItem::Awake() {
  OnChosen([this] {
    // False means a duplicate or no chosen trigger; the selection then stays and no tip is shown.
    // The action must exist before it can be chosen below.
    if (!model().AddAction(LuaKey, TextInEditor)) return;
    // A new action has no parameters, so it shows no form: it is chosen, and the tip says how to give it one.
    model().ChooseAction(LuaKey);
    model().stage().ShowNote(fmt::format("已添加“{}”：右键 → 添加参数，为它添加参数", TextInEditor));
  });
}

void UIMouseMenu_ActionItem::Bind(std::shared_ptr<SkillEditorModel> model, const ActionKind& kind,
                                  std::function<void()> chosen) {
  LuaKey = kind.luaKey;
  TextInEditor = kind.textInEditor;
  // Attach comes last, as it shows the text that was just stored.
  Attach(std::move(model), std::move(chosen), TextInEditor);
}

void SkillEditorNode::Describe(TypeBuilder<SkillEditorNode>& type) {
  type.Field("NodeType", &SkillEditorNode::NodeType);
}

}  // namespace orbis
