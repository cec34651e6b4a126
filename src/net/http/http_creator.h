#pragma once

#include "net/http/http_call_requests.h"

namespace orbis {

/// Makes HTTP requests that run on one component.
class HttpCreator {
 public:
  static void Describe(TypeBuilder<HttpCreator>& type);

  explicit HttpCreator(Ref<Component> behaviour) : m_Behaviour(std::move(behaviour)) {}

  auto NewRequest() const { return std::make_shared<HttpRequest>(m_Behaviour); }
  auto NewHttpCallRequest() const { return std::make_shared<HttpCallRequest>(m_Behaviour); }
  auto NewJsonCallRequest() const { return std::make_shared<HttpJsonCallRequest>(m_Behaviour); }
  auto NewDownloadRequest() const { return std::make_shared<HttpDownloadRequest>(m_Behaviour); }

 private:
  Ref<Component> m_Behaviour;
};

}  // namespace orbis
