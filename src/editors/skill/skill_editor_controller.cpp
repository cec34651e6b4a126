/*
 * Ties the skill editor's model to the scene and acts as the stage on which the panels ask for
 * loading, saving, previews, tips and the colour picker. Awake publishes the instance, attaches
 * panels to the shared model and creates the configuration; Start relies on all of this when it
 * fills the menus and reopens the last place. Update turns mouse and keys into hero rotation, the
 * menu, focus changes and pasting. A hero is built completely before the model receives it. Each
 * later choice is written to a small file, from which the next start restores it.
 */
#include "editors/skill/skill_editor_controller.h"

#include <fmt/ranges.h>

#include "core/content/resource_controller.h"
#include "core/lua/lua_table_expand.h"
#include "core/scene/name_search.h"
#include "core/text/parse_number.h"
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

// Awake fills this in, and a later controller's Awake replaces the earlier one, so Instance()
// gives the latest.
struct EditorInstance {
  Ref<SkillEditorContorller> controller;
};

// Keeps the picker from opening right under the pointer: a mouse at (100, 200) puts it at (140,
// 170).
constexpr Vector2 kPickerOffset{40, -30};
// Holds four lines: model path, skill id, trigger id and action key. RememberPlace writes them and
// CoReopenLastPlace reads them in that order.
constexpr std::string_view kLastPlaceFile = "skill_editor_last.txt";

/// "Assets/Bundles/<bundle>/<name>.json" names the template `<bundle>/<name>`; any other path names none.
std::string TemplateOf(std::string_view modelPath) {
  constexpr std::string_view kBundles = "Assets/Bundles/";
  const std::string path = ReplaceAll(modelPath, "\\", "/");
  const size_t start = path.find(kBundles);
  if (start == std::string::npos || !path.ends_with(".json")) return "";
  // The final 5 is the length of ".json". For "Assets/Bundles/hero/knight.json" that is 31 - 0 -
  // 15 - 5 = 11 characters, "hero/knight". The prefix ends in a slash and so cannot overlap the
  // extension, which keeps the length from going below zero.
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
        const auto& copied = self.model().copied();
        return copied ? std::string(copied->actionKey()) : "";
      });
}

SkillEditorContorller* SkillEditorContorller::Instance() { return Service<EditorInstance>().controller.get(); }

SkillEditorConfig& SkillEditorContorller::config() const {
  // The configuration exists only from the end of Awake, which is why the menus that read it are
  // filled in Start.
  if (!m_Config) throw Error("the skill editor has no configuration");
  return *m_Config;
}

void SkillEditorContorller::Awake() {
  Service<EditorInstance>().controller = this;
  // Set before the panels are attached, because they reach this controller only through the
  // model's stage.
  m_Model->SetStage(this);
  // The panels show the model and send it their edits; what the scene itself does about a change is here.
  UiMain->Attach(m_Model);
  UiConfigSkill->Attach(m_Model);
  UiMouseMenu->Attach(m_Model);
  m_Model->refused.Subscribe(*this, [this](const std::string& reason) { ShowTips(reason); });
  m_Model->skillChosen.Subscribe(*this, [this](int) { RememberPlace(); });
  m_Model->triggerChosen.Subscribe(*this, [this](int) { RememberPlace(); });
  m_Model->actionChosen.Subscribe(*this, [this](const std::string&) { RememberPlace(); });
  m_Config = std::make_unique<SkillEditorConfig>();
  audioSources = &object().AddComponent<AudioSource>();
  // With automatic start and looping off, this source sounds only when PlayAudioClip asks for it,
  // and once per call.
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
  // Awaited first because LoadHero below needs to load the hero's model.
  co_await CoStartBundles();
  const Path last = Engine::current().settings().persistentFolder / kLastPlaceFile;
  if (!std::filesystem::exists(last)) co_return;
  const std::string text = ReadFile(last);
  // The lines are views into `text`, which therefore has to live until the last of them is used.
  const std::vector<std::string_view> lines = Split(text, '\n');
  // The stored path begins with "Assets", so it is resolved against the parent of the data folder.
  // A short file or a model that no longer exists leaves the editor empty.
  if (lines.size() < 4 || !std::filesystem::exists(Engine::current().settings().dataFolder.parent_path() / lines[0])) {
    co_return;
  }
  // From the top level down, as triggers belong to a skill and actions to a trigger. LoadHero
  // already overwrites the file through RememberPlace; the old choices survive because they were
  // read into `text` beforehand.
  LoadHero(std::string(lines[0]));
  if (const auto skill = ParseTypedNumber<int>(lines[1])) ChangeSkill(*skill);
  if (const auto trigger = ParseTypedNumber<int>(lines[2])) ChangeTrigger(*trigger);
  if (!lines[3].empty()) ChangeAction(std::string(lines[3]));
}

