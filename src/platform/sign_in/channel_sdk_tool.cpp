#include "platform/sign_in/channel_sdk_tool.h"

#include "engine/reflect/type_builder.h"
#include "platform/platform.h"
#include "platform/script_text.h"

namespace orbis {

void ChannelSDKTool::Describe(TypeBuilder<ChannelSDKTool>& type) {
  type.Static("Init", &Init).Static("Login", &Login).Static("Pay", &Pay);
}

void ChannelSDKTool::Login() { Host().channel->Login(); }

void ChannelSDKTool::Pay(const LuaTableRef& goodsInfo, const LuaTableRef&) {
  const ChannelOrderInfo order{.goodsID = RequiredText(goodsInfo, "packageId"),
                               .goodsName = "勾玉",
                               .goodsDesc = "10个勾玉",
                               .quantifier = "个",
                               .count = 10,
                               .price = 0.1,
                               .amount = 1,
                               .extrasParams = "extparma",
                               .callbackUrl = "",
                               .cpOrderID = "trial-order"};
  const ChannelRoleInfo role{.serverName = "火星服务器",
                             .serverID = "1",
                             .gameRoleName = "Commander",
                             .gameRoleID = "000001",
                             .gameRoleBalance = "0",
                             .vipLevel = "1",
                             .gameRoleLevel = "1",
                             .partyName = "Alliance",
                             .roleCreateTime = "roleCreateTime"};
  Host().channel->Pay(order, role);
}

}  // namespace orbis
