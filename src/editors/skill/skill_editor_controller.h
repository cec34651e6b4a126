#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/controls/color_picker.h"
#include "editors/skill/model/skill_editor_config.h"
#include "editors/skill/model/skill_editor_model.h"
#include "editors/skill/skill_editor_stage.h"
#include "engine/audio/audio_source.h"

namespace orbis {

class Camera;
class UIConfigSkill;
class UIConfrimTips;
class UIMain;
class UIMouseMenu;
class UITips;

/// The skill editor's scene: its own Lua state with the configuration, the model of the hero being edited, the panels
/// that show it, the mouse and the keys, the colour picker, the sound of previews, and saving.
class SkillEditorContorller : public Component, public SkillEditorStage {
 public:
  static void Describe(TypeBuilder<SkillEditorContorller>& type);
  /// The last one that woke; null once it is gone.
  static SkillEditorContorller* Instance();

  SkillEditorModel& model() const { return *m_Model; }

  void LoadHero(const std::string& modelPath) override;
  void ChangeSkill(int skillId) { m_Model->ChooseSkill(skillId); }
  void ChangeTrigger(int triggerId) { m_Model->ChooseTrigger(triggerId); }
  void ChangeAction(const std::string& actionKey) { m_Model->ChooseAction(actionKey); }
  void AddTrigger(int triggerId, const std::string& luaKey, const std::string& textInEditor) {
    m_Model->AddTrigger(triggerId, luaKey, textInEditor);
  }
  void AddAction(const std::string& actionKey, const std::string& textInEditor) {
    m_Model->AddAction(actionKey, textInEditor);
  }
  void AddActionParam() { m_Model->AddActionParam(); }
  void RefreshTriggersUI();
  void RefreshActionUI();
  void RefreshActionParamsUI();
  void PreviewHeroAction() override;
  void EnableList() override;
  /// On the tip line and in the error log.
  void ShowTips(const std::string& text) override;
  void ShowNote(const std::string& text) override;
  void ShowConfirmTip(const std::string& text, std::function<void(bool)> answer) override;
  /// Writes every skill of the hero; a file that cannot be written is named in a tip and the others are still written.
  void SaveSkillAsLua() override;

  SkillEditorConfig& config() const override;
  /// A node of the editor's heroes or of the scene, by a text such as "ActionHero|hit"; null when there is none.
  Transform* GetBindTr(std::string_view node) const override;
  Transform* PreviewTemplate(std::string_view name) const override;
  void PlayAudioClip(Ref<AudioClip> clip) override;
  /// The game's time scale, and the pitch of previews with it.
  void SetTimeSkill(float scale) override;
  void DismissPopups() override;
  void ShowColorPickerControl(ColorHandler handler, const Component& owner) override;
  void HideColorPickerControl() override;
  bool ColorPickerActive() const override;
  Camera* UICamera() const override;

  Ref<Transform> Billboard;
  Ref<UIMain> UiMain;
  Ref<UIConfigSkill> UiConfigSkill;
  Ref<UITips> UiTips;
  Ref<UIMouseMenu> UiMouseMenu;
  Ref<UIConfrimTips> UiConfrimTips;
  Ref<ColorPicker> ColorPickerControl;
  Ref<SceneObject> SelectedNode;
  Ref<AudioSource> audioSources;
  Vector3 lastFrameMousePos{};
  bool lastFramePress = false;
  bool _clickKeyCtrl = false;
  bool _clickKeyV = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MakeHeroObjects(SkillEditor::Hero& hero, const std::string& modelPath) const;
  /// The hero and what was chosen of it, so that the next start opens where this one left off.
  void RememberPlace() const;
  Routine CoReopenLastPlace();
  Vector2 LocalMousePoint(const RectTransform& rect) const;

  std::shared_ptr<SkillEditorModel> m_Model = std::make_shared<SkillEditorModel>();
  std::unique_ptr<SkillEditorConfig> m_Config;
  std::string m_ModelPath;
  std::vector<ListenerId> _callBackList;
};

}  // namespace orbis
