/*
 * Turns a parameter's table of fields into its block of Lua text, and fills the same fields from a
 * loaded Lua table. Writing walks the groups in order, passes over those whose flag is off, and
 * makes a line of key and literal for a field. Reading walks the same groups, stores through the
 * fields' pointers and sets the flags as it goes.
 */
#include "editors/skill/model/field_table.h"

#include <cmath>

#include "core/lua/lua_table_expand.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

constexpr int kParamDepth = 3;

// Makes a Lua string in single quotes. The code is taken unsigned, so the bytes of UTF-8 text,
// 0x80 and up, pass through instead of counting as control characters; a tab becomes \009.
std::string Quoted(std::string_view text) {
  std::string literal = "'";
  for (const char letter : text) {
    const auto code = static_cast<unsigned char>(letter);
    if (letter == '\\' || letter == '\'') {
      literal += {'\\', letter};
    } else if (letter == '\n') {
      literal += "\\n";
    } else if (letter == '\r') {
      literal += "\\r";
    } else if (code < ' ' || code == 0x7f) {
      // All three digits, or a digit that follows would join them.
      literal += fmt::format("\\{:03}", code);
    } else {
      literal += letter;
    }
  }
  return literal + "'";
}

// An infinity or a NaN would be printed as a bare word, which Lua reads as a variable's name.
float RequireFinite(const ParamField& field, float number) {
  if (!std::isfinite(number)) throw Error("\"{}\" is not a finite number", field.key.name);
  return number;
}

std::string Literal(const ParamField&, int value) { return std::to_string(value); }
std::string Literal(const ParamField&, bool value) { return value ? "true" : "false"; }
std::string Literal(const ParamField& field, float value) { return SkillNumberText(RequireFinite(field, value)); }
std::string Literal(const ParamField& field, const std::string& value) {
  return Quoted(field.verbatim ? value : Trim(value));
}

std::string FieldLines(const FieldGroup& group, int depth) {
  std::string lines;
  for (const ParamField& field : group.fields) {
    const std::string literal = std::visit([&](const auto* value) { return Literal(field, *value); }, field.value);
    lines += SkillFileLine(depth, fmt::format("{} = {},", field.key.name, literal));
  }
  return lines;
}

template <class T>
void ReadField(const LuaTableRef& table, const ParamField& field, T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = LuaTableExpand::GetString(table, field.key.name);
  } else {
    value = LuaTableExpand::Get(table, field.key.name, static_cast<T>(field.key.absent));
    if constexpr (std::is_same_v<T, float>) RequireFinite(field, value);
  }
}

}  // namespace

std::string FieldTable::Write() const {
  std::string block = SkillFileLine(kParamDepth, "{");
  for (const FieldGroup& group : groups) {
    if (!group.present()) continue;
    if (group.key.empty()) {
      block += FieldLines(group, kParamDepth + 1);
    } else {
      block += SkillFileLine(kParamDepth + 1, fmt::format("{} = {{", group.key));
      block += FieldLines(group, kParamDepth + 2);
      block += SkillFileLine(kParamDepth + 1, "},");
    }
  }
  return block + SkillFileLine(kParamDepth, "},");
}

void FieldTable::Read(const LuaTableRef& entry) const {
  for (const FieldGroup& group : groups) {
    const LuaTableRef table = group.key.empty() ? entry : entry.Get<LuaTableRef>(group.key);
    // Without a key the table is the entry itself, so this sets the flag for now, and the check
    // after the fields decides it.
    if (group.flag) *group.flag = static_cast<bool>(table);
    // The fields of an absent sub-table keep their values, so a field that several groups share is
    // not reset by the ones that the file lacks.
    if (!table) continue;

    for (const ParamField& field : group.fields) {
      std::visit([&](auto* value) { ReadField(table, field, *value); }, field.value);
    }
    // Having no table of its own to be missed, such a group is there when its text is.
    if (group.flag && group.key.empty()) *group.flag = !std::get<std::string*>(group.fields.front().value)->empty();
  }
}

// An empty text padded to a width makes the indent: depth 3 gives 12 spaces.
std::string SkillFileLine(int depth, std::string_view text) { return fmt::format("{:{}}{}\n", "", 4 * depth, text); }

// Widened to a double, 0.4f is 0.4000000059..., which seven digits bring back to 0.4.
std::string SkillNumberText(float number) { return fmt::format("{:.7G}", static_cast<double>(number)); }

}  // namespace orbis
