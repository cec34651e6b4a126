/*
 * Runs a form that edits one parameter of a skill action and previews its effect on the editor's
 * stage. The model and the parameter must be set before binding, which connects the controls to a
 * table of fields. That table points straight into the parameter, so an accepted edit changes it
 * at once, with no separate step to apply it. A preview picks a coroutine by the parameter's type,
 * waits for its start time and then acts on the heroes, the camera or a copied template. Objects
 * made for previews are listed in the form, so that those still there go when it is destroyed.
 */
#include "editors/skill/forms/action_param_item.h"

#include <map>

#include "battle/report/action_configs.h"
#include "core/content/resource_controller.h"
#include "core/scene/tween_extras.h"
#include "core/text/parse_number.h"
#include "editors/controls/color_picker.h"
#include "editors/skill/model/param_kinds.h"
#include "editors/skill/model/skill_editor_model.h"
#include "editors/skill/skill_editor_stage.h"
#include "engine/animation/animator.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

constexpr Color kCurrentAction{0, 1, 0, 1};
/// A preview whose item lasts no time still shows its object for this long, or nobody would see it.
constexpr int kShortestShowing = 500;

Wait Milliseconds(double milliseconds) { return Seconds(milliseconds / 1000); }

// The part before the first "/" names the row: "CommonDelete/CopyToggle" gives "CommonDelete". A
// path without "/" is returned whole.
std::string_view RowOf(std::string_view control) { return control.substr(0, control.find('/')); }

// A flag gives an empty text, since it is shown by a toggle and not by an input field.
std::string Shown(const ParamField& field) {
  return std::visit(
      [](const auto* value) -> std::string {
        using T = std::remove_cvref_t<decltype(*value)>;
        if constexpr (std::is_same_v<T, std::string>) return *value;
        if constexpr (std::is_same_v<T, float>) return SkillNumberText(*value);
        if constexpr (std::is_same_v<T, int>) return std::to_string(*value);
        return "";
      },
      field.value);
}

/// Stores the text when the field takes it, and says whether it did.
bool Store(const ParamField& field, const std::string& text) {
  return std::visit(
      [&](auto* value) {
        using T = std::remove_cvref_t<decltype(*value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          // A node's text needs a "|", as in "RelatedHero|hit". A refused text leaves the stored
          // value as it was.
          if (field.style == ParamField::Style::Node && text.find('|') == std::string::npos) return false;
          *value = text;
          return true;
        } else if constexpr (std::is_same_v<T, bool>) {
          return false;
        } else {
          // The number is parsed as the field's own type and written only when parsing succeeds,
          // so a half-typed text keeps the last good value.
          const std::optional<T> number = ParseTypedNumber<T>(text);
          if (number) *value = *number;
          return number.has_value();
        }
      },
      field.value);
}

}  // namespace

// Previews work on a copy, which they may move, recolour and destroy while the template stays as
// it is.
Ref<SceneObject> UIConfigSkill_ActionParamItem::PreviewCopy(std::string_view name) const {
  Transform* original = model().stage().PreviewTemplate(name);
  if (!original) throw Error("the skill editor has no preview template {}", name);
  return &Instantiate(original->object());
}

Transform& UIConfigSkill_ActionParamItem::RequireNode(std::string_view node) const {
  Transform* found = model().stage().GetBindTr(node);
  if (!found) throw Error("the node \"{}\" is not on the editor's heroes", node);
  return *found;
}

// Null when the model has no hero. The hero may change while a preview waits, so the coroutines
// that start with a wait ask for it only afterwards.
Ref<SceneObject> UIConfigSkill_ActionParamItem::HeroObject() const {
  const SkillEditor::Hero* hero = model().hero();
  return hero ? hero->HeroObject : nullptr;
}

void UIConfigSkill_ActionParamItem::Describe(TypeBuilder<UIConfigSkill_ActionParamItem>& type) {
  type.Method("OnBind", &UIConfigSkill_ActionParamItem::OnBind)
      .Method("SetCopyStatus", &UIConfigSkill_ActionParamItem::SetCopyStatus)
      .Method("PreviewHeroAction", &UIConfigSkill_ActionParamItem::PreviewHeroAction)
      .ReadOnly("actionKey", [](const UIConfigSkill_ActionParamItem& self) {
        // Unlike RequireParam, reading the key of a form without a parameter gives an empty text
        // and does not throw.
        return self.m_Param ? std::string(self.m_Param->actionKey()) : "";
      });
}

