#include "platform/push/notification_tool.h"

#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "engine/reflect/type_builder.h"
#include "platform/platform.h"
#include "platform/script_text.h"

namespace orbis {
namespace {

constexpr int64_t kLongestDelay = std::numeric_limits<int64_t>::max() / 1000;

}  // namespace

void NotificationTool::Describe(TypeBuilder<NotificationTool>& type) {
  type.Static("SendOncePush", &SendOncePush).Static("CancelPush", &CancelPush).Static("CancelAllPush", &CancelAllPush);
}

void NotificationTool::SendOncePush(const LuaTableRef& luaTable) {
  LocalNotification notification;
  notification.id = LuaTableExpand::GetInt(luaTable, "pushId", 0);
  notification.title = RequiredText(luaTable, "title");
  notification.body = RequiredText(luaTable, "body");
  notification.accent = Color32{255, 68, 68, 255}.ToColor();
  const int64_t delay = LuaTableExpand::GetLong(luaTable, "delay", 0);
  notification.delayMilliseconds = std::clamp(delay, -kLongestDelay, kLongestDelay) * 1000;
  GatedConsole::Info(fmt::format("delay={}", delay));
  Host().notifications->Send(notification);
}

void NotificationTool::CancelPush(int pushId) { Host().notifications->Cancel(pushId); }

void NotificationTool::CancelAllPush() { Host().notifications->ClearAll(); }

}  // namespace orbis
