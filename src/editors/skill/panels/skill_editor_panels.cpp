/*
 * Shows the skill editor's model on screen and turns button clicks into calls on the model or its
 * stage. A panel receives its model through Attach, which then runs OnAttach; the configuration
 * panel uses that hook to subscribe to the model's signals, and each signal rebuilds or recolours
 * the lists it affects. Lists are made by copying a template object, adding an entry component and
 * binding that to one piece of data. Button handlers ask for the model when they are clicked, so
 * Awake may subscribe them before a model is attached.
 */
#include "editors/skill/panels/skill_editor_panels.h"

#include "core/scene/children.h"
#include "editors/controls/file_dialog.h"
#include "editors/skill/forms/action_param_item.h"
#include "editors/skill/model/skill_editor_config.h"
#include "editors/skill/model/skill_editor_model.h"
#include "editors/skill/panels/skill_editor_entries.h"
#include "editors/skill/skill_editor_stage.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

constexpr double kTipSeconds = 2;
/// How far right and down the menu with a sub-menu open may reach.
constexpr Vector2 kMenuReach{400, 460};

/// A fresh, active copy under `parent`, at its origin.
SceneObject& CopyUnder(const SceneObject& original, Transform& parent, bool upright = false) {
  // Several panels keep their template switched off, so the copy is switched on here whatever
  // state it came with.
  SceneObject& copy = Instantiate(original, &parent);
  copy.SetActive(true);
  copy.transform().SetLocalScale({1, 1, 1});
  if (upright) copy.transform().SetLocalRotation({});
  copy.transform().SetLocalPosition({});
  return copy;
}

// Calls `recolour` on each direct child that carries an Entry and skips the others. Key is deduced
// from the method and Given from the argument, so a method taking `const std::string&` or an
// optional can be served from a plain value; a single template parameter would make the two
// deductions clash.
template <class Entry, class Key, class Given>
void Recolour(const Ref<Transform>& parent, void (Entry::*recolour)(Key), const Given& key) {
  for (Transform* child : parent->children()) {
    if (Entry* entry = child->object().GetComponent<Entry>()) (entry->*recolour)(key);
  }
}

}  // namespace

void SkillEditorUIBase::Describe(TypeBuilder<SkillEditorUIBase>& type) {
  // These are pointers to virtual methods, so a call by name still reaches the override of a
  // derived panel.
  type.Method("OpenUI", &SkillEditorUIBase::OpenUI)
      .Method("CloseUI", &SkillEditorUIBase::CloseUI)
      .Method("TryOpen", &SkillEditorUIBase::TryOpen);
}

void SkillEditorUIBase::Attach(std::shared_ptr<SkillEditorModel> model) {
  // The model has to be in place before OnAttach runs, because overrides call model(), which
  // throws while the pointer is empty.
  m_Model = std::move(model);
  OnAttach();
}

SkillEditorModel& SkillEditorUIBase::model() const {
  if (!m_Model) throw Error("the panel {} shows no model", name());
  return *m_Model;
}

void UIMain::Describe(TypeBuilder<UIMain>& type) {
  type.Stored("MaskButton", &UIMain::MaskButton)
      .Stored("SelectHeroButton", &UIMain::SelectHeroButton)
      .Stored("SaveButton", &UIMain::SaveButton)
      .Stored("PreviewButton", &UIMain::PreviewButton)
      .Stored("EnableListButton", &UIMain::EnableListButton);
}

void UIMain::Awake() {
  // The mask may be left unassigned; the other four buttons are used unconditionally and must be
  // set before Awake.
  if (MaskButton) {
    MaskButton->onClick.Subscribe(*this, [this] { model().stage().DismissPopups(); });
  }
  SelectHeroButton->onClick.Subscribe(*this, [this] {
    // The callback holds the shared model instead of the panel, so the model is still alive when
    // the answer comes, even if the panel has gone by then.
    FileDialog::Open("打开文件", [model = sharedModel()](std::optional<Path> chosen) {
      // With no file chosen the path is empty, fails the test below and ends in the same note as a
      // wrong file.
      const std::string path = chosen ? chosen->generic_string() : "";
      const size_t assets = path.find("Assets");
      if (!path.ends_with(".json") || assets == std::string::npos) {
        return model->stage().ShowNote("必须选中英雄的预制体文件");
      }
      // Everything before the first "Assets" is cut off: "/work/Assets/Bundles/hero/knight.json"
      // is loaded as "Assets/Bundles/hero/knight.json". The controller stores and looks up models
      // in this form.
      model->stage().LoadHero(path.substr(assets));
    });
  });
  SaveButton->onClick.Subscribe(*this, [this] { model().stage().SaveSkillAsLua(); });
  PreviewButton->onClick.Subscribe(*this, [this] { model().stage().PreviewHeroAction(); });
  EnableListButton->onClick.Subscribe(*this, [this] { model().stage().EnableList(); });
}

