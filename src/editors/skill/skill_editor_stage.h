#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/reflect/ref.h"

namespace orbis {

class AudioClip;
class Camera;
class Component;
class SkillEditorConfig;
class Transform;

/// What the skill editor's scene does for its panels and forms beyond what the model holds: its lines and questions,
/// the colour picker, the stage's nodes, sound and speed, and the work on whole heroes.
class SkillEditorStage {
 public:
  using ColorHandler = std::function<void(Color)>;

  virtual ~SkillEditorStage() = default;

  /// Throws when the configuration could not be read.
  virtual SkillEditorConfig& config() const = 0;
  virtual void LoadHero(const std::string& modelPath) = 0;
  virtual void SaveSkillAsLua() = 0;
  virtual void PreviewHeroAction() = 0;
  virtual void EnableList() = 0;

  /// On the tip line and in the error log.
  virtual void ShowTips(const std::string& text) = 0;
  /// On the tip line alone.
  virtual void ShowNote(const std::string& text) = 0;
  virtual void ShowConfirmTip(const std::string& text, std::function<void(bool)> answer) = 0;
  /// Closes the colour picker and the mouse's menu.
  virtual void DismissPopups() = 0;
  /// The handler hears every colour picked until the picker closes or `owner` is destroyed, so that it never
  /// outlives what it writes to.
  virtual void ShowColorPickerControl(ColorHandler handler, const Component& owner) = 0;
  virtual void HideColorPickerControl() = 0;
  virtual bool ColorPickerActive() const = 0;
  virtual Camera* UICamera() const = 0;

  /// A node of the editor's heroes or of the scene, by a text such as "ActionHero|hit"; null when there is none.
  virtual Transform* GetBindTr(std::string_view node) const = 0;
  /// The template of that name that previews copy; null when the scene has none.
  virtual Transform* PreviewTemplate(std::string_view name) const = 0;
  virtual void PlayAudioClip(Ref<AudioClip> clip) = 0;
  /// The game's time scale, and the pitch of previews with it.
  virtual void SetTimeSkill(float scale) = 0;
};

}  // namespace orbis
