#include "editors/skill/skill_editor_controller.h"

#include <fmt/ranges.h>

#include "core/content/resource_controller.h"
#include "core/helpers/engine_extend.h"
#include "core/helpers/parse_number.h"
#include "core/lua/lua_table_expand.h"
#include "editors/common/editor_start.h"
#include "editors/skill/panels/skill_editor_panels.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

struct EditorInstance {
  Ref<SkillEditorContorller> controller;
};

constexpr Vector2 kPickerOffset{40, -30};
constexpr std::string_view kLastPlaceFile = "skill_editor_last.txt";

/// "Assets/Bundles/<bundle>/<name>.json" names the template `<bundle>/<name>`; any other path names none.
std::string TemplateOf(std::string_view modelPath) {
  constexpr std::string_view kBundles = "Assets/Bundles/";
  const std::string path = ReplaceAll(modelPath, "\\", "/");
  const size_t start = path.find(kBundles);
  if (start == std::string::npos || !path.ends_with(".json")) return "";
  return path.substr(start + kBundles.size(), path.size() - start - kBundles.size() - 5);
}

}  // namespace

void SkillEditorContorller::Describe(TypeBuilder<SkillEditorContorller>& type) {
  type.Stored("Billboard", &SkillEditorContorller::Billboard)
      .Stored("UiMain", &SkillEditorContorller::UiMain)
      .Stored("UiConfigSkill", &SkillEditorContorller::UiConfigSkill)
      .Stored("UiTips", &SkillEditorContorller::UiTips)
      .Stored("UiMouseMenu", &SkillEditorContorller::UiMouseMenu)
      .Stored("UiConfrimTips", &SkillEditorContorller::UiConfrimTips)
      .Stored("ColorPickerControl", &SkillEditorContorller::ColorPickerControl)
      .StaticProperty("Instance", [] { return Ref(Instance()); })
      .Method("LoadHero", &SkillEditorContorller::LoadHero)
      .Method("ChangeSkill", &SkillEditorContorller::ChangeSkill)
      .Method("ChangeTrigger", &SkillEditorContorller::ChangeTrigger)
      .Method("ChangeAction", &SkillEditorContorller::ChangeAction)
      .Method("AddTrigger", &SkillEditorContorller::AddTrigger)
      .Method("AddAction", &SkillEditorContorller::AddAction)
      .Method("AddActionParam", &SkillEditorContorller::AddActionParam)
      .Method("PreviewHeroAction", &SkillEditorContorller::PreviewHeroAction)
      .Method("EnableList", &SkillEditorContorller::EnableList)
      .Method("ShowTips", &SkillEditorContorller::ShowTips)
      .Method("SaveSkillAsLua", &SkillEditorContorller::SaveSkillAsLua)
      .Method("SetTimeSkill", &SkillEditorContorller::SetTimeSkill)
      .Method("HideColorPickerControl", &SkillEditorContorller::HideColorPickerControl)
      .Method("GetBindTr",
              [](const SkillEditorContorller& self, const std::string& node) { return Ref(self.GetBindTr(node)); })
      .Static("GetLuaConfigPath", [](int skillId) { return SkillEditorConfig::GetLuaConfigPath(skillId).string(); })
      .ReadOnly("ColorPickerActive", &SkillEditorContorller::ColorPickerActive)
      .ReadOnly("UICamera", [](const SkillEditorContorller& self) { return Ref(self.UICamera()); })
      .ReadOnly("CopyiedSkillActionParamKind", [](const SkillEditorContorller& self) {
        return self.CopyiedSkillActionParam ? std::string(self.CopyiedSkillActionParam->actionKey()) : "";
      });
}

SkillEditorContorller* SkillEditorContorller::Instance() { return Service<EditorInstance>().controller.get(); }

SkillEditorConfig& SkillEditorContorller::config() const {
  if (!m_Config) throw Error("the skill editor has no configuration");
  return *m_Config;
}

SkillEditorContorller& TheSkillEditor() {
  SkillEditorContorller* editor = SkillEditorContorller::Instance();
  if (!editor) throw Error("the skill editor has no controller");
  return *editor;
}

void SkillEditorContorller::Awake() {
  Service<EditorInstance>().controller = this;
  m_Config = std::make_unique<SkillEditorConfig>();
  audioSources = &object().AddComponent<AudioSource>();
  audioSources->playOnAwake = false;
  audioSources->SetLoop(false);
}

