/*
 * Describes the value types of engine/base, objects, wired calls and the console to a
 * `TypeRegistry`. Each group function chains calls on the builder that `Add` returns, naming the
 * fields, which are what `JsonWriter` saves, and the computed properties, functions and operators.
 * `Defaults` stands right after the constructor or function whose last parameters it fills. Names
 * such as `__add` are Lua's metamethods.
 */
#include "engine/reflect/registration.h"

#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/console.h"
#include "engine/base/geometry.h"
#include "engine/reflect/event.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

// Adds what float vectors of every length share. The fields and the constructor come from the
// caller, because they differ with the number of components. The two `__mul` entries accept the
// factor on either side, and `__eq` goes through `SamePoint` instead of comparing components here.
template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type) {
  // `JsonWriter` writes a compact type as a bare array, so changing which fields there are, or
  // their order, changes what saved arrays mean.
  type.Compact()
      .Property("magnitude", [](const Vector& self) { return glm::length(self); })
      .Property("sqrMagnitude", [](const Vector& self) { return SqrLength(self); })
      .Property("normalized", [](const Vector& self) { return Normalized(self); })
      .StaticProperty("zero", [] { return Vector(0); })
      .StaticProperty("one", [] { return Vector(1); })
      .Static("Dot", [](Vector a, Vector b) { return glm::dot(a, b); })
      .Static("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
      .Static("Scale", [](Vector a, Vector b) { return a * b; })
      .Static("Lerp", [](Vector a, Vector b, float t) { return Lerp(a, b, t); })
      .Operator("__add", [](Vector a, Vector b) { return a + b; })
      .Operator("__sub", [](Vector a, Vector b) { return a - b; })
      .Operator("__mul", [](Vector vector, float factor) { return vector * factor; })
      .Operator("__mul", [](float factor, Vector vector) { return vector * factor; })
      .Operator("__div", [](Vector vector, float divisor) { return vector / divisor; })
      .Operator("__unm", [](Vector vector) { return -vector; })
      .Operator("__eq", [](Vector a, Vector b) { return SamePoint(a, b); })
      .Operator("__tostring", [](Vector vector) {
        // Treats the components as an array that starts at `x` and has `length()` entries, which
        // glm's layout allows. Vector2(1, 2.5) gives "(1, 2.5)".
        return fmt::format("({:g})", fmt::join(&vector.x, &vector.x + Vector::length(), ", "));
      });
}

void RegisterVectors(TypeRegistry& types) {
  // The chain inside the parentheses runs first, so the fields and the constructor are in place
  // before `DescribeVector` adds the shared part.
  DescribeVector(types.Add<Vector2>("Engine.Vector2")
                     .Field("x", &Vector2::x)
                     .Field("y", &Vector2::y)
                     .Constructor([](float x, float y) { return Vector2(x, y); })
                     .Defaults(0, 0));
  // Only this vector gets directions, a cross product and angles, which belong to three
  // dimensions.
  DescribeVector(
      types.Add<Vector3>("Engine.Vector3")
          .Field("x", &Vector3::x)
          .Field("y", &Vector3::y)
          .Field("z", &Vector3::z)
          .Constructor([](float x, float y, float z) { return Vector3(x, y, z); })
          .Defaults(0, 0, 0)
          .StaticProperty("right", [] { return kRight; })
          .StaticProperty("up", [] { return kUp; })
          .StaticProperty("forward", [] { return kForward; })
          .Static("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
          .Static("Angle", &Angle)
          .Static("MoveTowards", [](Vector3 from, Vector3 to, float step) { return MoveTowards(from, to, step); }));
  DescribeVector(types.Add<Vector4>("Engine.Vector4")
                     .Field("x", &Vector4::x)
                     .Field("y", &Vector4::y)
                     .Field("z", &Vector4::z)
                     .Field("w", &Vector4::w)
                     .Constructor([](float x, float y, float z, float w) { return Vector4(x, y, z, w); })
                     .Defaults(0, 0, 0, 0));
  // Does not go through `DescribeVector`, whose normalizing and blending need fractions. Whole
  // numbers can also be compared exactly.
  types.Add<Vector2Int>("Engine.Vector2Int")
      .Compact()
      .Field("x", &Vector2Int::x)
      .Field("y", &Vector2Int::y)
      .Constructor([](int x, int y) { return Vector2Int(x, y); })
      .Defaults(0, 0)
      .Operator("__eq", [](Vector2Int a, Vector2Int b) { return a == b; })
      .Operator("__tostring", [](Vector2Int vector) { return fmt::format("({}, {})", vector.x, vector.y); });
}

void RegisterRotation(TypeRegistry& types) {
  // Scripts pass `w` last, but the C++ constructor takes it first, so the defaults 0, 0, 0, 1
  // become Quaternion(1, 0, 0, 0), the identity. `Slerp` clamps `t`, so 1.5 gives the same as 1.
  // `__eq` takes the absolute dot product because q and -q are the same rotation; for unit
  // quaternions the limit allows a difference of about 0.16 degrees.
  types.Add<Quaternion>("Engine.Quaternion")
      .Compact()
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w)
      .Constructor([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
      .Defaults(0, 0, 0, 1)
      .Property("eulerAngles", &ToEuler)
      .StaticProperty("identity", [] { return Quaternion(); })
      .Static("Euler", &FromEuler)
      .Static("Euler",
              [](float x, float y, float z) {
                // Goes through the vector version, so both ways of calling `Euler` agree on units
                // and axis order.
                return FromEuler({x, y, z});
              })
      .Static("AngleAxis", &AngleAxis)
      .Static("LookRotation", &LookRotation)
      .Defaults(kUp)
      .Static("FromToRotation", &FromToRotation)
      .Static("Inverse", [](Quaternion rotation) { return glm::inverse(rotation); })
      .Static("Slerp", [](Quaternion from, Quaternion to, float t) { return glm::slerp(from, to, Clamp01(t)); })
      .Operator("__mul", [](Quaternion a, Quaternion b) { return a * b; })
      .Operator("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; })
      .Operator("__eq", [](Quaternion a, Quaternion b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; });
}

void RegisterColors(TypeRegistry& types) {
  // The single default belongs to alpha: Color(0.5, 0, 0) is opaque. `__mul` takes another color
  // or a factor on the right, and `__eq` leaves the comparison to the type's own operator.
  types.Add<Color>("Engine.Color")
      .Compact()
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Constructor([](float r, float g, float b, float a) {
        return Color{r, g, b, a};
      })
      .Defaults(1)
      .StaticProperty("white", [] { return kWhite; })
      .StaticProperty("black", [] { return kBlack; })
      .StaticProperty("clear", [] { return kClear; })
      .Static("Parse", &Color::Parse)
      .Static("Lerp", [](Color from, Color to, float t) { return Lerp(from, to, t); })
      .Operator("__mul", [](Color a, Color b) { return a * b; })
      .Operator("__mul", [](Color color, float factor) { return color * factor; })
      .Operator("__eq", [](Color a, Color b) { return a == b; })
      .Operator("__tostring", [](Color c) { return fmt::format("({:g}, {:g}, {:g}, {:g})", c.r, c.g, c.b, c.a); });
  // Alpha defaults to 255, the top of a byte, where `Color` has 1.
  types.Add<Color32>("Engine.Color32")
      .Compact()
      .Field("r", &Color32::r)
      .Field("g", &Color32::g)
      .Field("b", &Color32::b)
      .Field("a", &Color32::a)
      .Constructor([](uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return Color32{r, g, b, a};
      })
      .Defaults(255)
      .Method("ToColor", &Color32::ToColor);
}

void RegisterGeometry(TypeRegistry& types) {
  // Saved as four numbers: x, y, width, height. The corners, size and center are computed from
  // them and are never saved.
  types.Add<Rect>("Engine.Rect")
      .Compact()
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Constructor([](float x, float y, float width, float height) {
        return Rect{x, y, width, height};
      })
      .Property("min", &Rect::min)
      .Property("max", &Rect::max)
      .Property("size", &Rect::size)
      .Property("center", &Rect::center)
      .Method("Contains", &Rect::Contains)
      .Method("Overlaps", &Rect::Overlaps);
  // Not compact, so it is saved as an object with the members "center" and "extents".
  types.Add<Bounds>("Engine.Bounds")
      .Field("center", &Bounds::center)
      .Field("extents", &Bounds::extents)
      .Constructor([](Vector3 center, Vector3 size) {
        // Scripts give the full size, while the field holds half of it: a size of (2, 4, 6) is
        // stored as extents (1, 2, 3).
        return Bounds{center, size / 2.0f};
      })
      .Property("min", &Bounds::min)
      .Property("max", &Bounds::max)
      .Property("size", &Bounds::size)
      .Method("Contains", &Bounds::Contains);
  types.Add<Ray>("Engine.Ray")
      .Field("origin", &Ray::origin)
      .Field("direction", &Ray::direction)
      .Constructor([](Vector3 origin, Vector3 direction) {
        // The constructor scales the direction to length one: (0, 0, 5) is stored as (0, 0, 1).
        return Ray{origin, Normalized(direction)};
      })
      .Method("GetPoint", &Ray::GetPoint);
  // The constructor's arguments are those of `FromPoint`, not the two fields, which are what is
  // saved.
  types.Add<Plane>("Engine.Plane")
      .Field("normal", &Plane::normal)
      .Field("distance", &Plane::distance)
      .Constructor(&Plane::FromPoint)
      .Method("Raycast", &Plane::Raycast);
  // Compact, so the keys of a curve are saved as a list of four-number arrays. The two defaults
  // are the tangents: Keyframe(1, 5) is a flat key, saved as [1.0,5.0,0.0,0.0].
  types.Add<Keyframe>("Engine.Keyframe")
      .Compact()
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent)
      .Constructor([](float time, float value, float in, float out) {
        return Keyframe{time, value, in, out};
      })
      .Defaults(0, 0);
  types.Add<AnimationCurve>("Engine.AnimationCurve")
      .Field("keys", &AnimationCurve::keys)
      .Constructor([](std::vector<Keyframe> keys) { return AnimationCurve{std::move(keys)}; })
      .Static("Linear", &AnimationCurve::Linear)
      .Static("EaseInOut", &AnimationCurve::EaseInOut)
      .Method("Evaluate", &AnimationCurve::Evaluate);
}

}  // namespace

void RegisterBaseTypes(TypeRegistry& types) {
  // `Object` lists its members in its own `Describe`, so none are chained here.
  types.Add<Object>("Engine.Object");
  // `JsonWriter` saves an event as its list of wired calls, so their class needs a description
  // too.
  types.Add<WiredCall>("Engine.WiredCall");
  types.Add<Console>("Engine.Console")
      .Static("Info", &Console::Info)
      .Static("Warning", &Console::Warning)
      .Static("Error", &Console::Error);
  RegisterVectors(types);
  RegisterRotation(types);
  RegisterColors(types);
  RegisterGeometry(types);
}

}  // namespace orbis