// The three members change together: the fields point into the parameter, and m_Param keeps it
// alive for them. Without a parameter the table is empty. Controls are not touched here, as OnBind
// connects them.
void UIConfigSkill_ActionParamItem::SetSkillActionParam(std::shared_ptr<SkillEditorModel> model,
                                                        std::shared_ptr<SkillActionParam> param) {
  m_Model = std::move(model);
  m_Param = std::move(param);
  m_Fields = m_Param ? m_Param->Fields() : FieldTable{};
}

SkillEditorModel& UIConfigSkill_ActionParamItem::model() const {
  if (!m_Model) throw Error("the form {} belongs to no editor", name());
  return *m_Model;
}

SkillActionParam& UIConfigSkill_ActionParamItem::RequireParam() const {
  if (!m_Param) throw Error("the form {} shows no parameter", name());
  return *m_Param;
}

// Finds a control by its path below the form. A missing object and a missing component both throw
// with the form's name and the path, so callers can use the reference without a check.
template <class T>
T& UIConfigSkill_ActionParamItem::Control(std::string_view path) const {
  Transform* found = transform().Find(path);
  T* control = found ? found->object().GetComponent<T>() : nullptr;
  if (!control) throw Error("the form {} has no control {}", name(), path);
  return *control;
}

void UIConfigSkill_ActionParamItem::OnBind() {
  // Throws before anything is subscribed, and lets the rest of the method use m_Param without a
  // check.
  RequireParam();
  SetCopyStatus();
  Control<Button>("CommonDelete/DeleteBtn").onClick.Subscribe(*this, [this] {
    // The forms are built again, this one with them, so what the call needs is kept apart from it.
    const std::shared_ptr<SkillEditorModel> edited = m_Model;
    const std::shared_ptr<SkillActionParam> param = m_Param;
    edited->RemoveActionParam(param);
  });
  Control<Toggle>("CommonDelete/CopyToggle").onValueChanged.Subscribe(*this, [this](bool on) {
    if (on) return model().SetCopyStatus(m_Param);
    model().ClearCopyStatus(m_Param);
  });

  // The link to the action is weak and may have expired, and the model may have no current action.
  // In either case the form gets the plain background. Actions are matched by key and not by
  // pointer.
  const auto action = m_Param->SkillActionParent.lock();
  const auto current = model().currentAction();
  const bool chosen = action && current && action->LuaKey == current->LuaKey;
  if (auto* background = object().GetComponent<Graphic>()) background->SetColor(chosen ? kCurrentAction : kWhite);

  std::vector<std::string_view> bound;
  for (const FieldGroup& group : m_Fields.groups) {
    if (!group.toggle.empty()) {
      auto& toggle = Control<Toggle>(group.toggle);
      // Set quietly, before subscribing, so that showing the stored flag does not count as a
      // change by the user.
      toggle.SetIsOnWithoutNotify(*group.flag);
      toggle.onValueChanged.Subscribe(*this, [this, flag = group.flag](bool on) {
        *flag = on;
        // The flag may decide whether its group is present, and so which rows are shown.
        RefreshRows();
      });
    }
    for (const ParamField& field : group.fields) {
      // A value that several groups share, such as the time of a flight, has one control.
      if (field.control.empty() || std::find(bound.begin(), bound.end(), field.control) != bound.end()) continue;
      bound.push_back(field.control);
      field.style == ParamField::Style::Color ? BindColor(field) : BindField(field);
    }
  }
  if (m_Fields.choices) {
    auto& list = Control<Dropdown>(m_Fields.choices->control);
    list.SetOptions(m_Fields.choices->labels);
    list.SetValueWithoutNotify(m_Fields.choices->chosen);
    // A choice can change which groups are present, so the rows are worked out again after it.
    list.onValueChanged.Subscribe(*this, [this](int index) {
      m_Fields.choices->choose(index);
      RefreshRows();
    });
  }
  // Brings the rows into line with the stored values before the user has changed anything.
  RefreshRows();
}

