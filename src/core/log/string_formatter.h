#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/shape_of.h"

namespace orbis {

/// Dumps a described value with its stored fields, ten levels deep, for a developer to read.
class StringFormatter {
 public:
  template <class T>
  std::string Format(std::string_view name, const T& obj) {
    return FormatValue(name, ViewOf(ToStorage<const T&>(obj)));
  }

  /// One tab for each level that is open.
  std::string GetTabs() const { return std::string(m_Depth, '\t'); }

 private:
  std::string FormatValue(std::string_view name, ValueView value);
  std::string ValueText(ValueView value);
  std::string FieldsText(const TypeInfo* type, const void* instance);

  int m_Depth = 0;
};

}  // namespace orbis