void UIConfigSkill::Describe(TypeBuilder<UIConfigSkill>& type) {
  type.Stored("SkillItemParent", &UIConfigSkill::SkillItemParent)
      .Stored("TemplateSkillItem", &UIConfigSkill::TemplateSkillItem)
      .Stored("TriggerItemParent", &UIConfigSkill::TriggerItemParent)
      .Stored("TemplateTriggerItem", &UIConfigSkill::TemplateTriggerItem)
      .Stored("ActionItemParent", &UIConfigSkill::ActionItemParent)
      .Stored("TemplateActionItem", &UIConfigSkill::TemplateActionItem)
      .Stored("ActionParamParent", &UIConfigSkill::ActionParamParent)
      .Method("ShowHeroSkillList", &UIConfigSkill::ShowHeroSkillList)
      .Method("EnableList", &UIConfigSkill::EnableList)
      .Method("SwitchInputFiled", &UIConfigSkill::SwitchInputFiled);
}

void UIConfigSkill::Awake() { TemplateSkillItem->SetActive(false); }

void UIConfigSkill::OnAttach() {
  // Each change rebuilds the lists below the level it happened at, and recolours that level's for a new choice.
  SkillEditorModel& edited = model();
  // The parameter forms depend on the hero, skill, trigger and action alike, so they are rebuilt
  // every time; the flags only add the trigger and action lists. A chosen trigger, for instance,
  // passes (false, true): its own list is merely recoloured, while actions and forms are made
  // anew.
  const auto below = [this](bool triggers, bool actions) {
    if (triggers) RefreshTriggersUI();
    if (actions) RefreshActionUI();
    RefreshActionParamsUI();
  };
  // A loaded hero also opens this panel, through TryOpen in ShowHeroSkillList; the controller
  // closes it at start.
  edited.heroChanged.Subscribe(*this, [this, below] {
    ShowHeroSkillList();
    below(true, true);
  });
  edited.skillChosen.Subscribe(*this, [this, below](int skillId) {
    OnSkillChanged(skillId);
    below(true, true);
  });
  edited.triggerChosen.Subscribe(*this, [this, below](int triggerId) {
    OnTriggerChanged(triggerId);
    below(false, true);
  });
  edited.actionChosen.Subscribe(*this, [this, below](const std::string& actionKey) {
    OnActionChanged(actionKey);
    below(false, false);
  });
  edited.triggersChanged.Subscribe(*this, [below] { below(true, true); });
  edited.actionsChanged.Subscribe(*this, [below] { below(false, true); });
  edited.paramsChanged.Subscribe(*this, [below] { below(false, false); });
  // A new copy mark changes no data shown in the forms, so they are updated in place and not
  // rebuilt.
  edited.copyMarkChanged.Subscribe(*this, [this] { SetCopyStatus(); });
}

void UIConfigSkill::ShowHeroSkillList() {
  TryOpen();
  DestroyChildren(*SkillItemParent);
  // The old entries are removed before this test, so without a hero the list ends up empty instead
  // of showing the previous hero's skills.
  if (!model().hero()) return;
  for (const auto& skill : model().hero()->HeroSkillList) {
    CopyUnder(*TemplateSkillItem, *SkillItemParent).AddComponent<UIConfigSkill_SkillItem>().Bind(sharedModel(), *skill);
  }
}

void UIConfigSkill::OnSkillChanged(std::optional<int> skillId) {
  Recolour<UIConfigSkill_SkillItem>(SkillItemParent, &UIConfigSkill_SkillItem::OnSkillIndexChanged, skillId);
}

