#pragma once

#include <memory>
#include <vector>

#include "editors/skill/model/field_table.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/scene/routine.h"

namespace orbis {

class SkillActionParam;
class SkillEditorModel;
struct SkillActionParamActiveGameObj;
struct SkillActionParamAnimation;
struct SkillActionParamAudio;
struct SkillActionParamEffects;
struct SkillActionParamPause;
struct SkillActionParamRotation;
struct SkillActionParamShakeCamera;
struct SkillActionParamSkillNameTips;
struct SkillActionParamValueChangeTips;
struct TextTipValues;

/// The form of one parameter. Every accepted edit goes straight into the parameter, and its controls are found by
/// path from the kind's table of fields. It also previews the parameter on the editor's hero.
class UIConfigSkill_ActionParamItem : public Component {
 public:
  static void Describe(TypeBuilder<UIConfigSkill_ActionParamItem>& type);

  const std::shared_ptr<SkillActionParam>& skillActionParam() const { return m_Param; }
  /// The parameter, of that model's hero, that it shows and edits.
  void SetSkillActionParam(std::shared_ptr<SkillEditorModel> model, std::shared_ptr<SkillActionParam> param);
  /// Fills the controls and then listens to them, once.
  void OnBind();
  void SetCopyStatus();
  void PreviewHeroAction();
  /// A child "Inverse" of the node that undoes the node's own turn.
  static Transform& GetInverseNode(Transform& node);

  /// Destroyed with the form.
  std::vector<Ref<SceneObject>> generatedList;

 private:
  void OnDestroy() override;

  void BindField(const ParamField& field);
  void BindColor(const ParamField& field);
  /// Shows each row while a flag that it belongs to is set.
  void RefreshRows();
  void Refuse(const ParamField& field) const;
  SkillActionParam& RequireParam() const;
  SkillEditorModel& model() const;
  /// The editor's hero, or null.
  Ref<SceneObject> HeroObject() const;
  /// A copy of one of the preview templates that the editor's scene keeps.
  Ref<SceneObject> PreviewCopy(std::string_view name) const;
  Transform& RequireNode(std::string_view node) const;
  template <class T>
  T& Control(std::string_view path) const;

  Routine OnRotationAction(std::shared_ptr<SkillActionParamRotation> param);
  Routine OnAnimationAction(std::shared_ptr<SkillActionParamAnimation> param);
  Routine OnEffectsAction(std::shared_ptr<SkillActionParamEffects> param);
  Routine OnAudioAction(std::shared_ptr<SkillActionParamAudio> param);
  Routine OnDmageAction(std::shared_ptr<SkillActionParam> param, float offset);
  Routine OnActiveAction(std::shared_ptr<SkillActionParamActiveGameObj> param);
  Routine OnPauseAction(std::shared_ptr<SkillActionParamPause> param);
  Routine OnTextTip(std::shared_ptr<SkillActionParam> param, std::string text, const TextTipValues* values);
  Routine OnShakeCameraAction(std::shared_ptr<SkillActionParamShakeCamera> param);
  /// Shows a copy of a template at a node until the time is up.
  Routine ShowAt(Ref<SceneObject> shown, Transform* node, int milliseconds);

  std::shared_ptr<SkillEditorModel> m_Model;
  std::shared_ptr<SkillActionParam> m_Param;
  FieldTable m_Fields;
  std::function<void(Color)> m_ColorHandler;
  int m_Pauses = 0;
};

}  // namespace orbis
