#pragma once

#include "engine/script/lua_value.h"

namespace orbis {

/// Reports in-game events to the install-attribution service.
struct AttributionTool {
  static void Describe(TypeBuilder<AttributionTool>& type);

  /// Android has no use for `appKey`.
  static void Init(const std::string& devKey, const std::optional<std::string>& appKey);
  static void TrackEvent(const std::string& eventName, const std::string& eventValue);
  /// The table may be nil. Its values go as text; a key that is no text throws, and nothing is sent.
  static void TrackRichEvent(const std::string& eventName, const LuaTableRef& keysTable);
  static void StopTracking(bool isStopTracking);
};

}  // namespace orbis