void UIConfigSkill::RefreshTriggersUI() {
  DestroyChildren(*TriggerItemParent);
  if (const auto skill = model().currentSkill()) {
    for (const auto& trigger : skill->SkillTriggerList) {
      CopyUnder(*TemplateTriggerItem, *TriggerItemParent)
          .AddComponent<UIConfigSkill_TriggerItem>()
          .Bind(sharedModel(), *trigger);
    }
  }
}

void UIConfigSkill::OnTriggerChanged(int triggerId) {
  Recolour<UIConfigSkill_TriggerItem>(TriggerItemParent, &UIConfigSkill_TriggerItem::OnTriggerIndexChanged, triggerId);
}

void UIConfigSkill::RefreshActionUI() {
  // Cleared first, as in the trigger list, so that with no trigger chosen the list is left empty.
  DestroyChildren(*ActionItemParent);
  if (const auto trigger = model().currentTrigger()) {
    for (const auto& action : trigger->SkillActionList) {
      CopyUnder(*TemplateActionItem, *ActionItemParent)
          .AddComponent<UIConfigSkill_ActionItem>()
          .Bind(sharedModel(), *action);
    }
  }
}

void UIConfigSkill::OnActionChanged(const std::string& actionKey) {
  Recolour<UIConfigSkill_ActionItem>(ActionItemParent, &UIConfigSkill_ActionItem::OnActionIndexChanged, actionKey);
}

void UIConfigSkill::RefreshActionParamsUI() {
  // The references go before the objects they point to, so that previewing, copy marks and focus
  // changes never walk the forms of an earlier trigger.
  UIActionParamList.clear();
  DestroyChildren(*ActionParamParent);
  const auto trigger = model().currentTrigger();
  if (!trigger) return;
  // Form templates are found by name below ActionParamList, and the name comes from the
  // parameter's data. An unknown name throws with that name in the message, since a reference
  // cannot stand for "not found".
  const auto piece = [this](std::string_view name) -> SceneObject& {
    Transform* found = transform().Find(fmt::format("ActionParamList/{}", name));
    if (!found) throw Error("the skill editor has no form template {}", name);
    return found->object();
  };
  // The forms of every action of the trigger are shown, grouped by action; those of the chosen one are green.
  for (const auto& action : trigger->SkillActionList) {
    for (const auto& param : action->SkillActionParamList) {
      SceneObject& form = CopyUnder(piece(param->TemplateGoName), *ActionParamParent);
      for (const std::string_view common : {"Start", "Duration"}) {
        SceneObject& made = CopyUnder(piece(fmt::format("TemplateCommon{}", common)), form.transform(), true);
        // The copies lose the "Template" in their names, giving CommonStart and CommonDuration.
        // All the common parts are in place before the form's component is added and bound below.
        made.SetName(fmt::format("Common{}", common));
      }
      SceneObject& remove = CopyUnder(piece("TemplateCommonDelete"), form.transform(), true);
      remove.SetName("CommonDelete");
      // Created last, yet moved ahead of the form's other children.
      remove.transform().SetAsFirstSibling();
      auto& item = form.AddComponent<UIConfigSkill_ActionParamItem>();
      item.SetSkillActionParam(sharedModel(), param);
      item.OnBind();
      UIActionParamList.push_back(&item);
    }
  }
}

void UIConfigSkill::OnPreviewAction() {
  // The list holds the forms of all the trigger's actions, so the preview covers the whole trigger
  // and not just the chosen action. References that have become empty are skipped.
  for (const auto& form : UIActionParamList) {
    if (form) form->PreviewHeroAction();
  }
}

void UIConfigSkill::SetCopyStatus() {
  for (const auto& form : UIActionParamList) {
    if (form) form->SetCopyStatus();
  }
}

void UIConfigSkill::EnableList() {
  auto* actions = ActionItemParent->object().GetComponent<CanvasGroup>();
  auto* forms = ActionParamParent->object().GetComponent<CanvasGroup>();
  if (!actions || !forms) throw Error("the lists of actions and forms need a canvas group each");
  // The action list alone decides and both groups receive the same value, so they cannot drift
  // apart. An alpha of 0 becomes 1, and anything visible, be it 1 or 0.5, becomes 0; the tolerance
  // avoids an exact comparison of floats. The objects stay active, so hidden lists are still
  // refreshed.
  const float alpha = std::abs(actions->alpha()) < 0.0001f ? 1.0f : 0.0f;
  actions->SetAlpha(alpha);
  forms->SetAlpha(alpha);
}

