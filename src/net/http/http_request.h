#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/http/http_message.h"
#include "engine/scene/component.h"

namespace orbis {

/// A script's HTTP request, good for one sending. The derived kinds send it, in a routine on the given component.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
 public:
  static void Describe(TypeBuilder<HttpRequest>& type);

  explicit HttpRequest(Ref<Component> behaviour, std::string address = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  virtual ~HttpRequest() = default;

  /// Replaces an earlier value. Throws for a line break.
  void SetRequestHeader(const std::string& k, const std::string& v);
  std::optional<std::string> GetRequestHeader(std::string_view k) const { return FindHeader(m_Headers, k); }

  int responseCode() const { return m_Response.status; }
  std::optional<std::string> error() const;
  bool isHttpError() const { return m_Response.isHttpError(); }
  bool isNetworkError() const { return m_Response.isNetworkError(); }

  std::string url;
  std::string method = "GET";
  /// In seconds; 0 for none.
  int timeout = 0;

 protected:
  /// A routine that keeps the request alive, sends it unless `isWanted` says no by then, and hands on the answer.
  /// Throws for a request that has been given one before.
  Routine CoSend(std::function<bool()> isWanted, std::function<void(const HttpResponse&)> onAnswer);
  void Start(const Routine& routine) const;

 private:
  static Routine Exchange(std::shared_ptr<HttpRequest> self, std::function<bool()> isWanted,
                          std::function<void(const HttpResponse&)> onAnswer);

  Ref<Component> m_Behaviour;
  HttpHeaders m_Headers;
  HttpResponse m_Response;
  bool m_Sent = false;
};

}  // namespace orbis
