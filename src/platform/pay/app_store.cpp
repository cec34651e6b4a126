/*
 * Links the iOS store's scene messages with scripts. AppStoreTool exposes static functions that
 * forward to the single AppStoreHandler, whose requests only write to the log. In the other
 * direction, a success message is split into an IosPayResult, wrapped in an operation and handed
 * to CoCallRunner; the operation's callback then calls the script function. The handler, the
 * loaded flag and the restorable ids share one StoreState service.
 */
#include "platform/pay/app_store.h"

#include <fmt/ranges.h>

#include "core/log/gated_console.h"
#include "core/lua/co_call_runner.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

using TextArgument = const std::string&;

struct StoreState {
  Ref<AppStoreHandler> handler;
  bool isProductLoaded = false;
  ProductIds canRestoreProductIds;
};

}  // namespace

void IosPayResult::Describe(TypeBuilder<IosPayResult>& type) {
  type.Constructor<>()
      .Property("receiptData", &IosPayResult::receiptData)
      .Property("rid", &IosPayResult::rid)
      .Property("productId", &IosPayResult::productId);
}

void AppStoreListener::ApplePaySuccessOperation::DOIAPCallback() {
  // The script gets its own copy of the result, so it can keep or change it without touching the
  // operation.
  CoCallRunner::instance().LuaCoCall(kPaySuccessKey, std::make_shared<IosPayResult>(m_Result));
}

void AppStoreListener::Describe(TypeBuilder<AppStoreListener>& type) {
  type.Constructor<>().Property("luaCallTable", &AppStoreListener::luaCallTable);
}

void AppStoreHandler::Describe(TypeBuilder<AppStoreHandler>& type) {
  type.StaticProperty("Instance", &Instance)
      .StaticProperty("IsProductLoaded", [] { return IsProductLoaded(); })
      .Method("OnProductRequestSuccess", &AppStoreHandler::OnProductRequestSuccess)
      .Method("OnProductRequestFailed", &AppStoreHandler::OnProductRequestFailed)
      .Method("OnPaySuccess", &AppStoreHandler::OnPaySuccess)
      .Method("OnPayFailed", &AppStoreHandler::OnPayFailed);
}

AppStoreHandler& AppStoreHandler::Instance() {
  // A reference into the shared state, so that whatever is found or created below is remembered
  // for the next call.
  Ref<AppStoreHandler>& handler = Service<StoreState>().handler;
  if (handler) return *handler;
  // A handler already placed in a scene is preferred, which avoids a second one. The visitor
  // returns false once it has found one.
  Engine::current().scenes().VisitObjects(false, [&](SceneObject& object) {
    handler = object.GetComponent<AppStoreHandler>();
    return !handler;
  });
  if (!handler) {
    handler = SceneObject::Create("IAPHandler").AddComponent<AppStoreHandler>();
    // Without this, the new object would go away with its scene, and later store messages would
    // find no receiver.
    DontDestroyOnLoad(handler->object());
  }
  return *handler;
}

bool& AppStoreHandler::IsProductLoaded() { return Service<StoreState>().isProductLoaded; }

void AppStoreHandler::Init() { GatedConsole::Info("CS.Handler.Init"); }

void AppStoreHandler::FetchProducts(const std::optional<ProductIds>& products) {
  GatedConsole::Info(products ? "products=string[]" : "products=");
  // The warning is only for a null or empty list while no products are loaded; once they are, such
  // a list passes without one.
  if (IsProductLoaded() || (products && !products->empty())) return;
  GatedConsole::Warning(products ? "products is  empty" : "products is  null");
}

void AppStoreHandler::Purchase(TextArgument productId, TextArgument) {
  GatedConsole::Info("CS.Purchase.productId" + productId);
}

void AppStoreHandler::Restore(TextArgument) { GatedConsole::Info("CS.Handler.Restore"); }

bool AppStoreHandler::CanRestore(TextArgument productId) const {
  const ProductIds& restorable = AppStoreTool::canRestoreProductIds();
  // An exact, case-sensitive match; with an empty list nothing can be restored.
  return std::find(restorable.begin(), restorable.end(), productId) != restorable.end();
}

void AppStoreHandler::OnPaySuccess(TextArgument message) {
  const std::vector<std::string_view> parts = Split(message, '_');
  // Product id, rid and receipt need at least three parts; this also keeps `parts.end() - 2` below
  // within the vector.
  if (parts.size() < 3) return;
  // Counts from the end because the product id may hold "_": "gem_pack_17_abc" gives receipt
  // "abc", rid "17" and product id "gem_pack". The rid and the receipt must therefore hold no "_"
  // themselves.
  const auto rid = parts.end() - 2;
  IosPayResult result{.receiptData = std::string(parts.back()),
                      .rid = std::string(*rid),
                      .productId = fmt::format("{}", fmt::join(parts.begin(), rid, "_"))};
  // Whoever has the receipt can claim the purchase, so it stays out of the log.
  GatedConsole::Info("支付成功：receipt=");
  GatedConsole::Info("支付成功：rid=" + result.rid);
  GatedConsole::Info("支付成功：productId=" + result.productId);
  // The result is moved away here, so anything that reads it, like the log lines above, has to
  // come first.
  CoCallRunner::instance().PushIapOperation(
      std::make_shared<AppStoreListener::ApplePaySuccessOperation>(std::move(result)));
}

// A failure ends in the log; no operation is pushed for it.
void AppStoreHandler::OnPayFailed(TextArgument message) { GatedConsole::Error("支付失败：" + message); }

// Each function looks up the handler when it is called, so a script's first call may create it.
void AppStoreTool::Describe(TypeBuilder<AppStoreTool>& type) {
  using Handler = AppStoreHandler;
  type.StaticProperty("canRestoreProductIds", [] { return canRestoreProductIds(); })
      .Static("Init", [] { Handler::Instance().Init(); })
      .Static("FetchPackage", [](std::optional<ProductIds> products) { Handler::Instance().FetchProducts(products); })
      .Static("Purchase",
              [](TextArgument productId, TextArgument rid) { Handler::Instance().Purchase(productId, rid); })
      .Static("Restore", [](TextArgument productId) { Handler::Instance().Restore(productId); })
      .Static("CanRestore", [](TextArgument productId) { return Handler::Instance().CanRestore(productId); })
      .Static("FinishTransaction", [](TextArgument productId) { Handler::Instance().FinishTransaction(productId); });
}

ProductIds& AppStoreTool::canRestoreProductIds() { return Service<StoreState>().canRestoreProductIds; }

}  // namespace orbis
