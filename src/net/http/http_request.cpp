#include "net/http/http_request.h"

#include "engine/base/text.h"
#include "engine/http/http_service.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void HttpRequest::Describe(TypeBuilder<HttpRequest>& type) {
  type.Constructor<Ref<Component>>()
      .Property("url", &HttpRequest::url)
      .Property("method", &HttpRequest::method)
      .Property("timeout", &HttpRequest::timeout)
      .Property("responseCode", &HttpRequest::responseCode)
      .Property("error", &HttpRequest::error)
      .Property("isHttpError", &HttpRequest::isHttpError)
      .Property("isNetworkError", &HttpRequest::isNetworkError)
      .Method("SetRequestHeader", &HttpRequest::SetRequestHeader)
      .Method("GetRequestHeader", &HttpRequest::GetRequestHeader);
}

HttpRequest::HttpRequest(Ref<Component> behaviour, std::string address)
    : url(std::move(address)), m_Behaviour(std::move(behaviour)) {}

void HttpRequest::SetRequestHeader(const std::string& k, const std::string& v) {
  CheckHeader(k, v);
  std::erase_if(m_Headers, [name = ToLower(k)](const auto& header) { return ToLower(header.first) == name; });
  m_Headers.emplace_back(k, v);
}

std::optional<std::string> HttpRequest::error() const {
  return m_Response.error.empty() ? std::nullopt : std::optional(m_Response.error);
}

Routine HttpRequest::CoSend(std::function<bool()> isWanted, std::function<void(const HttpResponse&)> onAnswer) {
  CheckMethod(method);
  if (std::exchange(m_Sent, true)) throw Error("an HTTP request can be sent only once");
  return Exchange(shared_from_this(), std::move(isWanted), std::move(onAnswer));
}

void HttpRequest::Start(const Routine& routine) const {
  if (!m_Behaviour) throw Error("the HTTP request has no component to run on");
  m_Behaviour->StartCoroutine(routine);
}

Routine HttpRequest::Exchange(std::shared_ptr<HttpRequest> self, std::function<bool()> isWanted,
                              std::function<void(const HttpResponse&)> onAnswer) {
  if (!isWanted()) co_return;
  const std::unique_ptr<HttpTransfer> transfer =
      Http().Send({.url = self->url,
                   .method = self->method,
                   .headers = self->m_Headers,
                   .timeout = std::chrono::seconds(std::max(self->timeout, 0))});
  do {
    co_await NextFrame();
  } while (!transfer->Poll());
  self->m_Response = transfer->TakeResponse();
  onAnswer(self->m_Response);
  // Lua's collector does not know how much a request holds, and may keep it for long.
  std::string().swap(self->m_Response.body);
}

}  // namespace orbis
