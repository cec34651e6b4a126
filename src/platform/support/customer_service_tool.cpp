#include "platform/support/customer_service_tool.h"

#include "core/log/gated_console.h"
#include "core/objects/root_objects.h"
#include "engine/assets/build_settings.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "platform/support/customer_service_handler.h"

namespace orbis {
namespace {

using TextArgument = const std::string&;

/// Null before `Init`. It does not make the handler, as it is also asked while the application quits.
CustomerServiceSdk* InstalledSdk() {
  const auto* handler = RootObjects::Root().GetComponent<CustomerServiceHandler>();
  return handler ? handler->sdk() : nullptr;
}

}  // namespace

void CustomerServiceTool::Describe(TypeBuilder<CustomerServiceTool>& type) {
  type.Static("Init",
              [](TextArgument apiKey, TextArgument domainName, TextArgument appId) { Init(apiKey, domainName, appId); })
      .Static("ShowFAQs", &ShowFAQs)
      .Static("ShowSingleFAQ", &ShowSingleFAQ)
      .Static("ShowContactUs", &ShowContactUs)
      .Static("LoginCustomerService", &LoginCustomerService)
      .Static("LogoutCustomerService", &LogoutCustomerService);
}

void CustomerServiceTool::Init(TextArgument apiKey, TextArgument domainName, TextArgument appId) {
  CustomerServiceHandler::Instance().Init(apiKey, domainName, appId);
}

void CustomerServiceTool::Init() {
  Init(BuildSettings::Text("CustomerServiceApiKey"), BuildSettings::Text("CustomerServiceDomain"),
       BuildSettings::Text("CustomerServiceAppId"));
}

void CustomerServiceTool::ShowFAQs() {
  GatedConsole::Info("Show FAQs ---- !!");
  if (auto* sdk = InstalledSdk()) sdk->ShowFAQs();
}

void CustomerServiceTool::ShowSingleFAQ(int publishId) {
  if (auto* sdk = InstalledSdk()) sdk->ShowSingleFAQ(std::to_string(publishId));
}

void CustomerServiceTool::ShowContactUs() {
  auto* sdk = InstalledSdk();
  if (!sdk) return;
  sdk->ShowConversation({{"enableContactUs", "after_viewing_faqs"},
                         {"gotoConversationAfterContactUs", "no"},
                         {"requireEmail", "no"},
                         {"hideNameAndEmail", "no"},
                         {"enableFullPrivacy", "no"},
                         {"showSearchOnNewConversation", "no"},
                         {"showConversationResolutionQuestion", "yes"},
                         {"enableTypingIndicator", "yes"},
                         {"showConversationInfoScreen", "yes"}});
}

void CustomerServiceTool::LoginCustomerService(TextArgument identifier, TextArgument name) {
  if (auto* sdk = InstalledSdk()) sdk->Login({.identifier = identifier, .email = "", .name = name});
}

void CustomerServiceTool::LogoutCustomerService() {
  if (auto* sdk = InstalledSdk()) sdk->Logout();
}

void CustomerServiceTool::onAppExit() {
  if (auto* sdk = InstalledSdk()) sdk->OnApplicationQuit();
}

void CustomerServiceTest::Describe(TypeBuilder<CustomerServiceTest>& type) {
  type.NotExported()
      .Method("OnShowFAQs", &CustomerServiceTest::OnShowFAQs)
      .Method("OnContactUs", &CustomerServiceTest::OnContactUs);
}

void CustomerServiceTest::OnShowFAQs() {
  GatedConsole::Info("show faqs");
  CustomerServiceTool::ShowFAQs();
}

void CustomerServiceTest::OnContactUs() {
  GatedConsole::Info("OnContactUs");
  CustomerServiceTool::ShowContactUs();
}

}  // namespace orbis
