#pragma once

#include <mutex>
#include <vector>

#include "server/http_server.h"

namespace orbis {

/// An HTTP server on a free loopback port that gives fixed answers and remembers what it was asked.
class TestHttpServer {
 public:
  std::string Url(std::string_view path = {}) const { return m_Server.Url(path); }

  void Answer(const std::string& path, ServedAnswer answer) {
    m_Server.Route(path, [this, answer = std::move(answer)](const ServedRequest& request) {
      const std::lock_guard lock(m_Mutex);
      m_Requests.push_back(request);
      return answer;
    });
  }

  /// The requests for paths that have an answer, oldest first.
  std::vector<ServedRequest> requests() const {
    const std::lock_guard lock(m_Mutex);
    return m_Requests;
  }

 private:
  mutable std::mutex m_Mutex;
  std::vector<ServedRequest> m_Requests;
  HttpServer m_Server;
};

}  // namespace orbis
