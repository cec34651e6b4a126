/*
 * Passes scripts' Google Play billing requests to a Java helper object. InitGooglePay creates the
 * helper and hands it the key and the listener; until then, unless a script sets payHelper itself,
 * the other calls do nothing.
 */
#include "platform/pay/google_pay.h"

#include "core/log/gated_console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "platform/host/java_classes.h"
#include "platform/sign_in/google_center.h"
#include "platform/vantor_sdk_tool.h"

namespace orbis {
namespace {

struct BillingState {
  JavaHandle payHelper;
};

void CallHelper(std::string_view method, const JavaArguments& arguments) {
  // Copying the handle keeps the helper alive for the whole call, even if payHelper is replaced
  // meanwhile.
  if (const JavaHandle helper = GooglePay::payHelper()) helper->Call(method, arguments);
}

}  // namespace

void GooglePay::Describe(TypeBuilder<GooglePay>& type) {
  type.StaticProperty(
          "payHelper", [] { return payHelper(); }, [](JavaHandle helper) { payHelper() = std::move(helper); })
      .Static("InitGooglePay", &InitGooglePay)
      .Static("GooglePurchase", &GooglePurchase)
      .Static("GoogleOrderCheck", &GoogleOrderCheck)
      .Static("Consume", &Consume);
}

JavaHandle& GooglePay::payHelper() { return Service<BillingState>().payHelper; }

void GooglePay::InitGooglePay(std::shared_ptr<GooglePayListener> payCallback, const std::string& base64Key) {
  // When the check fails, no helper is created, and an earlier one stays in place.
  if (!GoogleBase::CheckGoogleService(false)) return;
  // Must be stored before the next line, because CallHelper reads it from payHelper().
  payHelper() = Host().java->New(kJavaGooglePayHelper, {VantorSDKTool::GetHostActivity()});
  CallHelper("Init", {base64Key, std::move(payCallback)});
}

void GooglePay::GooglePurchase(const std::string& productId, const std::string& payload) {
  if (GoogleBase::CheckGoogleService(true)) CallHelper("GoogleBuy", {productId, payload});
}

// The table is ignored: the helper's check takes no arguments.
void GooglePay::GoogleOrderCheck(const LuaTableRef&) { CallHelper("CheckOrder", {}); }

void GooglePay::Consume(const std::string& purchaseData, const std::string& dataSignature) {
  GatedConsole::Info("pay Consume start");
  CallHelper("GoogleConsume", {purchaseData, dataSignature});
}

}  // namespace orbis