// A flag is bound to a toggle and is done with there. Other values are bound to a text field,
// which stores on every change and shows the stored value again when editing ends.
void UIConfigSkill_ActionParamItem::BindField(const ParamField& field) {
  if (auto* flag = std::get_if<bool*>(&field.value)) {
    auto& toggle = Control<Toggle>(field.control);
    toggle.SetIsOnWithoutNotify(**flag);
    toggle.onValueChanged.Subscribe(*this, [value = *flag](bool on) { *value = on; });
    return;
  }
  auto& input = Control<InputField>(field.control);
  input.SetTextWithoutNotify(Shown(field));
  // The handler keeps its own copy of the field, not a reference into the table. The copy still
  // points to the same value in the parameter.
  input.onValueChanged.Subscribe(*this, [this, field](const std::string& text) {
    if (!Store(field, text)) Refuse(field);
  });
  // While typing, a text on its way to a number ("-" before "-5") may stand; once the editing ends the field shows
  // what will be saved, so that a refused text does not pass for an accepted one.
  input.onEndEdit.Subscribe(*this, [field, typed = Ref(&input)](const std::string&) {
    if (typed) typed->SetTextWithoutNotify(Shown(field));
  });
}

void UIConfigSkill_ActionParamItem::BindColor(const ParamField& field) {
  std::string& value = *std::get<std::string*>(field.value);
  auto& button = Control<Button>(field.control);
  Graphic& swatch = *button.object().GetComponent<Graphic>();
  // A stored text that is no colour is shown as white, but stays as it is until a colour is
  // picked.
  swatch.SetColor(ParseColor(value).value_or(kWhite));
  button.onClick.Subscribe(*this, [this, &value, swatch = Ref(&swatch)] {
    SkillEditorStage& stage = model().stage();
    // A click while the picker is open closes it, so the same button opens and closes it.
    if (stage.ColorPickerActive()) return stage.HideColorPickerControl();
    if (!m_ColorHandler) {
      m_ColorHandler = [&value, swatch, edited = m_Model](Color color) {
        // The swatch is checked because the picker may report a colour after the swatch has gone.
        // The value is stored as "#" and six digits, so no transparency is kept.
        if (swatch) swatch->SetColor(color);
        value = ColorCode(color);
        edited->stage().ShowTips(value);
      };
    }
    stage.ShowColorPickerControl(m_ColorHandler, *this);
  });
}

// A row is visible when at least one group with a control in it is present. If one group is absent
// and another that shares the row is present, false | true leaves it shown. Hiding rows group by
// group would instead let the last group decide.
void UIConfigSkill_ActionParamItem::RefreshRows() {
  std::map<std::string_view, bool> shown;
  for (const FieldGroup& group : m_Fields.groups) {
    for (const ParamField& field : group.fields) {
      if (!field.control.empty()) shown[RowOf(field.control)] |= group.present();
    }
  }
  for (const auto& [row, visible] : shown) {
    // A row that the form lacks is passed over here, while binding a control in it would throw.
    if (Transform* found = transform().Find(row)) found->object().SetActive(visible);
  }
}

// A quiet field is refused only in the console, others in a tip on the stage. Input is checked on
// each change, so a tip can come up in the middle of typing.
void UIConfigSkill_ActionParamItem::Refuse(const ParamField& field) const {
  if (field.quiet) {
    Console::Error(field.refusal);
  } else {
    model().stage().ShowTips(std::string(field.refusal));
  }
}

void UIConfigSkill_ActionParamItem::SetCopyStatus() {
  // Quietly, or turning off the last one's toggle would take the mark from the one just marked.
  Control<Toggle>("CommonDelete/CopyToggle").SetIsOnWithoutNotify(RequireParam().IsCopyied);
}

