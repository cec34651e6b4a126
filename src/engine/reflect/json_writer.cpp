/*
 * Turns a value and its shape into JSON. `Write` switches on the kind and calls itself for
 * elements, fields and map entries, while `WriteFields` handles described classes and tracks their
 * nesting in `m_Depth`, which both bounds the recursion and decides whether defaults are left out.
 * The `WriteReference` given here answers null for every object.
 */
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/event.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_registry.h"

namespace orbis {
namespace {

// Shared pointers can lead back to their own owner; at this depth `WriteFields` throws instead of
// exhausting the stack.
constexpr int kDeepestSavedRecord = 64;

Json WriteReal(ValueView value) {
  double number = LoadNumber(value);
  // JSON has no number for this or for infinity; infinities go out as strings, but here the save
  // fails.
  if (std::isnan(number)) throw Error("not-a-number cannot be saved");
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  if (value.shape->size == sizeof(float)) {
    // Widening 0.1f would write seventeen digits; its shortest text reads back the same.
    const std::string text = fmt::format("{}", value.as<float>());
    // Parsed as a double: 0.1f becomes the text "0.1" and then 0.1, not 0.10000000149011612.
    std::from_chars(text.data(), text.data() + text.size(), number);
  }
  return number;
}

Json WriteInteger(ValueView value) {
  const int64_t integer = LoadInteger(value);
  if (const EnumValue* named = value.shape->type ? value.shape->type->FindValue(integer) : nullptr) return named->name;
  // `LoadInteger` answers a signed number, so the largest uint64_t arrives as -1; the cast makes
  // it 18446744073709551615 again.
  return value.shape->isSigned ? Json(integer) : Json(static_cast<uint64_t>(integer));
}

// Null when the type has neither factory; `WriteFields` then has nothing to compare with and
// writes all fields.
std::shared_ptr<void> NewInstance(const TypeInfo& type) {
  if (type.createObject) return std::shared_ptr<Object>(type.createObject());
  return type.createShared ? type.createShared() : nullptr;
}

}  // namespace

std::string WriteJsonText(ValueView value) {
  // Invalid UTF-8 is replaced, since the default handler would throw. -1 keeps the text on one
  // line.
  return JsonWriter().Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonWriter::Write(ValueView value) {
  const Shape& shape = *value.shape;
  switch (shape.kind) {
    case Kind::Bool:
      return value.as<bool>();
    case Kind::Integer:
    case Kind::Enum:
      return WriteInteger(value);
    case Kind::Real:
      return WriteReal(value);
    case Kind::String:
      // A leading '@' is doubled, so "@home" is written as "@@home" and a String value never
      // starts with a single one.
      return (value.as<std::string>().starts_with('@') ? "@" : "") + value.as<std::string>();
    case Kind::Record:
      return WriteFields(*shape.type, value.address, false);
    case Kind::ObjectRef:
      return LoadObject(value) ? WriteReference(*LoadObject(value), *shape.type) : Json();
    case Kind::Shared: {
      const auto instance = shape.getShared(value.address);
      if (!instance) return {};
      const TypeInfo& type = shape.type->MostDerived(instance.get());
      // The class name is added only if the instance is of another class than the declared one.
      return WriteFields(type, instance.get(), &type != shape.type);
    }
    case Kind::Optional:
      return shape.count(value.address) ? Write({shape.element, shape.at(value.address, 0)}) : Json();
    case Kind::List: {
      Json list = Json::array();
      for (size_t index = 0; index < shape.count(value.address); ++index) {
        list.push_back(Write({shape.element, shape.at(value.address, index)}));
      }
      return list;
    }
    case Kind::Map:
      return WriteMap(value);
    case Kind::Event:
      return Write(ViewOf(value.as<EventBase>().listeners()->wiredCalls));
    default:
      throw Error("a {} cannot be saved", ShapeName(shape));
  }
}

Json JsonWriter::WriteFields(const TypeInfo& type, const void* instance, bool named) {
  if (m_Depth >= kDeepestSavedRecord) throw Error("cannot save a {} that contains itself", type.name);
  const ScopedValue depth(m_Depth, m_Depth + 1);
  type.RunBeforeWrite(instance);
  // Without names the position tells the fields apart, so none may be left out: a Vector2 of 1 and
  // 2 becomes [1.0,2.0].
  if (type.compact && !named) {
    Json values = Json::array();
    type.ForEachField([&](const StoredField& field) { values.push_back(Write(field.In(instance))); });
    return values;
  }

  Json members = Json::object();
  // The short name is used only if looking it up leads back to this very type.
  if (named) members["type"] = TypeRegistry::global().Find(type.shortName()) == &type ? type.shortName() : type.name;
  // A record inside another is read over whatever its owner gave it, which need not be its own defaults.
  const auto fresh = named || m_Depth == 1 ? NewInstance(type) : nullptr;
  type.ForEachField([&](const StoredField& field) {
    Json written = Write(field.In(instance));
    // Comparing the JSON needs no equality operator on the field's type.
    if (!fresh || written != Write(field.In(fresh.get()))) members[field.name] = std::move(written);
  });
  return members;
}

Json JsonWriter::WriteReference(Object&, const TypeInfo&) { return {}; }

Json JsonWriter::WriteMap(ValueView map) {
  Json members = Json::object();
  map.shape->forEach(map.address, [&](const void* key, const void* value) {
    // Member names must be strings, so other keys use their JSON text: 7 becomes "7" and a
    // Vector2Int becomes "[1,2]".
    const Json name = Write({map.shape->key, const_cast<void*>(key)});
    members[name.is_string() ? name.get<std::string>() : name.dump()] =
        Write({map.shape->element, const_cast<void*>(value)});
  });
  return members;
}

}  // namespace orbis
