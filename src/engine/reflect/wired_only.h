#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/type_info.h"

namespace orbis {

inline constexpr std::string_view kWiredOnlyMark = "wired ";

/// The name under which to describe a method that events wired in content reach, and scripts do not:
/// `type.Method(WiredOnly("OnButtonClick"), &UIBase::OnButtonClick)`.
inline std::string WiredOnly(std::string_view name) { return std::string(kWiredOnlyMark).append(name); }

inline bool IsWiredOnly(const MethodInfo& method) { return method.name.starts_with(kWiredOnlyMark); }

/// The method of either kind, or null.
inline const MethodInfo* FindWirableMethod(const TypeInfo& type, std::string_view name) {
  const MethodInfo* method = type.FindMethod(name);
  return method ? method : type.FindMethod(WiredOnly(name));
}

}  // namespace orbis