// The first type that fits decides, and a form without a parameter starts nothing, since casting a
// null pointer gives null. Each coroutine shares ownership of the parameter itself, not of a copy,
// so edits made during its wait are seen when it goes on.
void UIConfigSkill_ActionParamItem::PreviewHeroAction() {
  const auto& param = m_Param;
  if (auto rotation = std::dynamic_pointer_cast<SkillActionParamRotation>(param)) {
    StartCoroutine(OnRotationAction(rotation));
  } else if (auto animation = std::dynamic_pointer_cast<SkillActionParamAnimation>(param)) {
    StartCoroutine(OnAnimationAction(animation));
  } else if (auto effects = std::dynamic_pointer_cast<SkillActionParamEffects>(param)) {
    StartCoroutine(OnEffectsAction(effects));
  } else if (auto audio = std::dynamic_pointer_cast<SkillActionParamAudio>(param)) {
    StartCoroutine(OnAudioAction(audio));
  } else if (auto damage = std::dynamic_pointer_cast<SkillActionParamDmageTips>(param)) {
    // The first number comes at the start time and the others are spread evenly up to the full
    // duration. With 4 times and a duration of 900, the offsets are 0, 300, 600 and 900. The loop
    // needs at least 2 times to run, so the divisor is never 0.
    StartCoroutine(OnDmageAction(damage, 0));
    for (int pop = 1; pop < damage->Times; ++pop) {
      StartCoroutine(OnDmageAction(damage, static_cast<float>(pop * (damage->Duration / (damage->Times - 1)))));
    }
  } else if (auto active = std::dynamic_pointer_cast<SkillActionParamActiveGameObj>(param)) {
    StartCoroutine(OnActiveAction(active));
  } else if (auto pause = std::dynamic_pointer_cast<SkillActionParamPause>(param)) {
    StartCoroutine(OnPauseAction(pause));
  } else if (auto name = std::dynamic_pointer_cast<SkillActionParamSkillNameTips>(param)) {
    StartCoroutine(OnTextTip(name, name->LocalizationID, name.get()));
  } else if (auto change = std::dynamic_pointer_cast<SkillActionParamValueChangeTips>(param)) {
    std::string text = change->LocalizationID;
    // The editor's text for the matching property goes in front of the localization ID. Without a
    // match the ID stands alone.
    for (const ValueChangeItem& item : change->ValueChangeList) {
      if (item.LuaText == change->ProperyType) text = item.TextInEditor + " " + text;
    }
    StartCoroutine(OnTextTip(change, text, change.get()));
  } else if (auto shake = std::dynamic_pointer_cast<SkillActionParamShakeCamera>(param)) {
    StartCoroutine(OnShakeCameraAction(shake));
  }
}

// Gives the node a child that undoes the node's own local rotation: under a node turned by 90
// degrees, the child is turned by -90. What hangs on it is then not tilted by the node, though
// rotations further up still count. The child stays on the node and is used again, with its
// rotation renewed because the node may have turned since.
Transform& UIConfigSkill_ActionParamItem::GetInverseNode(Transform& node) {
  const Quaternion inverse = glm::inverse(node.localRotation());
  for (Transform* child : node.children()) {
    if (child->name() == "Inverse") {
      child->SetLocalRotation(inverse);
      return *child;
    }
  }
  Transform& made = SceneObject::Create("Inverse", &node).transform();
  made.SetLocalScale({1, 1, 1});
  made.SetLocalPosition({});
  made.SetLocalRotation(inverse);
  return made;
}

void UIConfigSkill_ActionParamItem::OnDestroy() {
  // References to objects that a preview has already destroyed are empty and are skipped.
  for (const Ref<SceneObject>& made : generatedList) {
    if (made) Destroy(made);
  }
  // model() throws for a form without an editor, which must not happen during destruction, so the
  // model and the stage are both treated as optional here.
  SkillEditorStage* editor = m_Model ? m_Model->stageIfAny() : nullptr;
  // A pause whose form goes away mid-way would leave the whole editor slowed down.
  if (m_Pauses > 0 && editor) editor->SetTimeSkill(1);
  // The forms go all together, so a picker opened from one of them is left with nothing to colour.
  if (m_ColorHandler && editor) editor->HideColorPickerControl();
}

