#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/http/http_message.h"

namespace orbis {

struct ServedRequest {
  std::string method;
  std::string path;
  /// The path with its query, as it was sent.
  std::string target;
  /// The decoded values of the query and of a form.
  std::map<std::string, std::string> parameters;
  HttpHeaders headers;
  std::string body;
  std::string peerAddress;
};

/// An answer of status 200 is cut to the range that the request asks for.
struct ServedAnswer {
  std::string body;
  int status = 200;
  std::string contentType = "text/plain";
  HttpHeaders headers;
  /// When set, this file is streamed in place of `body`; a missing one gives 404.
  Path file;
};

/// An HTTP server on the loopback address that serves from construction to destruction.
class HttpServer {
 public:
  /// Runs on the server's threads, several at once. An exception becomes status 500.
  using Handler = std::function<ServedAnswer(const ServedRequest&)>;

  /// Port 0 takes a free one. Throws when the port is taken.
  explicit HttpServer(int port = 0);
  ~HttpServer();

  int port() const { return m_Port; }
  std::string Url(std::string_view path = {}) const;

  /// Answers `path` for every method, in place of any earlier handler. Paths without one give 404.
  void Route(const std::string& path, Handler handler);

 private:
  class Listener;

  std::unique_ptr<Listener> m_Listener;
  int m_Port;
};

}  // namespace orbis
