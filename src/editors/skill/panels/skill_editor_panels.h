#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"

// The panels of the skill editor. They keep no data of their own: each holds the editor's model, shows what it finds
// there, listens to its changes and sends it the user's edits.
namespace orbis {

class SkillEditorModel;
class UIConfigSkill_ActionParamItem;

/// What every panel of the skill editor opens and closes with.
class SkillEditorUIBase : public Component {
 public:
  static void Describe(TypeBuilder<SkillEditorUIBase>& type);

  virtual void OpenUI() { object().SetActive(true); }
  virtual void CloseUI() { object().SetActive(false); }
  /// Opens it only when it is closed.
  virtual void TryOpen() {
    if (!object().activeSelf()) OpenUI();
  }

  /// Shows that model from now on.
  void Attach(std::shared_ptr<SkillEditorModel> model);

 protected:
  /// Throws before a model is attached.
  SkillEditorModel& model() const;
  const std::shared_ptr<SkillEditorModel>& sharedModel() const { return m_Model; }
  /// Listens to the model just attached.
  virtual void OnAttach() {}

 private:
  std::shared_ptr<SkillEditorModel> m_Model;
};

/// The tool bar.
class UIMain : public SkillEditorUIBase {
 public:
  static void Describe(TypeBuilder<UIMain>& type);

  void ShowHeroSkillList() {}

  Ref<Button> MaskButton;
  Ref<Button> SelectHeroButton;
  Ref<Button> SaveButton;
  Ref<Button> PreviewButton;
  Ref<Button> EnableListButton;

 private:
  void Awake() override;
};

/// The lists of skills, triggers and actions, and the forms of the parameters.
class UIConfigSkill : public SkillEditorUIBase {
 public:
  static void Describe(TypeBuilder<UIConfigSkill>& type);

  void ShowHeroSkillList();
  /// Recolours the skills for the chosen one, or for none.
  void OnSkillChanged(std::optional<int> skillId);
  void RefreshTriggersUI();
  void OnTriggerChanged(int triggerId);
  void RefreshActionUI();
  void OnActionChanged(const std::string& actionKey);
  void RefreshActionParamsUI();
  void OnPreviewAction();
  void SetCopyStatus();
  /// Hides the action list and the forms, or shows them again.
  void EnableList();
  /// Moves the focus to the next field of the forms, round to the first.
  void SwitchInputFiled();

  Ref<Transform> SkillItemParent;
  Ref<SceneObject> TemplateSkillItem;
  Ref<Transform> TriggerItemParent;
  Ref<SceneObject> TemplateTriggerItem;
  Ref<Transform> ActionItemParent;
  Ref<SceneObject> TemplateActionItem;
  Ref<Transform> ActionParamParent;
  std::vector<Ref<UIConfigSkill_ActionParamItem>> UIActionParamList;
  std::vector<Ref<InputField>> InputFiledList;
  Ref<InputField> currentInputFiled;

 private:
  void Awake() override;
  void OnAttach() override;
};

/// The menu that the right mouse button opens.
class UIMouseMenu : public SkillEditorUIBase {
 public:
  static void Describe(TypeBuilder<UIMouseMenu>& type);

  void InitTrigger();
  void InitAction();
  void ShowMenu();
  void PasteSkillParam();

  Ref<RectTransform> MenuContainerTR;
  Ref<Transform> MainMenuContainer;
  Ref<Button> AddTriggerBtn;
  Ref<Button> AddActionButton;
  Ref<Button> AddActionParamButton;
  Ref<Button> CopyActionParamButon;
  Ref<Transform> TriggerMenuContainer;
  Ref<SceneObject> TriggerMenuTemplateGo;
  Ref<Transform> ActionMenuContainer;
  Ref<SceneObject> ActionMenuTemplateGo;

 private:
  void Awake() override;
  /// Closes the menu after a refusal.
  void Refuse(const std::string& tip);
};

/// A line that shows a message for two seconds of the game's clock.
class UITips : public SkillEditorUIBase {
 public:
  static void Describe(TypeBuilder<UITips>& type);

  void ShowTips(const std::string& text);

  Ref<Text> TipsText;

 private:
  void Awake() override;
  Routine CoShow();
};

/// Asks the user to confirm.
class UIConfrimTips : public SkillEditorUIBase {
 public:
  using Answer = std::function<void(bool)>;

  static void Describe(TypeBuilder<UIConfrimTips>& type);

  /// `answer` replaces the one before and stays for later uses.
  void ShowTips(const std::string& text, Answer answer);

  Ref<Text> TipsText;
  Ref<Button> ConfirmButton;
  Ref<Button> CancelButton;

 private:
  void Awake() override;
  void Close(bool confirmed);

  Answer _callBack;
};

}  // namespace orbis
