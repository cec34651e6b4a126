#pragma once

#include <string_view>

#include "core/content/resource_controller.h"
#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace orbis {

class RectTransform;
class UIBase;

/// What the effects share that fly a reward to an element of their panel. Scripts set an effect's fields before its
/// object is first active. Panels count on hearing of every effect, so one that lacks its content ends all the same.
class FlyEffect : public Component {
 public:
  static void Describe(TypeBuilder<FlyEffect>& type);

  /// Calls "IncreaseCompleteItemNum" of the panel's table, if there is all that.
  void CallLuaFunctionIncreaseCompleteItemNum();

  Ref<RectTransform> TargetRectTransform;

 protected:
  /// The nearest one above, also when the effect has been hidden.
  virtual UIBase* panel() const;

  /// An inactive instance at the origin of `parent`; null, with a logged error, if it cannot be loaded.
  static Ref<SceneObject> LoadPart(std::string_view path, Transform& parent);

  template <class Params>
  static Ref<Params> LoadParams(std::string_view path) {
    Ref<Params> params;
    Guarded([&] { params = ResourceController::LoadScriptableObject<Params>(path); });
    return params;
  }

  /// Plays the director of the target's sibling "Timeline", if there is one.
  void PlayTargetTimeline();
};

}  // namespace orbis