Routine UIConfigSkill_ActionParamItem::OnRotationAction(std::shared_ptr<SkillActionParamRotation> param) {
  co_await Milliseconds(param->StartTime);
  const Ref<SceneObject> hero = HeroObject();
  if (!hero) co_return;
  const float seconds = static_cast<float>(param->Duration) / 1000;
  // When both ways of turning are set, the vector wins. The time is stored in milliseconds and the
  // tween takes seconds: 500 becomes 0.5.
  if (param->LookAtVector) {
    DOLocalRotate(hero->transform(), {param->X, param->Y, param->Z}, seconds);
  } else if (param->LookAtPoint) {
    DOLookAt(hero->transform(), RequireNode(param->LookAtPointValue).position(), seconds, true);
  }
}

Routine UIConfigSkill_ActionParamItem::OnAnimationAction(std::shared_ptr<SkillActionParamAnimation> param) {
  co_await Milliseconds(param->StartTime);
  const Ref<SceneObject> hero = HeroObject();
  const Ref<Animator> animator = hero ? hero->GetComponentInChildren<Animator>(true) : nullptr;
  if (!animator) co_return;
  animator->Play(param->AnimationName, Animator::kAllLayers, 0.0f);
  co_await NextFrame();
  // The animator is checked again because the hero may have gone during the frame between.
  if (param->ResetActionTo0 && animator) animator->SetInteger("Action", 0);
  co_await Milliseconds(param->Duration);
}

Routine UIConfigSkill_ActionParamItem::OnEffectsAction(std::shared_ptr<SkillActionParamEffects> param) {
  co_await Milliseconds(param->StartTime);
  // As the file will hold it.
  const std::string path(Trim(param->AssetBundlePath));
  if (path.empty()) co_return;
  const Ref<SceneObject> effect = ResourceController::LoadObject(path);
  if (!effect) co_return;
  // Listed before any node is looked up: a missing node throws, and the effect is then still
  // removed with the form.
  generatedList.push_back(effect);
  Transform& parent = GetInverseNode(RequireNode(param->EffectParent));
  effect->transform().SetParent(&parent, false);
  effect->transform().SetLocalPosition(
      param->InitLocalPostion ? Vector3(param->InitLocalPostionX, param->InitLocalPostionY, param->InitLocalPostionZ)
                              : Vector3{});
  if (param->InitRotation) {
    effect->transform().SetLocalEulerAngles({param->InitRotaionX, param->InitRotaionY, param->InitRotaionZ});
  }
  // As long as the battle would fly it.
  const float flight = static_cast<float>(EffectConfig::FlightMilliseconds(param->FlyTime, param->Duration)) / 1000;
  // At most one flight starts, in the order move, jump, curve. The target's position is read once,
  // at the start, so the effect does not follow a target that moves later.
  if (param->MoveAble) {
    DOMove(effect->transform(), RequireNode(param->MoveTo).position(), flight);
  } else if (param->JumpAble) {
    DOJump(effect->transform(), RequireNode(param->JumpTo).position(), param->JumpPower, param->JumpTimes, flight);
  } else if (param->BezierAble) {
    TweenExtras::DoBezierMove(effect->transform(), effect->transform().position(),
                              RequireNode(param->BezierTo).position(), param->BezierPower, flight);
  }
  // The longest of the three times counts. A duration of 800 with a flight of 1200 shows the
  // effect for 1200 milliseconds, and 200 with 300 shows it for 500.
  const int showing = std::max(std::max(param->Duration, param->FlyTime), kShortestShowing);
  co_await Milliseconds(showing);
  if (effect) Destroy(effect);
}

Routine UIConfigSkill_ActionParamItem::OnAudioAction(std::shared_ptr<SkillActionParamAudio> param) {
  co_await Milliseconds(param->StartTime);
  const Ref<AudioClip> clip = SkillActionParam::LoadAudioClip(param->AudioClipName);
  if (!clip) co_return;
  model().stage().PlayAudioClip(clip);
  co_await Milliseconds(param->Duration);
}

// The offset is added to the start time, so several of these can run side by side, each with its
// own copy of the number.
Routine UIConfigSkill_ActionParamItem::OnDmageAction(std::shared_ptr<SkillActionParam> param, float offset) {
  co_await Milliseconds(param->StartTime + offset);
  const Ref<SceneObject> number = PreviewCopy("Number");
  generatedList.push_back(number);
  Transform* const target = &RequireNode("RelatedHero|hit");
  co_await ShowAt(number, target, param->Duration);
}

