#pragma once

#include "platform/pay/google_pay_listener.h"

namespace orbis {

/// Google Play billing. Until `InitGooglePay` has succeeded, which takes Play services, requests are dropped silently.
struct GooglePay {
  static void Describe(TypeBuilder<GooglePay>& type);
  static JavaHandle& payHelper();

  /// `base64Key` is the application's public billing key.
  static void InitGooglePay(std::shared_ptr<GooglePayListener> payCallback, const std::string& base64Key);
  static void GooglePurchase(const std::string& productId, const std::string& payload);
  /// Asks for all the purchases that have not been consumed, whatever `checklist` holds.
  static void GoogleOrderCheck(const LuaTableRef& checklist);
  static void Consume(const std::string& purchaseData, const std::string& dataSignature);
};

}  // namespace orbis
