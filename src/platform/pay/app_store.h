#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/lua/iap_operation.h"
#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

using ProductIds = std::vector<std::string>;

struct IosPayResult {
  static void Describe(TypeBuilder<IosPayResult>& type);

  std::string receiptData;
  std::string rid;
  std::string productId;
};

/// Where the iOS store's purchases reach scripts.
struct AppStoreListener {
  static constexpr std::string_view kPaySuccessKey = "InAppPurchase.OnIosPaySuccess";

  class ApplePaySuccessOperation final : public IAPOperation {
   public:
    explicit ApplePaySuccessOperation(IosPayResult result) : m_Result(std::move(result)) {}
    void DOIAPCallback() override;

   private:
    IosPayResult m_Result;
  };

  static void Describe(TypeBuilder<AppStoreListener>& type);

  /// Kept for scripts; no answer goes to it.
  LuaTableRef luaCallTable;
};

/// Hears the iOS store's scene messages. Requests are only logged: making them is up to an iOS host.
class AppStoreHandler : public Component {
 public:
  static void Describe(TypeBuilder<AppStoreHandler>& type);
  /// The one in the scenes, or else a new one on a lasting object "IAPHandler".
  static AppStoreHandler& Instance();
  static bool& IsProductLoaded();

  void Init();
  void FetchProducts(const std::optional<ProductIds>& products);
  void Purchase(const std::string& productId, const std::string& rid);
  void Restore(const std::string& productId);
  bool CanRestore(const std::string& productId) const;
  void FinishTransaction(const std::string&) {}

  void OnProductRequestSuccess(const std::string&) { IsProductLoaded() = true; }
  void OnProductRequestFailed(const std::string&) { IsProductLoaded() = false; }
  /// `message` is "productId_rid_receipt", where the product id may hold "_" itself. One with fewer parts is ignored.
  void OnPaySuccess(const std::string& message);
  void OnPayFailed(const std::string& message);
};

/// The scripts' way to the `AppStoreHandler`.
struct AppStoreTool {
  static void Describe(TypeBuilder<AppStoreTool>& type);
  static ProductIds& canRestoreProductIds();
};

}  // namespace orbis
