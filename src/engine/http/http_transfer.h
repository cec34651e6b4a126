#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/http/http_message.h"

namespace orbis {

class HttpExchange;

/// A query under way, watched from the main thread. Dropping it aborts the query.
class HttpTransfer {
 public:
  explicit HttpTransfer(std::shared_ptr<HttpExchange> exchange);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  /// Takes over what has happened in the background; the other members change only here. Answers `done()`.
  bool Poll();
  void Abort();

  bool done() const { return m_Response.state != HttpState::Processing; }
  /// The status and headers come with the first bytes of the body, an unstreamed body at the end.
  const HttpResponse& response() const { return m_Response; }
  HttpResponse TakeResponse() { return std::move(m_Response); }
  /// Bytes of the body so far.
  int64_t downloaded() const { return m_Downloaded; }
  /// Bytes that the server has announced; 0 when it has not.
  int64_t downloadLength() const { return m_DownloadLength; }

  /// What has come of a streamed body since the last call, valid until the next; empty while that is less than a
  /// fragment and the query runs. The server is made to wait while a few megabytes lie untaken.
  std::string_view TakeFragments();

 private:
  std::shared_ptr<HttpExchange> m_Exchange;
  HttpResponse m_Response;
  std::string m_Fragments;
  int64_t m_Downloaded = 0;
  int64_t m_DownloadLength = 0;
};

}  // namespace orbis
