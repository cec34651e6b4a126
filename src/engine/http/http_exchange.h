#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

#include "engine/http/curl_library.h"
#include "engine/http/http_message.h"

namespace orbis {

/// One query as libcurl runs it: the meeting point of the client's thread and an `HttpTransfer`.
class HttpExchange {
 public:
  /// Throws for a method or a header that could break out of its line.
  HttpExchange(HttpQuery query, std::weak_ptr<CURLM> multi);

  // For the transfer.
  void Read(HttpResponse& response, int64_t& downloaded, int64_t& downloadLength);
  void SwapFragments(std::string& emptyBuffer);
  void Abort();

  // For the client's thread.
  CURL* handle() const { return m_Handle.get(); }
  /// Lets a held stream flow again. Answers false when the exchange has ended here, by an abort or a stall.
  bool Tend();
  void Finish(CURLcode result);

 private:
  using Clock = std::chrono::steady_clock;

  void SetMethod();
  void SetHeaders();
  void SetLimits();
  void SetCallbacks();
  template <class Value>
  void Set(CURLoption option, Value value) {
    Curl().easySetopt(handle(), option, value);
  }
  void OnHeaderLine(std::string_view line);
  size_t OnBody(std::string_view bytes);
  void PublishHead();
  void End(HttpState state, std::string error);
  void Wake() const;
  bool streamed() const { return m_Query.fragmentSize > 0; }

  const HttpQuery m_Query;
  const std::weak_ptr<CURLM> m_Multi;
  std::unique_ptr<curl_slist, decltype(CurlLibrary::slistFreeAll)> m_HeaderList{nullptr, Curl().slistFreeAll};
  std::array<char, CURL_ERROR_SIZE> m_ErrorText{};
  std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)> m_Handle{Curl().easyInit(), Curl().easyCleanup};
  std::atomic<bool> m_Aborted = false;

  // The client's thread alone.
  std::string m_StatusLine;
  HttpHeaders m_Headers;
  /// Set once the server has been reached.
  std::optional<Clock::time_point> m_LastHeard;

  std::mutex m_Mutex;
  HttpResponse m_Response;
  int64_t m_Downloaded = 0;
  int64_t m_DownloadLength = 0;
  bool m_Held = false;
};

}  // namespace orbis
