#pragma once

#include "engine/scene/component.h"
#include "platform/host/customer_service_sdk.h"

namespace orbis {

/// Holds the customer-service SDK, and logs the notifications that it sends to the root's object.
class CustomerServiceHandler : public Component {
 public:
  static void Describe(TypeBuilder<CustomerServiceHandler>& type);
  /// Added to the root's object on first use.
  static CustomerServiceHandler& Instance();

  /// Null before `Init`.
  CustomerServiceSdk* sdk() const { return m_Sdk.get(); }
  void Init(const std::string& apiKey, const std::string& domainName, const std::string& appId);

 private:
  std::shared_ptr<CustomerServiceSdk> m_Sdk;
};

}  // namespace orbis