void SkillEditorContorller::RememberPlace() const {
  const auto skill = m_Model->currentSkill();
  const auto trigger = m_Model->currentTrigger();
  const auto action = m_Model->currentAction();
  // Levels without a choice still take up their line, which keeps the positions fixed: skill 1001
  // with no trigger is stored as the path, "1001", "0" and an empty line.
  const std::string place = fmt::format("{}\n{}\n{}\n{}\n", m_ModelPath, skill ? skill->SkillID : 0,
                                        trigger ? trigger->TriggerID : 0, action ? action->LuaKey : "");
  // Only a convenience: a folder that cannot be written must not stop the editor.
  Guarded([&] { SafeWrite(Engine::current().settings().persistentFolder / kLastPlaceFile, place); });
}

void SkillEditorContorller::OnDestroy() {
  if (m_Model->hero()) m_Model->hero()->Release();
  // The panels share ownership of the model and may keep it alive longer than this controller, so
  // the model must not go on pointing here.
  m_Model->SetStage(nullptr);
}

void SkillEditorContorller::Update() {
  const Input& input = Input::current();
  const Vector3 mouse(input.mousePosition(), 0);
  if (input.GetMouseButton(PointerButton::Middle)) {
    const SkillEditor::Hero* shown = m_Model->hero();
    // The first frame of a press only records the position, otherwise the hero would jump by the
    // distance moved since the last drag. After that each unit of sideways movement is one degree:
    // from x = 300 to 312 turns the hero by 12.
    if (lastFramePress && shown && shown->HeroObject) {
      Transform& hero = shown->HeroObject->transform();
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
  // The flag _clickKeyV follows the D key, so the shortcut is left Ctrl with D. If both go down in
  // the same frame, the block above finds the flag still false and only this one pastes, so it
  // happens once.
  if (input.GetKeyDown(KeyCode::D)) {
    _clickKeyV = true;
    if (_clickKeyCtrl) UiMouseMenu->PasteSkillParam();
  } else if (input.GetKeyUp(KeyCode::D)) {
    _clickKeyV = false;
  }
}

void SkillEditorContorller::LoadHero(const std::string& modelPath) {
  auto hero = std::make_unique<SkillEditor::Hero>(modelPath);
  const LuaTableRef entry = LuaTableExpand::GetTable(config().heroListTable, hero->HeroName);
  // A hero missing from the list is still loaded, with type and skills left as its constructor
  // made them.
  if (entry) {
    hero->HeroType = LuaTableExpand::GetInt(entry, "heroType", 0);
    const std::vector<std::string> unreadable =
        hero->CreateHeroRequiredSkill(LuaTableExpand::GetTable(entry, "requiredSkillList"), config());
    // Unreadable skill files are reported by name and do not stop the hero from loading.
    if (!unreadable.empty()) ShowTips("技能文件无法读取，未载入：" + fmt::format("{}", fmt::join(unreadable, "、")));
  }
  // The scene objects are made first, so that whoever listens to the model's change finds them on
  // the hero. SetHero takes ownership, and `hero` is empty afterwards.
  MakeHeroObjects(*hero, modelPath);
  m_Model->SetHero(std::move(hero));
  m_ModelPath = modelPath;
  RememberPlace();
}

void SkillEditorContorller::MakeHeroObjects(SkillEditor::Hero& hero, const std::string& modelPath) const {
  const std::string name = TemplateOf(modelPath);
  // A model outside the bundles folder has no template: its skills can be edited, but no figure is
  // shown.
  if (name.empty()) return;
  // The target is a second copy of the same model, facing the hero, so that its nodes have the same names.
  const auto place = [&](std::string_view stand, float turn) -> Ref<SceneObject> {
    const Ref<SceneObject> made = ResourceController::LoadObject(name);
    // If the stand is not in the scene, the copy is still returned, only without being placed.
    SceneObject* at = SceneObject::Find(stand);
    if (made && at) {
      made->transform().SetParent(&at->transform(), false);
      made->transform().SetLocalPosition({});
      made->transform().SetLocalEulerAngles({0, turn, 0});
    }
    return made;
  };
  hero.HeroObject = place("1_center_3", 90);
  hero.RelatedHeroObject = place("2_center_3", -90);
}

void SkillEditorContorller::RefreshTriggersUI() { UiConfigSkill->RefreshTriggersUI(); }
void SkillEditorContorller::RefreshActionUI() { UiConfigSkill->RefreshActionUI(); }
void SkillEditorContorller::RefreshActionParamsUI() { UiConfigSkill->RefreshActionParamsUI(); }
void SkillEditorContorller::PreviewHeroAction() { UiConfigSkill->OnPreviewAction(); }
void SkillEditorContorller::ShowNote(const std::string& text) { UiTips->ShowTips(text); }

void SkillEditorContorller::DismissPopups() {
  HideColorPickerControl();
  UiMouseMenu->CloseUI();
}
void SkillEditorContorller::EnableList() { UiConfigSkill->EnableList(); }

// Meant for refusals and failures: the text also goes to the console as an error and so outlasts
// the brief line on screen. ShowNote leaves the console out.
void SkillEditorContorller::ShowTips(const std::string& text) {
  UiTips->ShowTips(text);
  Console::Error(text);
}

void SkillEditorContorller::ShowConfirmTip(const std::string& text, std::function<void(bool)> answer) {
  UiConfrimTips->ShowTips(text, std::move(answer));
}

void SkillEditorContorller::SaveSkillAsLua() {
  const SkillEditor::Hero* hero = m_Model->hero();
  if (!hero) return;
  std::vector<std::string> failed;
  for (const auto& skill : hero->HeroSkillList) {
    // Each skill has its own try block, so one that fails does not keep the rest from being saved;
    // the failed ids are gathered for a single message.
    try {
      config().Save(*skill);
    } catch (const std::exception& failure) {
      Console::Error(fmt::format("the skill {} is not saved: {}", skill->SkillID, failure.what()));
      failed.push_back(std::to_string(skill->SkillID));
    }
  }
  // Saving gives skills their files, and the list colours them by that.
  UiConfigSkill->OnSkillChanged(hero->CurrentHeroSkill ? std::optional(hero->CurrentHeroSkill->SkillID) : std::nullopt);
  if (failed.empty()) {
    UiTips->ShowTips("已保存");
  } else {
    ShowTips("保存失败：" + fmt::format("{}", fmt::join(failed, "、")));
  }
}

// Resolves "who" or "who|node" to a transform. The two teams and "Global" name fixed scene objects
// and ignore the second part. "ActionHero|head" looks up the node name for "head" under the hero's
// type, then searches the hero's model for it; "RelatedHero" searches the target, which is a copy
// of the same model and so shares the names. Callers must expect null for an unknown name, an
// absent hero or a node that is not found.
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
  const SkillEditor::Hero* hero = m_Model->hero();
  if (parts.size() < 2 || !hero || (who != "ActionHero" && who != "RelatedHero")) return nullptr;
  const Ref<SceneObject>& model = who == "ActionHero" ? hero->HeroObject : hero->RelatedHeroObject;
  const std::string child = config().NodeName(hero->HeroType, parts[1]);
  return model && !child.empty() ? FindByName(&model->transform(), child) : nullptr;
}

Transform* SkillEditorContorller::PreviewTemplate(std::string_view name) const {
  return transform().Find(fmt::format("Previews/{}", name));
}

void SkillEditorContorller::PlayAudioClip(Ref<AudioClip> clip) {
  // One source serves all sounds, so a new clip cuts off the one still playing.
  audioSources->Stop();
  audioSources->SetClip(std::move(clip));
  audioSources->Play();
}

void SkillEditorContorller::SetTimeSkill(float scale) {
  Time().SetTimeScale(scale);
  // Sound gets the same factor as the clock, so a slowed preview is heard slowed as well.
  audioSources->SetPitch(scale);
}

void SkillEditorContorller::ShowColorPickerControl(ColorHandler handler, const Component& owner) {
  // The ids are kept because handlers add up: everyone who asked for the picker since it was last
  // hidden receives its colours until HideColorPickerControl removes them together.
  _callBackList.push_back(ColorPickerControl->onValueChanged.Subscribe(owner, std::move(handler)));
  if (auto* rect = RectTransform::Of(&ColorPickerControl->transform())) {
    if (const auto* parent = RectTransform::Of(rect->parent())) {
      rect->SetAnchoredPosition(LocalMousePoint(*parent) + kPickerOffset);
    }
  }
  ColorPickerControl->object().SetActive(true);
}

void SkillEditorContorller::HideColorPickerControl() {
  // The forms close it as they go, which may be after the scene has taken the picker away.
  if (!ColorPickerControl) return;
  ColorPickerControl->object().SetActive(false);
  // Removing by id leaves alone any listener of the picker that was not added through
  // ShowColorPickerControl.
  for (const ListenerId id : _callBackList) ColorPickerControl->onValueChanged.Unsubscribe(id);
  _callBackList.clear();
}

bool SkillEditorContorller::ColorPickerActive() const { return ColorPickerControl->object().activeSelf(); }

Camera* SkillEditorContorller::UICamera() const {
  SceneObject* ui = SceneObject::Find("UI");
  // Looked up on each call; null when the scene has no "UI" object or no "UICamera" below it.
  Transform* camera = ui ? ui->transform().Find("UICamera") : nullptr;
  return camera ? camera->object().GetComponent<Camera>() : nullptr;
}

Vector2 SkillEditorContorller::LocalMousePoint(const RectTransform& rect) const {
  // A mouse position that cannot be converted counts as the origin, which puts the picker at
  // kPickerOffset itself.
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Input::current().mousePosition(), UICamera())
      .value_or(Vector2{});
}

}  // namespace orbis
