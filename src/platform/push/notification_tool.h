#pragma once

#include "engine/script/lua_value.h"

namespace orbis {

/// Notifications that the device shows by itself, whether or not the game runs.
struct NotificationTool {
  static void Describe(TypeBuilder<NotificationTool>& type);

  /// The table has "title" and "body", and may have "pushId" and a "delay" in seconds.
  static void SendOncePush(const LuaTableRef& luaTable);
  static void CancelPush(int pushId);
  static void CancelAllPush();
};

}  // namespace orbis
