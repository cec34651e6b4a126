#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// Help articles and the conversation with the game's staff. Before `Init` nothing does anything.
struct CustomerServiceTool {
  static void Describe(TypeBuilder<CustomerServiceTool>& type);

  static void Init(const std::string& apiKey, const std::string& domainName, const std::string& appId);
  /// With the build's settings.
  static void Init();
  static void ShowFAQs();
  static void ShowSingleFAQ(int publishId);
  static void ShowContactUs();
  static void LoginCustomerService(const std::string& identifier, const std::string& name);
  static void LogoutCustomerService();
  static void onAppExit();
};

/// For a test scene: starts the service, and has two handlers to wire buttons to.
class CustomerServiceTest : public Component {
 public:
  static void Describe(TypeBuilder<CustomerServiceTest>& type);

  void OnShowFAQs();
  void OnContactUs();

 private:
  void Start() override { CustomerServiceTool::Init(); }
};

}  // namespace orbis
