/*
 * Resolves a clip curve to a live object and one of its described properties, then moves that
 * value to and from a Vector4. The constructor does the lookup and the checks, so Read and Write
 * only test whether the target still exists. They pass the value through a temporary slot of the
 * property's own shape, which Load and Store convert. A null property stands for the active flag,
 * which needs no slot.
 */
#include "engine/animation/animated_property.h"

#include "engine/base/color.h"
#include "engine/base/error.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/slots.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

bool IsRotation(const Shape& shape) { return shape.type == &TypeOf<Quaternion>(); }

/// How many numbers a value has; 0 for one that cannot be animated.
int WidthOf(const Shape& shape) {
  if (shape.kind == Kind::Bool || shape.kind == Kind::Integer || shape.kind == Kind::Real) return 1;
  if (shape.type == &TypeOf<Vector2>()) return 2;
  if (shape.type == &TypeOf<Vector3>()) return 3;
  return shape.type == &TypeOf<Vector4>() || shape.type == &TypeOf<Color>() || IsRotation(shape) ? 4 : 0;
}

// Numbers beyond the value's width stay 0. Vectors and colours are copied as consecutive floats.
Vector4 Load(ValueView value) {
  if (value.shape->kind == Kind::Bool) return Vector4(value.as<bool>(), 0, 0, 0);
  if (value.shape->kind != Kind::Record) return Vector4(LoadNumber(value), 0, 0, 0);
  if (IsRotation(*value.shape)) return ToVector4(value.as<Quaternion>());
  Vector4 numbers(0);
  std::copy_n(&value.as<float>(), WidthOf(*value.shape), &numbers.x);
  return numbers;
}

// A flag is on from 0.5, so a blend from 0 to 1 switches halfway. Integers are rounded: 2.6 is
// stored as 3.
void Store(ValueView value, Vector4 numbers) {
  if (value.shape->kind == Kind::Bool) {
    value.as<bool>() = numbers.x >= 0.5f;
  } else if (value.shape->kind != Kind::Record) {
    StoreNumber(value, value.shape->kind == Kind::Integer ? std::round(numbers.x) : numbers.x);
  } else if (IsRotation(*value.shape)) {
    value.as<Quaternion>() = ToQuaternion(numbers);
  } else {
    std::copy_n(&numbers.x, WidthOf(*value.shape), &value.as<float>());
  }
}

// The two alphabets lie four apart in one string, so the remainder gives the index: "a" is found
// at 7 and yields 3, like "w". The length is tested because find would also accept a run such as
// "xy".
int PartNamed(std::string_view name) {
  const size_t found = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
  if (found == std::string_view::npos) throw Error("\"{}\" is no part of a vector or a colour", name);
  return static_cast<int>(found % 4);
}

}  // namespace

AnimatedProperty::AnimatedProperty(Transform& root, const ClipCurve& curve) {
  const Transform* node = curve.path.empty() ? &root : root.Find(curve.path);
  if (!node) throw Error("there is no object \"{}\"", curve.path);
  if (curve.property == "active") {
    m_Target = node->object();
    return;
  }
  const TypeInfo* type = TypeRegistry::global().Find(curve.component);
  m_Target = type ? node->object().GetComponent(*type) : nullptr;
  if (!m_Target) throw Error("\"{}\" has no {}", node->name(), curve.component);

  const std::string_view name = curve.property;
  const size_t dot = name.find('.');
  if (dot != std::string_view::npos) m_Part = PartNamed(name.substr(dot + 1));
  m_Property = m_Target->type().FindProperty(name.substr(0, dot));
  // The property is tested first because shape() reads through it. Width 0 also covers one without
  // a setter.
  const int width = m_Property && m_Property->set ? WidthOf(shape()) : 0;
  // The setter must take the very shape that the getter returns, because Write uses one slot for
  // both.
  if (width == 0 || m_Part >= width || m_Property->set.signature->parameters[0].shape != &shape()) {
    throw Error("{} has no property \"{}\" that can be animated", curve.component, name);
  }
  m_IsRotation = m_Part < 0 && IsRotation(shape());
  const size_t needed = m_Part < 0 ? width : 1;
  if (curve.width() != needed && !(m_IsRotation && curve.width() == 3)) {
    throw Error("a key of \"{}\" needs {} numbers beside its time", name, needed);
  }
}

Vector4 AnimatedProperty::Read() const {
  if (!m_Target) return Vector4(0);
  if (!m_Property) return Vector4(static_cast<SceneObject&>(*m_Target).activeSelf(), 0, 0, 0);
  Slots slots;
  const ValueView value = slots.Add(shape());
  m_Property->get(m_Target.get(), nullptr, value.address);
  return m_Part < 0 ? Load(value) : Vector4(Load(value)[m_Part], 0, 0, 0);
}

void AnimatedProperty::Write(Vector4 numbers) const {
  if (!m_Target) return;
  if (!m_Property) return static_cast<SceneObject&>(*m_Target).SetActive(numbers.x >= 0.5f);
  Slots slots;
  const ValueView value = slots.Add(shape());
  // The setter takes the whole value, so the other parts are read back first: writing 0.5 to
  // "color.a" of (1, 0, 0, 1) sets (1, 0, 0, 0.5).
  if (m_Part >= 0) {
    m_Property->get(m_Target.get(), nullptr, value.address);
    const float part = numbers.x;
    numbers = Load(value);
    numbers[m_Part] = part;
  }
  Store(value, numbers);
  m_Property->set(m_Target.get(), slots.addresses(), nullptr);
}

}  // namespace orbis
