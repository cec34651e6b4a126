#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "battle/report/action_configs.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// A key of the skill file, as the battle report's configs name it, and what a number or a flag reads as when a file
/// lacks it; a text reads as empty.
struct ParamKey {
  /// Not explicit, so that a form's fields are written with the configs' own keys.
  template <class T>
  constexpr ParamKey(const ConfigKey<T>& key) : name(key.name) {
    if constexpr (!std::is_same_v<T, std::string>) absent = static_cast<double>(key.absent);
  }

  std::string_view name;
  double absent = 0;
};

/// One value of a parameter: its key in the skill file, and its control in the form.
struct ParamField {
  enum class Style { Plain, Node, Color };

  ParamKey key;
  std::variant<int*, float*, bool*, std::string*> value;
  /// The path in the form, whose first step is the control's row. Empty for a value that a choice list sets.
  std::string_view control = {};
  /// What a text that the field does not take is answered with.
  std::string_view refusal = {};
  Style style = Style::Plain;
  /// A text is written with the white space at its ends.
  bool verbatim = false;
  /// The refusal goes to the log alone, without a tip.
  bool quiet = false;
};

/// Fields that are written, and shown, together.
struct FieldGroup {
  std::vector<ParamField> fields;
  /// The group exists only while this is set; null for one that always does.
  bool* flag = nullptr;
  /// The key of its sub-table; without one, its keys are the parameter's own.
  std::string_view key = {};
  /// The path of the toggle for `flag`, if it has one.
  std::string_view toggle = {};

  bool present() const { return !flag || *flag; }
};

/// A drop-down list of the form.
struct ChoiceList {
  std::string_view control;
  std::vector<std::string> labels;
  int chosen = 0;
  std::function<void(int)> choose;
};

/// All that the writer, the reader and the form know of a parameter, in the order of the file. It points into the
/// parameter and must not outlive it.
struct FieldTable {
  std::vector<FieldGroup> groups;
  std::optional<ChoiceList> choices = {};

  /// The parameter's block of the file. Throws for a number that is not finite.
  std::string Write() const;
  /// Throws for a value that its field cannot hold.
  void Read(const LuaTableRef& entry) const;
};

/// One line of a skill file, `depth` levels in.
std::string SkillFileLine(int depth, std::string_view text);
/// With up to seven significant digits, as both the file and the form show it.
std::string SkillNumberText(float number);

}  // namespace orbis