void SkillEditorContorller::Start() {
  UiConfrimTips->CloseUI();
  UiTips->CloseUI();
  UiMouseMenu->CloseUI();
  UiConfigSkill->CloseUI();
  UiMouseMenu->InitTrigger();
  UiMouseMenu->InitAction();
  StartCoroutine(CoReopenLastPlace());
}

Routine SkillEditorContorller::CoReopenLastPlace() {
  co_await CoStartBundles();
  const Path last = Engine::current().settings().persistentFolder / kLastPlaceFile;
  if (!std::filesystem::exists(last)) co_return;
  const std::string text = ReadFile(last);
  const std::vector<std::string_view> lines = Split(text, '\n');
  if (lines.size() < 4 || !std::filesystem::exists(Engine::current().settings().dataFolder.parent_path() / lines[0])) {
    co_return;
  }
  LoadHero(std::string(lines[0]));
  if (const auto skill = ParseTypedNumber<int>(lines[1])) ChangeSkill(*skill);
  if (const auto trigger = ParseTypedNumber<int>(lines[2])) ChangeTrigger(*trigger);
  if (!lines[3].empty()) ChangeAction(std::string(lines[3]));
}

void SkillEditorContorller::RememberPlace() const {
  const auto skill = currentSkill();
  const auto trigger = currentTrigger();
  const auto action = currentAction();
  const std::string place = fmt::format("{}\n{}\n{}\n{}\n", m_ModelPath, skill ? skill->SkillID : 0,
                                        trigger ? trigger->TriggerID : 0, action ? action->LuaKey : "");
  // Only a convenience: a folder that cannot be written must not stop the editor.
  Guarded([&] { SafeWrite(Engine::current().settings().persistentFolder / kLastPlaceFile, place); });
}

void SkillEditorContorller::OnDestroy() {
  if (Hero) Hero->Release();
}

void SkillEditorContorller::Update() {
  const Input& input = Input::current();
  const Vector3 mouse(input.mousePosition(), 0);
  if (input.GetMouseButton(PointerButton::Middle)) {
    if (lastFramePress && Hero && Hero->HeroObject) {
      Transform& hero = Hero->HeroObject->transform();
      const Vector3 angles = hero.localEulerAngles();
      hero.SetLocalEulerAngles({angles.x, angles.y + mouse.x - lastFrameMousePos.x, angles.z});
    }
    lastFramePress = true;
    lastFrameMousePos = mouse;
  } else {
    lastFramePress = false;
  }
  if (input.GetMouseButtonUp(PointerButton::Right)) {
    UiMouseMenu->ShowMenu();
    lastFramePress = false;
  }
  if (input.GetKeyDown(KeyCode::Tab)) UiConfigSkill->SwitchInputFiled();
  // The paste comes when the second of the two keys goes down while the other is held.
  if (input.GetKeyDown(KeyCode::LeftControl)) {
    _clickKeyCtrl = true;
    if (_clickKeyV) UiMouseMenu->PasteSkillParam();
  } else if (input.GetKeyUp(KeyCode::LeftControl)) {
    _clickKeyCtrl = false;
  }
  if (input.GetKeyDown(KeyCode::D)) {
    _clickKeyV = true;
    if (_clickKeyCtrl) UiMouseMenu->PasteSkillParam();
  } else if (input.GetKeyUp(KeyCode::D)) {
    _clickKeyV = false;
  }
}

void SkillEditorContorller::LoadHero(const std::string& modelPath) {
  if (Hero) Hero->Release();
  Hero = std::make_unique<SkillEditor::Hero>(modelPath);
  const LuaTableRef entry = LuaTableExpand::GetTable(config().heroListTable, Hero->HeroName);
  if (entry) {
    Hero->HeroType = LuaTableExpand::GetInt(entry, "heroType", 0);
    const std::vector<std::string> unreadable =
        Hero->CreateHeroRequiredSkill(LuaTableExpand::GetTable(entry, "requiredSkillList"), config());
    if (!unreadable.empty()) ShowTips("技能文件无法读取，未载入：" + fmt::format("{}", fmt::join(unreadable, "、")));
  }
  MakeHeroObjects(modelPath);
  UiConfigSkill->ShowHeroSkillList();
  RefreshTriggersUI();
  RefreshActionUI();
  RefreshActionParamsUI();
  m_ModelPath = modelPath;
  RememberPlace();
}

