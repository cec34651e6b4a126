#pragma once

#include <map>
#include <string>
#include <variant>

namespace orbis {

/// The customer-service SDK. Its notifications come as scene messages (see `SceneMessages`) to the object named
/// under `kCallbackObjectKey` in the install settings; `CustomerServiceHandler` lists them.
class CustomerServiceSdk {
 public:
  using Settings = std::map<std::string, std::variant<std::string, int>>;
  struct User {
    std::string identifier;
    std::string email;
    std::string name;
  };

  static constexpr const char* kCallbackObjectKey = "callbackObject";

  virtual ~CustomerServiceSdk() = default;
  virtual void Install(const std::string& apiKey, const std::string& domainName, const std::string& appId,
                       const Settings& settings) = 0;
  virtual void RegisterForNotifications() = 0;
  virtual void RequestUnreadMessagesCount(bool asynchronously) = 0;
  virtual void ShowFAQs() = 0;
  virtual void ShowSingleFAQ(const std::string& publishId) = 0;
  virtual void ShowConversation(const Settings& settings) = 0;
  virtual void Login(const User& user) = 0;
  virtual void Logout() = 0;
  virtual void OnApplicationQuit() = 0;
};

}  // namespace orbis
