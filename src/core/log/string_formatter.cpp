/*
 * Turns a value into indented text by recursion. `FormatValue` writes a name and its value,
 * `ValueText` picks the text by kind, and `FieldsText` opens a block and goes back to
 * `FormatValue` for each stored field. They share `m_Depth`, which sets the indent and also ends
 * the recursion when objects point at each other in a circle.
 */
#include "core/log/string_formatter.h"

#include <fmt/format.h>

#include "engine/base/scoped_value.h"
#include "engine/reflect/convert.h"

namespace orbis {
namespace {

constexpr int kDeepest = 10;

}  // namespace

std::string StringFormatter::FormatValue(std::string_view name, ValueView value) {
  // Fields at depth 10 are the last to be written. An object found there still shows, but as an
  // empty pair of braces.
  return m_Depth > kDeepest ? "" : fmt::format("{}{} = {}\n", GetTabs(), name, ValueText(value));
}

std::string StringFormatter::ValueText(ValueView value) {
  const Shape& shape = *value.shape;
  switch (shape.kind) {
    case Kind::Nil:
      return "null";
    case Kind::Bool:
      return fmt::to_string(value.as<bool>());
    case Kind::Enum:
      // A number that has no name in the enum is written as an integer instead.
      if (const EnumValue* named = shape.type->FindValue(LoadInteger(value))) return named->name;
      [[fallthrough]];
    case Kind::Integer:
      return fmt::to_string(LoadInteger(value));
    case Kind::Real:
      return shape.size == sizeof(float) ? fmt::to_string(value.as<float>()) : fmt::to_string(value.as<double>());
    case Kind::String:
      return value.as<std::string>();
    case Kind::StringView:
      return std::string(value.as<std::string_view>());
    case Kind::Optional:
      return shape.count(value.address) ? ValueText({shape.element, shape.at(value.address, 0)}) : "null";
    case Kind::ObjectRef:
      return FieldsText(shape.type, value.as<RefBase>().object());
    case Kind::Pointer:
      return FieldsText(shape.type, value.as<void*>());
    case Kind::Shared:
      return FieldsText(shape.type, shape.getShared(value.address).get());
    default:
      return FieldsText(shape.type, value.address);
  }
}

std::string StringFormatter::FieldsText(const TypeInfo* type, const void* instance) {
  if (!instance) return "null";
  std::string text = "{\n";
  if (type) {
    // Lasts only for the fields, so the closing brace is indented like the line that opened the
    // block.
    const ScopedValue deeper(m_Depth, m_Depth + 1);
    type->MostDerived(instance).ForEachField(
        [&](const StoredField& field) { text += FormatValue(field.name, field.In(instance)); });
  }
  return text + GetTabs() + "}";
}

}  // namespace orbis
