#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/controls/color_picker.h"
#include "editors/skill/model/skill_editor_config.h"
#include "editors/skill/skill_editor_hero.h"
#include "engine/audio/audio_source.h"

namespace orbis {

class Camera;
class UIConfigSkill;
class UIConfrimTips;
class UIMain;
class UIMouseMenu;
class UITips;

/// The skill editor's scene: its own Lua state with the configuration, the hero being edited, the selection, the copy
/// mark, the mouse and the keys, the colour picker, the sound of previews, and saving.
class SkillEditorContorller : public Component {
 public:
  using ColorHandler = std::function<void(Color)>;

  static void Describe(TypeBuilder<SkillEditorContorller>& type);
  /// The last one that woke; null once it is gone.
  static SkillEditorContorller* Instance();

  void LoadHero(const std::string& modelPath);
  void ChangeSkill(int skillId);
  void ChangeTrigger(int triggerId);
  void ChangeAction(const std::string& actionKey);
  void AddTrigger(int triggerId, const std::string& luaKey, const std::string& textInEditor);
  void AddAction(const std::string& actionKey, const std::string& textInEditor);
  void AddActionParam();
  void PasteActionParam(std::shared_ptr<SkillActionParam> param);
  /// Marks that one parameter of the hero, or none, as the copied one.
  void SetCopyStatus(const std::shared_ptr<SkillActionParam>& param);
  void RefreshTriggersUI();
  void RefreshActionUI();
  void RefreshActionParamsUI();
  void PreviewHeroAction();
  void EnableList();
  /// On the tip line and in the error log.
  void ShowTips(const std::string& text);
  void ShowConfirmTip(const std::string& text, std::function<void(bool)> answer);
  /// Writes every skill of the hero; a file that cannot be written is named in a tip and the others are still written.
  void SaveSkillAsLua();

  /// Throws when the configuration could not be read.
  SkillEditorConfig& config() const;
  /// A node of the editor's heroes or of the scene, by a text such as "ActionHero|hit"; null when there is none.
  Transform* GetBindTr(std::string_view node) const;
  void PlayAudioClip(Ref<AudioClip> clip);
  /// The game's time scale, and the pitch of previews with it.
  void SetTimeSkill(float scale);
  /// The handler hears every colour picked until the picker closes or `owner` is destroyed, so that it never
  /// outlives what it writes to.
  void ShowColorPickerControl(ColorHandler handler, const Component& owner);
  void HideColorPickerControl();
  bool ColorPickerActive() const;
  Camera* UICamera() const;

  std::shared_ptr<SkillAction> currentAction() const;
  std::shared_ptr<SkillTrigger> currentTrigger() const;
  std::shared_ptr<HeroSkill> currentSkill() const;

  Ref<Transform> Billboard;
  Ref<UIMain> UiMain;
  Ref<UIConfigSkill> UiConfigSkill;
  Ref<UITips> UiTips;
  Ref<UIMouseMenu> UiMouseMenu;
  Ref<UIConfrimTips> UiConfrimTips;
  Ref<ColorPicker> ColorPickerControl;
  std::unique_ptr<SkillEditor::Hero> Hero;
  Ref<SceneObject> SelectedNode;
  Ref<AudioSource> audioSources;
  std::shared_ptr<SkillActionParam> CopyiedSkillActionParam;
  Vector3 lastFrameMousePos{};
  bool lastFramePress = false;
  bool _clickKeyCtrl = false;
  bool _clickKeyV = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void MakeHeroObjects(const std::string& modelPath);
  /// The hero and what was chosen of it, so that the next start opens where this one left off.
  void RememberPlace() const;
  Routine CoReopenLastPlace();
  Vector2 LocalMousePoint(const RectTransform& rect) const;

  std::unique_ptr<SkillEditorConfig> m_Config;
  std::string m_ModelPath;
  std::vector<ListenerId> _callBackList;
};

/// The editor's controller; throws when the scene has none.
SkillEditorContorller& TheSkillEditor();

}  // namespace orbis