void UIConfigSkill::SwitchInputFiled() {
  // Gathered afresh on each call because the forms may have been rebuilt since. The focus moves in
  // the order of the forms, then in the order of the fields inside each.
  InputFiledList.clear();
  for (const auto& form : UIActionParamList) {
    if (!form) continue;
    for (InputField* field : form->object().GetComponentsInChildren<InputField>()) InputFiledList.push_back(field);
  }
  if (InputFiledList.empty()) return;
  EventSystem& events = EventSystem::current();
  // The field that really has the focus wins over the remembered one, since the user may have
  // clicked elsewhere. With nothing selected the remembered field is the starting point.
  if (const Ref<SceneObject>& selected = events.currentSelectedObject()) {
    currentInputFiled = selected->GetComponent<InputField>();
  }
  const auto at = std::find(InputFiledList.begin(), InputFiledList.end(), currentInputFiled);
  const size_t index = currentInputFiled && at != InputFiledList.end() ? at - InputFiledList.begin() : 0;
  // Clearing the selection first makes the selection below a real change even when a single field
  // is chosen again.
  events.SetSelectedObject(nullptr);
  // With three fields, focus on index 1 moves to 2; from 2 the test 3 < 3 fails and it returns to
  // 0.
  const size_t next = index + 1 < InputFiledList.size() ? index + 1 : 0;
  currentInputFiled = InputFiledList[next];
  events.SetSelectedObject(&currentInputFiled->object());
}

void UIMouseMenu::Describe(TypeBuilder<UIMouseMenu>& type) {
  type.Stored("MenuContainerTR", &UIMouseMenu::MenuContainerTR)
      .Stored("MainMenuContainer", &UIMouseMenu::MainMenuContainer)
      .Stored("AddTriggerBtn", &UIMouseMenu::AddTriggerBtn)
      .Stored("AddActionButton", &UIMouseMenu::AddActionButton)
      .Stored("AddActionParamButton", &UIMouseMenu::AddActionParamButton)
      .Stored("CopyActionParamButon", &UIMouseMenu::CopyActionParamButon)
      .Stored("TriggerMenuContainer", &UIMouseMenu::TriggerMenuContainer)
      .Stored("TriggerMenuTemplateGo", &UIMouseMenu::TriggerMenuTemplateGo)
      .Stored("ActionMenuContainer", &UIMouseMenu::ActionMenuContainer)
      .Stored("ActionMenuTemplateGo", &UIMouseMenu::ActionMenuTemplateGo)
      .Method("ShowMenu", &UIMouseMenu::ShowMenu)
      .Method("PasteSkillParam", &UIMouseMenu::PasteSkillParam);
}

void UIMouseMenu::Awake() {
  // Each button first checks that the item it adds has something to belong to: a trigger needs a
  // skill, an action a trigger, a parameter an action. The first two only open a sub-menu; its
  // entries close the whole menu through the callback they are bound with.
  AddTriggerBtn->onClick.Subscribe(*this, [this] {
    if (!model().currentSkill()) return Refuse("请先选择技能！！");
    TriggerMenuContainer->object().SetActive(true);
  });
  AddActionButton->onClick.Subscribe(*this, [this] {
    if (!model().currentSkill()) return Refuse("请先选择技能！！");
    if (!model().currentTrigger()) return Refuse("请选择触发器！！");
    ActionMenuContainer->object().SetActive(true);
  });
  AddActionParamButton->onClick.Subscribe(*this, [this] {
    if (!model().currentAction()) return Refuse("当前没有选中战斗类型");
    model().AddActionParam();
    CloseUI();
  });
  CopyActionParamButon->onClick.Subscribe(*this, [this] { PasteSkillParam(); });
}

void UIMouseMenu::Refuse(const std::string& tip) {
  model().stage().ShowTips(tip);
  CloseUI();
}