void SkillEditorContorller::MakeHeroObjects(const std::string& modelPath) {
  const std::string name = TemplateOf(modelPath);
  if (name.empty()) return;
  // The target is a second copy of the same model, facing the hero, so that its nodes have the same names.
  const auto place = [&](std::string_view stand, float turn) -> Ref<SceneObject> {
    const Ref<SceneObject> made = ResourceController::LoadObject(name);
    SceneObject* at = SceneObject::Find(stand);
    if (made && at) {
      made->transform().SetParent(&at->transform(), false);
      made->transform().SetLocalPosition({});
      made->transform().SetLocalEulerAngles({0, turn, 0});
    }
    return made;
  };
  Hero->HeroObject = place("1_center_3", 90);
  Hero->RelatedHeroObject = place("2_center_3", -90);
}

void SkillEditorContorller::ChangeSkill(int skillId) {
  if (!Hero) return;
  Hero->OnSkillChanged(skillId);
  UiConfigSkill->OnSkillChanged(skillId);
  RememberPlace();
  RefreshTriggersUI();
  RefreshActionUI();
  RefreshActionParamsUI();
}

void SkillEditorContorller::ChangeTrigger(int triggerId) {
  const auto skill = currentSkill();
  if (!skill) return;
  skill->OnTriggerChanged(triggerId);
  UiConfigSkill->OnTriggerChanged(triggerId);
  RememberPlace();
  RefreshActionUI();
  RefreshActionParamsUI();
}

void SkillEditorContorller::ChangeAction(const std::string& actionKey) {
  const auto trigger = currentTrigger();
  if (!trigger) return;
  trigger->OnActionChanged(actionKey);
  UiConfigSkill->OnActionChanged(actionKey);
  RememberPlace();
  RefreshActionParamsUI();
}

void SkillEditorContorller::AddTrigger(int triggerId, const std::string& luaKey, const std::string& textInEditor) {
  const auto skill = currentSkill();
  if (!skill) return;
  if (!skill->CheckTriggerValid(triggerId)) return ShowTips("已经存在相同类型的触发器，不能多次创建！！");
  skill->AddTrigger(triggerId, luaKey, textInEditor);
}

void SkillEditorContorller::AddAction(const std::string& actionKey, const std::string& textInEditor) {
  const auto trigger = currentTrigger();
  if (!trigger) return;
  if (!trigger->CheckCreateActionValid(actionKey)) return ShowTips("已经存在相同的action，不能同时存在多个");
  trigger->AddAction(actionKey, textInEditor);
}

void SkillEditorContorller::AddActionParam() {
  if (const auto action = currentAction()) action->AddActionParam();
}

void SkillEditorContorller::PasteActionParam(std::shared_ptr<SkillActionParam> param) {
  const auto action = currentAction();
  if (!action) return;
  action->PasteSkillActionParam(std::move(param));
  RefreshActionParamsUI();
}

void SkillEditorContorller::SetCopyStatus(const std::shared_ptr<SkillActionParam>& param) {
  CopyiedSkillActionParam = param;
  if (Hero) {
    for (const auto& skill : Hero->HeroSkillList) {
      for (const auto& trigger : skill->SkillTriggerList) {
        for (const auto& action : trigger->SkillActionList) {
          for (const auto& each : action->SkillActionParamList) each->IsCopyied = each == param;
        }
      }
    }
  }
  UiConfigSkill->SetCopyStatus();
}

void SkillEditorContorller::RefreshTriggersUI() { UiConfigSkill->RefreshTriggersUI(); }
void SkillEditorContorller::RefreshActionUI() { UiConfigSkill->RefreshActionUI(); }
void SkillEditorContorller::RefreshActionParamsUI() { UiConfigSkill->RefreshActionParamsUI(); }
void SkillEditorContorller::PreviewHeroAction() { UiConfigSkill->OnPreviewAction(); }
void SkillEditorContorller::EnableList() { UiConfigSkill->EnableList(); }

void SkillEditorContorller::ShowTips(const std::string& text) {
  UiTips->ShowTips(text);
  Console::Error(text);
}

