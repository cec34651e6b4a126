/*
 * Turns JSON text into described values. ParseJson bounds the nesting before it parses, because
 * reading recurses with each level. TryRead dispatches on the kind of the target and answers false
 * for JSON of the wrong sort, which Read turns into an error; members, list elements and map
 * entries go back through Read, so At can prepend their names and build up a path. Absent members
 * leave their fields as they were, and unknown ones are refused.
 */
#include <nlohmann/json.hpp>

#include "engine/base/color.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/event.h"
#include "engine/reflect/json.h"
#include "engine/reflect/slots.h"
#include "engine/reflect/type_registry.h"

namespace orbis {
namespace {

constexpr int kDeepestJson = 200;

void CheckDepth(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // A backslash skips the next character, so an escaped quote does not end the string and
      // brackets after it stay uncounted.
      at += letter == '\\';
    } else if (letter == '[' || letter == '{') {
      if (++depth > kDeepestJson) throw Error("the JSON is nested too deeply");
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
}

/// Puts where it happened in front of an error of `read`.
template <class Place, class Read>
void At(const Place& place, const Read& read) {
  try {
    read();
  } catch (const Error& error) {
    // Nested calls put the outermost place first: a bad second element of a list field named sizes
    // is reported as "sizes: 1: expected ...".
    throw Error("{}: {}", place, error.what());
  }
}

const std::string& TextOf(const Json& json) { return json.get_ref<const std::string&>(); }

bool TryReadInteger(const Json& json, ValueView to) {
  // Tested first, as is_number_integer holds for unsigned numbers too and int64_t cannot take
  // those from 2^63. Going by decimal text avoids double, which rounds above 2^53.
  if (json.is_number_unsigned()) return StoreDecimal(to, std::to_string(json.get<uint64_t>()));
  if (json.is_number_integer()) return StoreInteger(to, json.get<int64_t>());
  // A real number is taken if it is whole: 3.0 is stored as 3, while 2.5 is refused.
  if (json.is_number())
    return json.get<double>() == std::trunc(json.get<double>()) && StoreNumber(to, json.get<double>());
  if (!json.is_string()) return false;
  // An integer may be spelled as text, which is also how map keys arrive; an enumeration takes
  // only the names of its values as text.
  if (to.shape->kind == Kind::Integer) return StoreDecimal(to, TextOf(json));
  const EnumValue* named = to.shape->type->FindValue(TextOf(json));
  return named && StoreInteger(to, named->value);
}

bool TryReadReal(const Json& json, ValueView to) {
  if (json == "Infinity" || json == "-Infinity") return StoreNumber(to, json == "Infinity" ? kInfinity : -kInfinity);
  return json.is_number() && StoreNumber(to, json.get<double>());
}

bool TryReadColor(const Json& json, ValueView to) {
  const auto color = Color::Parse(TextOf(json));
  if (color && to.shape->type == &TypeOf<Color>()) {
    to.as<Color>() = *color;
  } else if (color && to.shape->type == &TypeOf<Color32>()) {
    to.as<Color32>() = Color32::From(*color);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw Error("malformed JSON: {}", error.what());
  }
}

void ReadJsonText(std::string_view text, ValueView to) { JsonReader().Read(ParseJson(text), to); }

void JsonReader::Read(const Json& json, ValueView to) {
  if (TryRead(json, to)) return;
  // The found JSON is escaped to ASCII and cut to 60 characters, and broken UTF-8 is replaced, as
  // dump would otherwise throw on it.
  throw Error("expected {}, found {:.60}", ShapeName(*to.shape),
              json.dump(-1, ' ', true, Json::error_handler_t::replace));
}

void JsonReader::ReadFields(const Json& json, const TypeInfo& type, void* instance,
                            std::initializer_list<std::string_view> skipped) {
  for (auto member = json.begin(); member != json.end(); ++member) {
    if (std::find(skipped.begin(), skipped.end(), member.key()) != skipped.end()) continue;
    const StoredField* field = type.FindField(member.key());
    if (!field) throw Error("{} has no field \"{}\"", type.name, member.key());
    At(field->name, [&] { Read(*member, field->In(instance)); });
  }
}

const TypeInfo& JsonReader::NamedType(const Json& json, const TypeInfo& base) {
  const auto name = json.find("type");
  // A plain record may have a field of that name itself.
  if (name == json.end() || base.FindField("type")) return base;
  if (!name->is_string()) throw Error("\"type\" must be the name of a class");
  const TypeInfo* type = TypeRegistry::global().Find(TextOf(*name));
  if (!type) throw Error("unknown type \"{}\"", TextOf(*name));
  if (!type->IsA(base)) throw Error("{} is no {}", type->name, base.name);
  return *type;
}

RefBase JsonReader::ReadReference(const Json&, const TypeInfo&) { throw Error("no object can be referred to here"); }

void JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* instance) {
  if (json.is_array()) {
    size_t index = 0;
    type.ForEachField([&](const StoredField& field) {
      // Fields are filled in order and may run out of values: two values for three fields leave
      // the third as it was. Surplus values are an error.
      if (index < json.size()) At(field.name, [&] { Read(json[index++], field.In(instance)); });
    });
    if (index < json.size()) throw Error("too many values for a {}", type.name);
  } else if (type.FindField("type")) {
    ReadFields(json, type, instance, {});
  } else {
    ReadFields(json, type, instance);
  }
  type.RunAfterRead(instance);
}

bool JsonReader::TryRead(const Json& json, ValueView to) {
  const Shape& shape = *to.shape;
  switch (shape.kind) {
    case Kind::Bool:
      if (json.is_boolean()) to.as<bool>() = json.get<bool>();
      return json.is_boolean();
    case Kind::Integer:
    case Kind::Enum:
      return TryReadInteger(json, to);
    case Kind::Real:
      return TryReadReal(json, to);
    case Kind::String:
      // The comparison serves as the start position, 0 or 1: "@@home" becomes "@home", while
      // "@home" is kept whole.
      if (json.is_string()) to.as<std::string>().assign(TextOf(json), TextOf(json).starts_with("@@"));
      return json.is_string();
    case Kind::Record:
      if (json.is_string()) return TryReadColor(json, to);
      if (shape.type == &TypeOf<Quaternion>() && json.is_array() && json.size() == 3) {
        Vector3 angles;
        Read(json, ViewOf(angles));
        to.as<Quaternion>() = FromEuler(angles);
      } else if (json.is_structured()) {
        ReadRecord(json, *shape.type, to.address);
      }
      return json.is_structured();
    case Kind::ObjectRef:
      to.as<RefBase>() = json.is_null() ? RefBase() : ReadReference(json, *shape.type);
      return true;
    case Kind::Shared: {
      // Cleared first, so null JSON is done here and a read that throws leaves null instead of the
      // old instance.
      shape.setShared(to.address, nullptr);
      if (!json.is_structured()) return json.is_null();
      const TypeInfo& type = NamedType(json, *shape.type);
      if (!type.createShared) throw Error("a {} cannot be created from content", type.name);
      const auto instance = type.createShared();
      ReadRecord(json, type, instance.get());
      shape.setShared(to.address, instance);
      return true;
    }
    case Kind::Optional:
      shape.resize(to.address, json.is_null() ? 0 : 1);
      return json.is_null() || TryRead(json, {shape.element, shape.at(to.address, 0)});
    case Kind::List:
      return TryReadList(json, to);
    case Kind::Map:
      return TryReadMap(json, to);
    case Kind::Event:
      // Replaces the wired calls only; code that has subscribed stays. Each call that is read runs
      // its after-read check for the method.
      return TryReadList(json, ViewOf(to.as<EventBase>().listeners()->wiredCalls));
    default:
      return false;
  }
}

bool JsonReader::TryReadList(const Json& json, ValueView to) {
  const Shape& shape = *to.shape;
  // Emptied first so that elements start fresh; otherwise members absent from the JSON would keep
  // the values of earlier elements.
  shape.resize(to.address, 0);
  if (!json.is_array() || !shape.resize(to.address, json.size())) return false;
  for (size_t index = 0; index < json.size(); ++index) {
    At(index, [&] { Read(json[index], {shape.element, shape.at(to.address, index)}); });
  }
  return true;
}

bool JsonReader::TryReadMap(const Json& json, ValueView to) {
  if (!json.is_object()) return false;
  const Shape& shape = *to.shape;
  shape.resize(to.address, 0);
  for (auto member = json.begin(); member != json.end(); ++member) {
    At(member.key(), [&] {
      Slots slots;
      const ValueView key = slots.Add(*shape.key);
      // JSON keys are text, so the key is wrapped as a JSON string and read like any value: "12"
      // becomes 12 for an integer key.
      Read(Json(member.key()), key);
      Read(*member, {shape.element, shape.insert(to.address, key.address)});
    });
  }
  return true;
}

}  // namespace orbis
