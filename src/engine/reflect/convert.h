#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/shape.h"

namespace orbis {

class Object;
struct Callable;

/// For integers and enumerations. An unsigned 64-bit value keeps its bits.
int64_t LoadInteger(ValueView value);
/// Stores nothing and answers false when the integer does not fit.
bool StoreInteger(ValueView to, int64_t integer);

inline double LoadReal(ValueView value) {
  // A call's result slot is written through the type-erased call before it is read, which the analyzer cannot follow.
  // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn)
  return value.shape->size == sizeof(float) ? value.as<float>() : value.as<double>();
}

/// Refuses not-a-number in single precision: positions, sizes and times are made of that, and it would spread.
inline bool StoreReal(ValueView to, double number) {
  if (to.shape->size == sizeof(double)) {
    to.as<double>() = number;
  } else if (number == number) {
    to.as<float>() = static_cast<float>(number);
  } else {
    return false;
  }
  return true;
}

/// For integers, enumerations and reals.
double LoadNumber(ValueView value);
/// An integer is truncated. Stores nothing and answers false when the number does not fit.
bool StoreNumber(ValueView to, double number);
/// Stores the integer that `text` spells in decimal, if it fits.
bool StoreDecimal(ValueView to, std::string_view text);

/// The object behind a `Ref` or behind a pointer to one; null for anything else.
Object* LoadObject(ValueView value);

/// Assigns across shapes where that loses no meaning: between numbers, between texts, and between references.
bool Convert(ValueView from, ValueView to);

/// Calls the overload if the arguments convert to its parameters and its defaults fill the rest.
bool TryCall(const Callable& callable, void* self, std::span<const ValueView> arguments);

/// Calls the object's method, or sets its property, of that name: with the arguments if it takes them, else with none.
/// False when it has no such member.
bool CallByName(Object& target, std::string_view name, std::span<const ValueView> arguments);

/// What a script or an author of content would call the shape, for messages.
std::string ShapeName(const Shape& shape);

}  // namespace orbis
