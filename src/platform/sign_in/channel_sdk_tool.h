#pragma once

#include "engine/script/lua_value.h"

namespace orbis {

/// Requests to the channel SDK; `ChannelHandler` hears the answers.
struct ChannelSDKTool {
  static void Describe(TypeBuilder<ChannelSDKTool>& type);

  /// Does nothing.
  static void Init() {}
  static void Login();
  /// Sends a trial order, of which only the goods' "packageId" is the caller's.
  static void Pay(const LuaTableRef& goodsInfo, const LuaTableRef& roleInfo);
};

}  // namespace orbis
