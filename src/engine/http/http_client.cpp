/*
 * Runs all queries on one worker thread that owns the libcurl multi handle. `Send` builds an
 * exchange on the calling thread, queues it under a mutex and wakes the worker, which admits,
 * drives and ends it. `Update` later polls the awaited transfers and calls the completions on its
 * own caller's thread.
 */
#include "engine/http/http_client.h"

#include <csignal>
#include <thread>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/http/http_exchange.h"

namespace orbis {
namespace {

/// How late a stall may be noticed.
constexpr int kBusyWaitMilliseconds = 100;
// A wakeup cuts this wait short, so a new query does not sit it out.
constexpr int kIdleWaitMilliseconds = 60'000;

std::shared_ptr<CURLM> MakeMulti() {
  // The global set-up runs once and its result is kept, so after a failure every later call throws
  // too.
  static const CURLcode initialised = Curl().globalInit(CURL_GLOBAL_DEFAULT);
  CURLM* multi = initialised == CURLE_OK ? Curl().multiInit() : nullptr;
  if (!multi) throw Error("cannot start the HTTP client");
  return {multi, Curl().multiCleanup};
}

/// TLS writes to its socket in a way that raises the signal once the peer has gone.
void BlockBrokenPipeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

class HttpClient::Worker {
 public:
  ~Worker() {
    // The flag goes up before the wakeup, so the woken thread sees it. A wakeup sent between two
    // polls still ends the next one.
    m_Closing = true;
    Curl().multiWakeup(m_Multi.get());
    m_Thread.join();
  }

  std::shared_ptr<HttpExchange> Start(HttpQuery query) {
    // Made outside the lock and on the caller's thread, so a malformed method or header throws to
    // the caller.
    auto exchange = std::make_shared<HttpExchange>(std::move(query), m_Multi);
    const std::lock_guard lock(m_Mutex);
    m_Waiting.push_back(exchange);
    Curl().multiWakeup(m_Multi.get());
    return exchange;
  }

 private:
  void Run() {
    BlockBrokenPipeSignal();
    while (!m_Closing) {
      Admit();
      int running = 0;
      Curl().multiPerform(m_Multi.get(), &running);
      FinishEnded();
      Tend();
      Curl().multiPoll(m_Multi.get(), nullptr, 0, m_Running.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds,
                       nullptr);
    }
    // Queries still waiting are admitted too, so that they also end as aborted.
    Admit();
    for (const auto& entry : m_Running) entry.second->Abort();
    Tend();
  }

  void Admit() {
    const std::lock_guard lock(m_Mutex);
    for (const std::shared_ptr<HttpExchange>& exchange : m_Waiting) {
      Curl().multiAddHandle(m_Multi.get(), exchange->handle());
      m_Running.emplace(exchange->handle(), exchange);
    }
    m_Waiting.clear();
  }

  void FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = Curl().multiInfoRead(m_Multi.get(), &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      const auto ended = m_Running.extract(message->easy_handle);
      // The result is read before the handle is removed, as removal invalidates the message.
      // `ended` keeps the exchange alive until then.
      ended.mapped()->Finish(message->data.result);
      Curl().multiRemoveHandle(m_Multi.get(), ended.key());
    }
  }

  void Tend() {
    std::erase_if(m_Running, [this](const auto& entry) {
      if (entry.second->Tend()) return false;
      // Must precede the erasure, which may destroy the exchange and its handle.
      Curl().multiRemoveHandle(m_Multi.get(), entry.first);
      return true;
    });
  }

  const std::shared_ptr<CURLM> m_Multi = MakeMulti();
  std::mutex m_Mutex;
  std::vector<std::shared_ptr<HttpExchange>> m_Waiting;
  std::unordered_map<CURL*, std::shared_ptr<HttpExchange>> m_Running;
  std::atomic<bool> m_Closing = false;
  // Declared last, as the thread uses the members above as soon as it starts.
  std::thread m_Thread{[this] { Run(); }};
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::unique_ptr<HttpTransfer> HttpClient::Send(HttpQuery query) {
  if (!m_Worker) m_Worker = std::make_unique<Worker>();
  return std::make_unique<HttpTransfer>(m_Worker->Start(std::move(query)));
}

void HttpClient::Send(HttpQuery query, Completion completion) {
  m_Awaited.push_back({Send(std::move(query)), std::move(completion)});
}

void HttpClient::Update() {
  // A completion may send further queries.
  for (Awaited& awaited : std::exchange(m_Awaited, {})) {
    if (awaited.transfer->Poll()) {
      Guarded([&] { awaited.completion(awaited.transfer->response()); });
    } else {
      m_Awaited.push_back(std::move(awaited));
    }
  }
}

}  // namespace orbis