void SkillEditorContorller::ShowConfirmTip(const std::string& text, std::function<void(bool)> answer) {
  UiConfrimTips->ShowTips(text, std::move(answer));
}

void SkillEditorContorller::SaveSkillAsLua() {
  if (!Hero) return;
  std::vector<std::string> failed;
  for (const auto& skill : Hero->HeroSkillList) {
    try {
      config().Save(*skill);
    } catch (const std::exception& failure) {
      Console::Error(fmt::format("the skill {} is not saved: {}", skill->SkillID, failure.what()));
      failed.push_back(std::to_string(skill->SkillID));
    }
  }
  UiConfigSkill->OnSkillChanged(Hero->CurrentHeroSkill ? std::optional(Hero->CurrentHeroSkill->SkillID) : std::nullopt);
  if (failed.empty()) {
    UiTips->ShowTips("已保存");
  } else {
    ShowTips("保存失败：" + fmt::format("{}", fmt::join(failed, "、")));
  }
}

Transform* SkillEditorContorller::GetBindTr(std::string_view node) const {
  const std::vector<std::string_view> parts = Split(node, '|');
  const std::string_view who = parts.front();
  const auto scene = [](std::string_view name) {
    SceneObject* found = SceneObject::Find(name);
    return found ? &found->transform() : nullptr;
  };
  if (who == "ActionHeroTeam") return scene("1_center_3");
  if (who == "RelatedHeroTeam") return scene("2_center_3");
  if (who == "Global") return scene("EffectLayer");
  if (parts.size() < 2 || !Hero || (who != "ActionHero" && who != "RelatedHero")) return nullptr;
  const Ref<SceneObject>& model = who == "ActionHero" ? Hero->HeroObject : Hero->RelatedHeroObject;
  const std::string child = config().NodeName(Hero->HeroType, parts[1]);
  return model && !child.empty() ? EngineExtend::FindByName(&model->transform(), child) : nullptr;
}

void SkillEditorContorller::PlayAudioClip(Ref<AudioClip> clip) {
  audioSources->Stop();
  audioSources->SetClip(std::move(clip));
  audioSources->Play();
}

void SkillEditorContorller::SetTimeSkill(float scale) {
  Time().SetTimeScale(scale);
  audioSources->SetPitch(scale);
}

void SkillEditorContorller::ShowColorPickerControl(ColorHandler handler, const Component& owner) {
  _callBackList.push_back(ColorPickerControl->onValueChanged.Subscribe(owner, std::move(handler)));
  if (auto* rect = RectTransform::Of(&ColorPickerControl->transform())) {
    if (const auto* parent = RectTransform::Of(rect->parent())) {
      rect->SetAnchoredPosition(LocalMousePoint(*parent) + kPickerOffset);
    }
  }
  ColorPickerControl->object().SetActive(true);
}

void SkillEditorContorller::HideColorPickerControl() {
  ColorPickerControl->object().SetActive(false);
  for (const ListenerId id : _callBackList) ColorPickerControl->onValueChanged.Unsubscribe(id);
  _callBackList.clear();
}

bool SkillEditorContorller::ColorPickerActive() const { return ColorPickerControl->object().activeSelf(); }

Camera* SkillEditorContorller::UICamera() const {
  SceneObject* ui = SceneObject::Find("UI");
  Transform* camera = ui ? ui->transform().Find("UICamera") : nullptr;
  return camera ? camera->object().GetComponent<Camera>() : nullptr;
}

Vector2 SkillEditorContorller::LocalMousePoint(const RectTransform& rect) const {
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Input::current().mousePosition(), UICamera())
      .value_or(Vector2{});
}

std::shared_ptr<HeroSkill> SkillEditorContorller::currentSkill() const {
  return Hero ? Hero->CurrentHeroSkill : nullptr;
}

std::shared_ptr<SkillTrigger> SkillEditorContorller::currentTrigger() const {
  const auto skill = currentSkill();
  return skill ? skill->CurrentTrigger : nullptr;
}

std::shared_ptr<SkillAction> SkillEditorContorller::currentAction() const {
  const auto trigger = currentTrigger();
  return trigger ? trigger->CurrentSkillAction : nullptr;
}

}  // namespace orbis