// Meant to run once, as nothing is cleared and a second call would add every kind again; the same
// holds for InitAction. Both need a model with a stage whose configuration is ready.
void UIMouseMenu::InitTrigger() {
  TriggerMenuTemplateGo->SetActive(false);
  for (const TriggerKind& kind : model().stage().config().TriggerKinds()) {
    CopyUnder(*TriggerMenuTemplateGo, *TriggerMenuContainer)
        .AddComponent<UIMouseMenu_TriggerItem>()
        .Bind(sharedModel(), kind, [this] { CloseUI(); });
  }
}

void UIMouseMenu::InitAction() {
  ActionMenuTemplateGo->SetActive(false);
  for (const ActionKind& kind : model().stage().config().ActionKinds()) {
    CopyUnder(*ActionMenuTemplateGo, *ActionMenuContainer)
        .AddComponent<UIMouseMenu_ActionItem>()
        .Bind(sharedModel(), kind, [this] { CloseUI(); });
  }
}

void UIMouseMenu::ShowMenu() {
  TryOpen();
  const auto* panel = RectTransform::Of(&transform());
  if (!panel) throw Error("the menu {} is no rectangle", name());
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(*panel, Input::current().mousePosition(),
                                                                              model().stage().UICamera());
  // The menu and its longest sub-menu stay on the panel, wherever the click was.
  const Rect area = panel->rect();
  // If the mouse position cannot be converted, the menu starts from the panel's origin and is then
  // limited like any other place.
  Vector2 place = point.value_or(Vector2{});
  // On a panel from (-960, -540) to (960, 540), a click at (800, -300) gives x = min(800, 960 -
  // 400) = 560 and y = max(-300, -540 + 460) = -80. The left and upper edges need no limit because
  // the menu extends right and down.
  place.x = std::min(place.x, area.max().x - kMenuReach.x);
  place.y = std::max(place.y, area.min().y + kMenuReach.y);
  MenuContainerTR->SetAnchoredPosition(place);
  MainMenuContainer->object().SetActive(true);
  // Closing the menu leaves its sub-menus as they were, so each opening has to reset them.
  TriggerMenuContainer->object().SetActive(false);
  ActionMenuContainer->object().SetActive(false);
  // Pasting is offered only with a copied parameter to paste and a chosen action to receive it.
  CopyActionParamButon->object().SetActive(model().copied() && model().currentAction());
}

void UIMouseMenu::PasteSkillParam() {
  // A paste that does not succeed leaves the menu as it is. The controller's keyboard shortcut
  // also comes through here, when the menu may already be closed.
  if (model().PasteCopied()) CloseUI();
}

void UITips::Describe(TypeBuilder<UITips>& type) {
  type.Stored("TipsText", &UITips::TipsText).Method("ShowTips", &UITips::ShowTips);
}

void UITips::Awake() { TipsText->object().SetActive(false); }

void UITips::ShowTips(const std::string& text) {
  TryOpen();
  TipsText->SetText(text);
  // Ends the countdown of the previous message, which would otherwise hide this one early: with
  // messages at 0 and 1.5 seconds, the second would vanish at 2 instead of 3.5.
  StopAllCoroutines();
  StartCoroutine(CoShow());
}

Routine UITips::CoShow() {
  TipsText->object().SetActive(true);
  co_await Seconds(kTipSeconds);
  TipsText->object().SetActive(false);
}

void UIConfrimTips::Describe(TypeBuilder<UIConfrimTips>& type) {
  type.Stored("TipsText", &UIConfrimTips::TipsText)
      .Stored("ConfirmButton", &UIConfrimTips::ConfirmButton)
      .Stored("CancelButton", &UIConfrimTips::CancelButton);
}

void UIConfrimTips::Awake() {
  ConfirmButton->onClick.Subscribe(*this, [this] { Close(true); });
  CancelButton->onClick.Subscribe(*this, [this] { Close(false); });
}

void UIConfrimTips::ShowTips(const std::string& text, Answer answer) {
  TryOpen();
  TipsText->SetText(text);
  // An earlier question that is still unanswered is dropped without its callback being called.
  _callBack = std::move(answer);
}

void UIConfrimTips::Close(bool confirmed) {
  // The panel is closed before the answer is delivered, so it is already out of the way when the
  // callback acts. Without a callback the buttons just close it.
  CloseUI();
  if (_callBack) _callBack(confirmed);
}

}  // namespace orbis
