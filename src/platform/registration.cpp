#include "platform/registration.h"

#include "engine/reflect/type_builder.h"
#include "platform/device_info.h"
#include "platform/pay/app_store.h"
#include "platform/pay/google_pay.h"
#include "platform/push/cloud_push.h"
#include "platform/push/notification_tool.h"
#include "platform/push/push_manager.h"
#include "platform/reports/attribution_tool.h"
#include "platform/reports/crash_report_tool.h"
#include "platform/sign_in/channel_handler.h"
#include "platform/sign_in/channel_sdk_tool.h"
#include "platform/sign_in/facebook_tool.h"
#include "platform/sign_in/google_center.h"
#include "platform/support/customer_service_handler.h"
#include "platform/support/customer_service_tool.h"
#include "platform/support/web_view_controller.h"
#include "platform/translation/translators.h"

namespace orbis {
namespace {

void RegisterChannel(TypeRegistry& types) {
  types.Add<ChannelUserInfo>("VantorSDK.UserInfo")
      .Constructor<>()
      .Property("uid", &ChannelUserInfo::uid)
      .Property("userName", &ChannelUserInfo::userName)
      .Property("token", &ChannelUserInfo::token);
  types.Add<ChannelPayResult>("VantorSDK.PayResult")
      .Constructor<>()
      .Property("orderId", &ChannelPayResult::orderId)
      .Property("cpOrderId", &ChannelPayResult::cpOrderId)
      .Property("extraParam", &ChannelPayResult::extraParam);
  types.Add<ChannelErrorMessage>("VantorSDK.ErrorMsg").Constructor<>().Property("errMsg", &ChannelErrorMessage::errMsg);
  types.Add<ChannelOrderInfo>("VantorSDK.OrderInfo")
      .Constructor<>()
      .Property("goodsID", &ChannelOrderInfo::goodsID)
      .Property("goodsName", &ChannelOrderInfo::goodsName)
      .Property("goodsDesc", &ChannelOrderInfo::goodsDesc)
      .Property("quantifier", &ChannelOrderInfo::quantifier)
      .Property("count", &ChannelOrderInfo::count)
      .Property("price", &ChannelOrderInfo::price)
      .Property("amount", &ChannelOrderInfo::amount)
      .Property("extrasParams", &ChannelOrderInfo::extrasParams)
      .Property("callbackUrl", &ChannelOrderInfo::callbackUrl)
      .Property("cpOrderID", &ChannelOrderInfo::cpOrderID);
  types.Add<ChannelRoleInfo>("VantorSDK.RoleInfo")
      .Constructor<>()
      .Property("serverName", &ChannelRoleInfo::serverName)
      .Property("serverID", &ChannelRoleInfo::serverID)
      .Property("gameRoleName", &ChannelRoleInfo::gameRoleName)
      .Property("gameRoleID", &ChannelRoleInfo::gameRoleID)
      .Property("gameRoleBalance", &ChannelRoleInfo::gameRoleBalance)
      .Property("vipLevel", &ChannelRoleInfo::vipLevel)
      .Property("gameRoleLevel", &ChannelRoleInfo::gameRoleLevel)
      .Property("partyName", &ChannelRoleInfo::partyName)
      .Property("roleCreateTime", &ChannelRoleInfo::roleCreateTime);
  types.Add<ChannelSdk>("VantorSDK.ChannelSDK")
      .StaticProperty("Instance", [] { return Host().channel; })
      .Method("Login", &ChannelSdk::Login)
      .Method("Logout", &ChannelSdk::Logout)
      .Method("Pay", &ChannelSdk::Pay)
      .Method("CreateRole", &ChannelSdk::CreateRole)
      .Method("EnterGame", &ChannelSdk::EnterGame)
      .Method("UpdateRole", &ChannelSdk::UpdateRole)
      .Method("ExitGame", &ChannelSdk::ExitGame);
  types.Add<ChannelHandler, Component>("VantorSDK.ChannelHandler");
  types.Add<ChannelSDKTool>("VantorSDK.ChannelSDKTool");
}

void RegisterSignIn(TypeRegistry& types) {
  types.Add<GoogleBase>("VantorSDK.GoogleBase");
  types.Add<GoogleCenter>("VantorSDK.GoogleCenter");
  types.Add<GoogleLoginListener>("VantorSDK.GoogleLoginListener");
  types.Add<FacebookTool>("VantorSDK.FacebookTool");
  types.Add<FacebookListener>("VantorSDK.FacebookListener");
}

void RegisterPayments(TypeRegistry& types) {
  types.Add<JavaObject>("VantorSDK.JavaObject").NotExported();
  types.Add<GooglePay>("VantorSDK.GooglePay");
  types.Add<GooglePayListener>("VantorSDK.GooglePayListener");
  types.Add<IosPayResult>("VantorSDK.IosPayResult");
  types.Add<AppStoreListener>("VantorSDK.AppStoreListener");
  types.Add<AppStoreHandler, Component>("VantorSDK.AppStoreHandler");
  types.Add<AppStoreTool>("VantorSDK.AppStoreTool");
}

void RegisterPush(TypeRegistry& types) {
  using Status = DependencyStatus;
  types.AddEnum<Status>("VantorSDK.DependencyStatus", {{"Available", Status::Available},
                                                       {"UnavailableDisabled", Status::UnavailableDisabled},
                                                       {"UnavailableInvalid", Status::UnavailableInvalid},
                                                       {"UnavailableMissing", Status::UnavailableMissing},
                                                       {"UnavailablePermission", Status::UnavailablePermission},
                                                       {"UnavailableUpdateRequired", Status::UnavailableUpdateRequired},
                                                       {"UnavailableUpdating", Status::UnavailableUpdating},
                                                       {"UnavailableOther", Status::UnavailableOther}});
  types.Add<CloudPushHandler, Component>("VantorSDK.CloudPushHandler").NotExported();
  types.Add<PushManager, Component>("VantorSDK.PushManager").NotExported();
  types.Add<NotificationTool>("VantorSDK.NotificationTool");
}

void RegisterTranslation(TypeRegistry& types) {
  types.Add<TranslateResponse>("TranslateResponse");
  types.Add<TranslateResponseBaidu, TranslateResponse>("TranslateResponseBaidu");
  types.Add<TranslateResponseGoogle, TranslateResponse>("TranslateResponseGoogle");
  types.Add<TranslatorBase, Component>("TranslatorBase");
  types.Add<TranslatorBaidu, TranslatorBase>("TranslatorBaidu");
  types.Add<TranslatorGoogle, TranslatorBase>("TranslatorGoogle");
}

void RegisterSupport(TypeRegistry& types) {
  types.Add<CustomerServiceTool>("VantorSDK.CustomerServiceTool");
  types.Add<CustomerServiceHandler, Component>("VantorSDK.CustomerServiceHandler");
  types.Add<CustomerServiceTest, Component>("VantorSDK.CustomerServiceTest");
  types.Add<WebView, Component>("WebView");
  types.Add<WebViewController, Component>("WebViewController");
}

}  // namespace

void RegisterPlatformTypes(TypeRegistry& types) {
  types.Add<DeviceInfo>("VantorSDK.DeviceInfo");
  types.Add<AttributionTool>("VantorSDK.AttributionTool");
  types.Add<CrashReportTool, Component>("VantorSDK.CrashReportTool");
  RegisterSignIn(types);
  RegisterChannel(types);
  RegisterPayments(types);
  RegisterPush(types);
  RegisterTranslation(types);
  RegisterSupport(types);
}

}  // namespace orbis
