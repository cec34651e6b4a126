#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/reflect/type_info.h"

namespace orbis {

class Transform;

/// The described property that a curve drives, read and written as up to four numbers.
class AnimatedProperty {
 public:
  /// Throws when there is no such object, component or property, or its value is nothing that can be animated.
  AnimatedProperty(Transform& root, const ClipCurve& curve);

  bool operator==(const AnimatedProperty&) const = default;

  bool isRotation() const { return m_IsRotation; }
  /// Both do nothing once the object is destroyed.
  Vector4 Read() const;
  void Write(Vector4 numbers) const;

 private:
  const Shape& shape() const { return *m_Property->get.signature->result; }

  Ref<Object> m_Target;
  /// Null for the active flag of a scene object.
  const PropertyInfo* m_Property = nullptr;
  /// The one number that is meant, or -1 for all.
  int m_Part = -1;
  bool m_IsRotation = false;
};

}  // namespace orbis
