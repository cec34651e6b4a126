/*
 * Moves values between shapes and calls reflected methods with arguments that need not match
 * exactly. Convert picks a route by the kinds of both sides: numbers go through double and a range
 * check, texts through a view, object references through facets, and the rest through their class.
 * TryCall converts every argument into a slot before it calls, and CallByName tries overloads with
 * it until one accepts. Refusals are reported as false, not thrown.
 */
#include "engine/reflect/convert.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "engine/reflect/ref.h"
#include "engine/reflect/slots.h"
#include "engine/reflect/type_info.h"
#include "engine/reflect/wired_only.h"

namespace orbis {
namespace {

/// Calls `use` with a zero of the integer type that the shape stands for.
template <class Use>
auto WithIntegerType(const Shape& shape, const Use& use) {
  // The zero only carries the type. Any size other than 1, 2 or 4 is handled as 64 bits.
  switch (shape.size) {
    case 1:
      return shape.isSigned ? use(int8_t()) : use(uint8_t());
    case 2:
      return shape.isSigned ? use(int16_t()) : use(uint16_t());
    case 4:
      return shape.isSigned ? use(int32_t()) : use(uint32_t());
    default:
      return shape.isSigned ? use(int64_t()) : use(uint64_t());
  }
}

template <class Integer>
bool StoreIfInRange(ValueView to, Integer integer) {
  return WithIntegerType(*to.shape, [&]<class Narrow>(Narrow narrow) {
    // Compares by value across signedness, so nothing wraps: 200 fits uint8_t but not int8_t, and
    // -1 fits no unsigned type.
    if (!std::in_range<Narrow>(integer)) return false;
    narrow = static_cast<Narrow>(integer);
    std::memcpy(to.address, &narrow, sizeof narrow);
    return true;
  });
}

template <class Integer>
bool StoreParsed(ValueView to, std::string_view text) {
  Integer integer = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), integer);
  // The whole text must be consumed: "12x" parses as 12 but stops at the x and is refused, as is
  // empty text.
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && StoreIfInRange(to, integer);
}

bool IsNumber(Kind kind) { return kind == Kind::Integer || kind == Kind::Real || kind == Kind::Enum; }
bool IsText(Kind kind) { return kind == Kind::String || kind == Kind::StringView; }
bool IsObjectReference(const Shape& shape) {
  return shape.kind == Kind::ObjectRef || (shape.kind == Kind::Pointer && shape.type->isObject);
}

bool ConvertText(ValueView from, ValueView to) {
  const auto text = from.shape->kind == Kind::String ? from.as<std::string>() : from.as<std::string_view>();
  if (to.shape->kind == Kind::String) {
    to.as<std::string>() = text;
  } else {
    // Borrows the characters of the source, which must outlive the view.
    to.as<std::string_view>() = text;
  }
  return true;
}

bool ConvertObject(Object* object, ValueView to) {
  Object* facet = object ? object->FindFacet(*to.shape->type) : nullptr;
  if (to.shape->kind == Kind::ObjectRef) {
    to.as<RefBase>() = RefBase(facet);
  } else {
    to.as<void*>() = facet;
  }
  // Null converts to null. An object without a facet of the wanted class also leaves null behind,
  // but counts as a failure.
  return facet || !object;
}

