#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/http/http_message.h"
#include "engine/http/http_transfer.h"

namespace orbis {

/// Runs queries on one background thread and hands their answers to the main thread. It speaks only http and https,
/// follows redirects and verifies certificates. A malformed method or header throws; all else is in the response.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  /// Aborts what is under way; no completion is called.
  ~HttpClient();

  /// For a caller that watches the transfer itself.
  [[nodiscard]] std::unique_ptr<HttpTransfer> Send(HttpQuery query);
  /// `completion` is called once, from `Update`.
  void Send(HttpQuery query, Completion completion);

  /// Calls the completions of the queries that have ended.
  void Update();

 private:
  class Worker;
  struct Awaited {
    std::unique_ptr<HttpTransfer> transfer;
    Completion completion;
  };

  /// Started by the first query.
  std::unique_ptr<Worker> m_Worker;
  std::vector<Awaited> m_Awaited;
};

}  // namespace orbis