Routine UIConfigSkill_ActionParamItem::OnActiveAction(std::shared_ptr<SkillActionParamActiveGameObj> param) {
  const Ref<SceneObject> hero = HeroObject();
  Transform* found = hero ? hero->transform().Find(param->ChildName) : nullptr;
  if (!found) throw Error("the hero has no child \"{}\"", param->ChildName);
  const Ref<SceneObject> child = &found->object();
  // The child is first put into the opposite state, or a child already in the wanted state would
  // show no change. With IsActive true it is hidden until the start time, shown for the duration
  // and then hidden again. It is checked after each wait, as the hero may have gone.
  child->SetActive(!param->IsActive);
  co_await Milliseconds(param->StartTime);
  if (child) child->SetActive(param->IsActive);
  co_await Milliseconds(param->Duration);
  if (child) child->SetActive(!param->IsActive);
}

Routine UIConfigSkill_ActionParamItem::OnPauseAction(std::shared_ptr<SkillActionParamPause> param) {
  co_await Milliseconds(param->StartTime);
  // Counted for as long as the slowdown lasts, so that OnDestroy can tell whether it has to
  // restore the speed.
  ++m_Pauses;
  model().stage().SetTimeSkill(0.5f);
  co_await Milliseconds(param->Duration);
  --m_Pauses;
  model().stage().SetTimeSkill(1);
}

// The callers pass the same object twice, as the parameter and as its tip values. The shared
// pointer keeps the object alive across the waits, and with it what the plain pointer refers to.
Routine UIConfigSkill_ActionParamItem::OnTextTip(std::shared_ptr<SkillActionParam> param, std::string text,
                                                 const TextTipValues* values) {
  co_await Milliseconds(param->StartTime);
  const Ref<SceneObject> tip = PreviewCopy("Tip");
  generatedList.push_back(tip);
  if (Text* words = tip->GetComponentInChildren<Text>(true)) {
    const auto action = param->SkillActionParent.lock();
    // An empty text falls back to the action's name in the editor and, if the action is gone, to
    // the parameter's key, so the tip still tells which action it stands for.
    words->SetText(!text.empty() ? text : action ? action->TextInEditor : std::string(param->actionKey()));
    words->SetColor(ParseColor(values->TipsColor).value_or(kWhite));
  }
  Transform* const parent = &RequireNode(values->TipsParent);
  co_await ShowAt(tip, parent, param->Duration);
}

Routine UIConfigSkill_ActionParamItem::OnShakeCameraAction(std::shared_ptr<SkillActionParamShakeCamera> param) {
  co_await Milliseconds(param->StartTime);
  SceneObject* found = SceneObject::Find("SceneCamera");
  if (!found || !found->GetComponent<Camera>()) throw Error("the editor's scene has no camera SceneCamera");
  // The single strength is used for all three axes: 0.5 shakes by (0.5, 0.5, 0.5).
  DOShakePosition(found->transform(), static_cast<float>(param->Duration) / 1000, Vector3(param->Strength),
                  param->Vibrato, 90, true);
}

// Hangs a copy on a node, shows it for at least kShortestShowing and destroys it. The node must
// not be null; callers get it from RequireNode, which throws when there is none.
Routine UIConfigSkill_ActionParamItem::ShowAt(Ref<SceneObject> shown, Transform* node, int milliseconds) {
  shown->transform().SetParent(&GetInverseNode(*node), false);
  shown->transform().SetLocalPosition({});
  // Words are read from the front, however the hero stands.
  if (const SceneObject* camera = SceneObject::Find("SceneCamera")) {
    // Set after the parent, since this is a rotation in the world and replaces what the object
    // took over from the node. It is set once, so a later turn of the node still turns the object.
    shown->transform().SetRotation(camera->transform().rotation());
  }
  // Switched on only when placed and turned, so it is not seen elsewhere first.
  shown->SetActive(true);
  co_await Milliseconds(std::max(milliseconds, kShortestShowing));
  // The form may have been destroyed during the wait, and the object with it.
  if (shown) Destroy(shown);
}

}  // namespace orbis