/// Between a record and pointers of either kind to one.
bool ConvertInstance(ValueView from, ValueView to) {
  if (!from.shape->type || !to.shape->type || !from.shape->type->IsA(*to.shape->type)) return false;
  const auto shared = from.shape->kind == Kind::Shared ? from.shape->getShared(from.address) : nullptr;
  void* instance = from.shape->kind == Kind::Record    ? from.address
                   : from.shape->kind == Kind::Pointer ? from.as<void*>()
                                                       : shared.get();
  // A plain pointer borrows the instance and keeps nothing alive. A shared pointer is made only
  // from another one, and a record is copied, which needs a non-null source.
  if (to.shape->kind == Kind::Pointer) {
    to.as<void*>() = instance;
  } else if (to.shape->kind == Kind::Shared && from.shape->kind == Kind::Shared) {
    to.shape->setShared(to.address, shared);
  } else if (to.shape->kind == Kind::Record && to.shape->assign && instance) {
    to.shape->assign(to.address, instance);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int64_t LoadInteger(ValueView value) {
  return WithIntegerType(*value.shape, [&](auto integer) {
    std::memcpy(&integer, value.address, sizeof integer);
    return static_cast<int64_t>(integer);
  });
}

bool StoreInteger(ValueView to, int64_t integer) { return StoreIfInRange(to, integer); }

double LoadNumber(ValueView value) {
  if (value.shape->kind == Kind::Real) return LoadReal(value);
  const int64_t integer = LoadInteger(value);
  // LoadInteger turns the largest uint64_t into -1; the cast back makes it about 1.8e19 again.
  return value.shape->isSigned ? static_cast<double>(integer) : static_cast<double>(static_cast<uint64_t>(integer));
}

bool StoreNumber(ValueView to, double number) {
  if (to.shape->kind == Kind::Real) return StoreReal(to, number);
  // The limits are checked before the casts, which are undefined for a double out of range.
  // Not-a-number fails both comparisons. Truncation precedes the range check of the shape, so -0.5
  // becomes 0 and fits an unsigned one.
  if (number >= 0) return number < 0x1p64 && StoreIfInRange(to, static_cast<uint64_t>(number));
  return number >= -0x1p63 && StoreIfInRange(to, static_cast<int64_t>(number));
}

bool StoreDecimal(ValueView to, std::string_view text) {
  // The second attempt is for values from 2^63 up to 2^64 - 1, which overflow int64_t.
  return StoreParsed<int64_t>(to, text) || StoreParsed<uint64_t>(to, text);
}

Object* LoadObject(ValueView value) {
  if (!IsObjectReference(*value.shape)) return nullptr;
  return value.shape->kind == Kind::ObjectRef ? value.as<RefBase>().object() : static_cast<Object*>(value.as<void*>());
}

bool Convert(ValueView from, ValueView to) {
  const Kind source = from.shape->kind;
  const Kind target = to.shape->kind;
  if (from.shape == to.shape && to.shape->assign) {
    to.shape->assign(to.address, from.address);
    return true;
  }
  // Nil writes nothing, so the target must already hold its empty value. Tested before Optional,
  // which would otherwise be given an element.
  if (source == Kind::Nil)
    return !IsNumber(target) && !IsText(target) && target != Kind::Bool && target != Kind::Record;
  if (target == Kind::Optional) {
    return to.shape->resize(to.address, 1) && Convert(from, {to.shape->element, to.shape->at(to.address, 0)});
  }
  if (IsNumber(source) && IsNumber(target)) return StoreNumber(to, LoadNumber(from));
  if (IsText(source) && IsText(target)) return ConvertText(from, to);
  if (IsObjectReference(*from.shape) && IsObjectReference(*to.shape)) return ConvertObject(LoadObject(from), to);
  return ConvertInstance(from, to);
}

bool TryCall(const Callable& callable, void* self, std::span<const ValueView> arguments) {
  const auto parameters = callable.signature->parameters;
  // With three parameters and one default, firstDefault is 2: two or three arguments are accepted,
  // and a missing third one takes defaults[0].
  const size_t firstDefault = parameters.size() - callable.defaults.size();
  if (arguments.size() > parameters.size() || arguments.size() < firstDefault) return false;
  Slots slots;
  for (size_t index = 0; index < parameters.size(); ++index) {
    const ValueView slot = slots.Add(*parameters[index].shape);
    const ValueView argument =
        index < arguments.size() ? arguments[index] : callable.defaults[index - firstDefault].view();
    // A failure here comes before the call, so self is untouched and the caller can go on to the
    // next overload.
    if (!Convert(argument, slot) || (parameters[index].required && !slot.as<void*>())) return false;
  }
  void* result = callable.signature->result ? slots.Add(*callable.signature->result).address : nullptr;
  callable(self, slots.addresses(), result);
  return true;
}

bool CallByName(Object& target, std::string_view name, std::span<const ValueView> arguments) {
  if (const MethodInfo* method = FindWirableMethod(target.type(), name)) {
    // No overload is tried without arguments until all have refused the given ones. The first that
    // fits wins, not the closest, so the order of overloads matters.
    for (const auto attempt : {arguments, arguments.first(0)}) {
      for (const Callable& overload : method->overloads) {
        if (TryCall(overload, &target, attempt)) return true;
      }
    }
  }
  const PropertyInfo* property = target.type().FindProperty(name);
  return property && property->set && TryCall(property->set, &target, arguments);
}

std::string ShapeName(const Shape& shape) {
  switch (shape.kind) {
    case Kind::Nil:
      return "nil";
    case Kind::Bool:
      return "boolean";
    case Kind::Integer:
      return "integer";
    case Kind::Real:
      return "number";
    case Kind::String:
    case Kind::StringView:
      return "string";
    case Kind::Type:
      return "class";
    case Kind::List:
      return "list of " + ShapeName(*shape.element);
    case Kind::Map:
      return "map of " + ShapeName(*shape.key) + " to " + ShapeName(*shape.element);
    case Kind::Optional:
      return ShapeName(*shape.element);
    case Kind::Function:
    case Kind::ScriptFunction:
      return "function";
    case Kind::Event:
      return "list of calls";
    case Kind::ScriptTable:
      return "table";
    case Kind::ScriptThread:
      return "coroutine";
    case Kind::Tuple:
    case Kind::ScriptValue:
      return "value";
    default:
      // Enumerations, records, pointers and references end up here and are named by their class,
      // so a kind without a type needs its own case.
      return shape.type->name.empty() ? "undescribed type" : shape.type->name;
  }
}

}  // namespace orbis
