#pragma once

#include "engine/canvas/rect_transform.h"

namespace orbis {

class Camera;

/// The room that something asks for along one axis. A negative value means that it has no wish.
struct LayoutSize {
  float min = -1;
  float preferred = -1;
  /// Its share of whatever room is left over.
  float flexible = -1;
};

/// What a component arranges when layouts are rebuilt.
enum class LayoutRole { None, Self, Children };

/// Stores `value` and answers whether it differs from what was there.
template <class T>
bool Change(T& field, std::type_identity_t<T> value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

/// A component of an interface element, which gives its object a rectangle. While it is enabled it hears of that
/// rectangle's changes and has a say in layouts and pointer hits. Overrides of `OnEnable` and `OnDisable` call these.
class UIBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<UIBehaviour>& type);

  RectTransform& rectTransform() const;

  // These two run in the middle of a change: they only mark things dirty.
  virtual void OnRectTransformDimensionsChange() {}
  /// The world matrix has changed for the first time since it was last read.
  virtual void OnMoved() {}

  virtual LayoutSize MeasureLayout([[maybe_unused]] Axis axis) { return {}; }
  /// Of the components of one object, those of the highest priority that have a wish get it.
  virtual int layoutPriority() const { return 0; }
  virtual LayoutRole layoutRole() const { return LayoutRole::None; }
  /// Called for all widths first, then for all heights.
  virtual void ApplyLayout([[maybe_unused]] Axis axis) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void SetLayoutDirty();
  template <class T>
  void ChangeLayout(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) SetLayoutDirty();
  }
};

/// The first enabled interface component of a kind on an object, or null.
template <class T>
T* FindBehaviour(const RectTransform& rect) {
  for (UIBehaviour* behaviour : rect.behaviours()) {
    if (T* found = dynamic_cast<T*>(behaviour)) return found;
  }
  return nullptr;
}

}  // namespace orbis
