#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/reflect/shape_of.h"

// Described values as JSON. A record is an object of its stored fields, without those at their defaults, or a list of
// their values in order; behind a shared pointer it may name its class under "type". An enumeration is its value's
// name. A colour may be "#rrggbb(aa)" and a rotation three Euler angles. A text that begins with "@" doubles it.
namespace orbis {

using Json = nlohmann::json;

/// Throws for malformed text and for nesting deep enough to endanger the stack.
Json ParseJson(std::string_view text);

/// Reads JSON into described values. Errors name the field.
class JsonReader {
 public:
  virtual ~JsonReader() = default;

  void Read(const Json& json, ValueView to);
  /// Reads the members of a JSON object, but for the `skipped` ones, and does not run the after-read callback.
  void ReadFields(const Json& json, const TypeInfo& type, void* instance,
                  std::initializer_list<std::string_view> skipped = {"type"});

  /// The class that the JSON object names under "type", which must be a `base`; `base` itself if it names none.
  static const TypeInfo& NamedType(const Json& json, const TypeInfo& base);

 private:
  /// Refuses; a reader that knows of objects overrides it.
  virtual RefBase ReadReference(const Json& json, const TypeInfo& wanted);

  void ReadRecord(const Json& json, const TypeInfo& type, void* instance);
  bool TryRead(const Json& json, ValueView to);
  bool TryReadList(const Json& json, ValueView to);
  bool TryReadMap(const Json& json, ValueView to);
};

class JsonWriter {
 public:
  virtual ~JsonWriter() = default;

  Json Write(ValueView value);
  /// The stored fields that differ from a new instance's, with the class's name under "type" if `named`.
  Json WriteFields(const TypeInfo& type, const void* instance, bool named);

 private:
  /// Writes null; a writer that knows of objects overrides it.
  virtual Json WriteReference(Object& object, const TypeInfo& declared);

  Json WriteMap(ValueView map);

  int m_Depth = 0;
};

std::string WriteJsonText(ValueView value);
void ReadJsonText(std::string_view text, ValueView to);

/// For values that hold no references to objects.
template <class T>
std::string ToJson(const T& value) {
  return WriteJsonText(ViewOf(value));
}

template <class T>
T FromJson(std::string_view text) {
  T value{};
  ReadJsonText(text, ViewOf(value));
  return value;
}

}  // namespace orbis
