#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "editors/skill/model/field_table.h"
#include "engine/reflect/ref.h"

namespace orbis {

class AudioClip;
class SkillAction;

/// One thing that a skill shows, with its place in time. "param_kinds.h" has the kinds.
class SkillActionParam {
 public:
  virtual ~SkillActionParam() = default;

  /// The key of the actions that hold this kind.
  virtual std::string_view actionKey() const = 0;
  /// The copy has the same parent, without being among its parameters.
  virtual std::shared_ptr<SkillActionParam> Clone() const = 0;
  virtual FieldTable Fields() = 0;
  /// For what a kind previews without a form; the present ones all leave that to theirs.
  virtual void OnPreviewHeroAction() {}

  /// Its block of the skill file.
  std::string ToString() const { return Clone()->Fields().Write(); }
  /// A battle sound, or null.
  static Ref<AudioClip> LoadAudioClip(std::string_view clipName);

  /// The name of the template that its form is made from.
  std::string TemplateGoName;
  /// Milliseconds from the trigger.
  int StartTime = 0;
  /// Milliseconds.
  int Duration = 0;
  bool IsCopyied = false;
  std::weak_ptr<SkillAction> SkillActionParent;

 protected:
  /// The start and the duration, and then `more`.
  FieldGroup TimesAnd(std::vector<ParamField> more = {});
};

/// What each kind derives from; `Kind` names its `kActionKey`, `kTemplate` and `kDuration`.
template <class Kind>
class ParamKind : public SkillActionParam {
 public:
  ParamKind() {
    TemplateGoName = Kind::kTemplate;
    Duration = Kind::kDuration;
  }

  std::string_view actionKey() const final { return Kind::kActionKey; }
  std::shared_ptr<SkillActionParam> Clone() const final {
    return std::make_shared<Kind>(static_cast<const Kind&>(*this));
  }
};

}  // namespace orbis
