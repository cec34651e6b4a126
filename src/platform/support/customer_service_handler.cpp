#include "platform/support/customer_service_handler.h"

#include <nlohmann/json.hpp>

#include "core/log/gated_console.h"
#include "core/objects/root_objects.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "platform/platform.h"

namespace orbis {
namespace {

using TextArgument = const std::string&;

void LogNotice(std::string_view what, std::string_view detail = {}) {
  GatedConsole::Info(fmt::format("Customer service: {}{}{}", what, detail.empty() ? "" : " ", detail));
}

/// Empty when the text is no JSON object or lacks the item.
std::string JsonItem(TextArgument json, const char* key) {
  const auto object = nlohmann::json::parse(json, nullptr, false);
  const auto item = object.find(key);
  if (item == object.end() || item->is_structured()) return "";
  return item->is_string() ? item->get<std::string>() : item->dump();
}

void LogSurvey(CustomerServiceHandler&, TextArgument json) {
  LogNotice("survey completed:", fmt::format("rating {}, {}", JsonItem(json, "rating"), JsonItem(json, "feedback")));
}

/// The message has the player's token too, so only these two items are shown.
void LogAuthenticationFailure(CustomerServiceHandler&, TextArgument json) {
  LogNotice("authentication failed:",
            fmt::format("user {}, {}", HideAccount(JsonItem(json, "identifier")), JsonItem(json, "reason")));
}

}  // namespace

void CustomerServiceHandler::Describe(TypeBuilder<CustomerServiceHandler>& type) {
  using Self = CustomerServiceHandler&;
  type.NotExported()
      .Method("OnSessionBegan", [](Self) { LogNotice("the support screens opened"); })
      .Method("OnSessionEnded", [](Self) { LogNotice("the support screens closed"); })
      .Method("OnRateAppAction", [](Self, TextArgument action) { LogNotice("rate-the-app action:", action); })
      .Method("OnNotificationCount", [](Self, TextArgument count) { LogNotice("notifications:", count); })
      .Method("OnInAppNotificationCount", [](Self, TextArgument count) { LogNotice("in-app notifications:", count); })
      .Method("OnUnreadMessagesCount", [](Self, TextArgument count) { LogNotice("unread messages:", count); })
      .Method("OnConversationActive", [](Self, TextArgument active) { LogNotice("conversation active:", active); })
      .Method("OnConversationStarted", [](Self) { LogNotice("a conversation started"); })
      .Method("OnConversationEnded", [](Self) { LogNotice("the conversation ended"); })
      .Method("OnUserReplied", [](Self) { LogNotice("the player replied"); })
      .Method("OnSurveyCompleted", &LogSurvey)
      .Method("OnMetadataUpdate", [](Self) { LogNotice("metadata update"); })
      .Method("OnAuthenticationFailed", &LogAuthenticationFailure);
}

CustomerServiceHandler& CustomerServiceHandler::Instance() {
  return RootObjects::Root().GetOrAddComponent<CustomerServiceHandler>();
}

void CustomerServiceHandler::Init(TextArgument apiKey, TextArgument domainName, TextArgument appId) {
  m_Sdk = Host().customerService;
  m_Sdk->Install(apiKey, domainName, appId,
                 {{CustomerServiceSdk::kCallbackObjectKey, kRootObjectName},
                  {"enableInAppNotification", "yes"},
                  {"enableDefaultFallbackLanguage", "yes"},
                  {"disableEntryExitAnimations", "no"},
                  {"enableInboxPolling", "no"},
                  {"enableLogging", Host().device->isDevelopmentBuild() ? "yes" : "no"},
                  {"screenOrientation", 1}});
  m_Sdk->RegisterForNotifications();
  m_Sdk->RequestUnreadMessagesCount(true);
}

}  // namespace orbis
