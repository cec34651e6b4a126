/*
 * Serves HTTP on the loopback address, choosing a handler by the exact path of the request.
 * Construction binds the port, then starts a thread that listens; the library's workers call
 * Dispatch, which finds the handler, gives it a ServedRequest and writes its ServedAnswer back
 * from memory or from a file. The route table is shared by these workers and the callers of Route,
 * so a mutex guards it. Destruction stops the listening and joins the thread.
 */
#include "server/http_server.h"

#include <httplib.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr size_t kFileBlockBytes = 256 << 10;

// The map of parameters holds one value for each name: of "a=1&a=2" it keeps the first, 1.
ServedRequest Translate(const httplib::Request& request) {
  return {.method = request.method,
          .path = request.path,
          .target = request.target,
          .parameters = {request.params.begin(), request.params.end()},
          .headers = {request.headers.begin(), request.headers.end()},
          .body = request.body,
          .peerAddress = request.remote_addr};
}

void StreamFile(const ServedAnswer& answer, httplib::Response& response) {
  // The library keeps the provider in a std::function, which must be copyable, and a stream is
  // not. The shared pointer also keeps the file open after this function has returned.
  const auto file = std::make_shared<std::ifstream>(answer.file, std::ios::binary);
  if (!file->is_open()) {
    response.status = 404;
    return;
  }
  auto provide = [file, block = std::string(kFileBlockBytes, 0)](size_t offset, size_t length,
                                                                 httplib::DataSink& sink) mutable {
    // The library calls again with the rest until all is sent: 600 KiB go out as 256, 256 and 88.
    // A range may start anywhere, hence the seek. Reading nothing answers false, which ends the
    // transfer.
    file->seekg(static_cast<std::streamoff>(offset));
    file->read(block.data(), static_cast<std::streamsize>(std::min(length, block.size())));
    return file->gcount() > 0 && sink.write(block.data(), file->gcount());
  };
  response.set_content_provider(std::filesystem::file_size(answer.file), answer.contentType, std::move(provide));
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
 public:
  Listener() {
    const auto dispatch = [this](const httplib::Request& request, httplib::Response& response) {
      Dispatch(request, response);
    };
    Get(".*", dispatch).Post(".*", dispatch).Put(".*", dispatch).Delete(".*", dispatch);
    // An idle connection would hold up the end of the server.
    set_keep_alive_max_count(1);
    // The library's own options let two servers share a port unnoticed.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  ~Listener() override {
    // There is no thread when Start threw, and the wait below would then never end.
    if (!m_Thread.joinable()) return;
    // Stopping has no effect before the thread has begun to listen.
    while (!is_running()) std::this_thread::yield();
    stop();
    m_Thread.join();
  }

  int Start(int port) {
    // Bound on the caller's thread, so that a taken port throws out of the constructor.
    const int bound = port == 0 ? bind_to_any_port(kLoopback) : bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw Error("cannot listen on port {}", port);
    m_Thread = std::thread([this] { listen_after_bind(); });
    return bound;
  }

  void Route(const std::string& path, HttpServer::Handler handler) {
    const std::lock_guard lock(m_Mutex);
    m_Routes[path] = std::move(handler);
  }

 private:
  HttpServer::Handler Find(const std::string& path) {
    const std::lock_guard lock(m_Mutex);
    const auto found = m_Routes.find(path);
    return found == m_Routes.end() ? nullptr : found->second;
  }

  void Dispatch(const httplib::Request& request, httplib::Response& response) {
    // A copy, so that the handler runs without the lock: requests do not wait for each other, and
    // a handler may itself call Route.
    const HttpServer::Handler handler = Find(request.path);
    const ServedAnswer answer =
        handler ? handler(Translate(request)) : ServedAnswer{.body = "not found", .status = 404};
    // Left unset, the library chooses between 200 and 206.
    if (answer.status != 200) response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    if (answer.file.empty()) {
      response.set_content(answer.body, answer.contentType);
    } else {
      StreamFile(answer, response);
    }
  }

  std::mutex m_Mutex;
  std::map<std::string, HttpServer::Handler> m_Routes;
  std::thread m_Thread;
};

// m_Port is read from m_Listener, which must therefore stay declared before it.
HttpServer::HttpServer(int port) : m_Listener(std::make_unique<Listener>()), m_Port(m_Listener->Start(port)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url(std::string_view path) const {
  return fmt::format("http://{}:{}{}", kLoopback, m_Port, path);
}

void HttpServer::Route(const std::string& path, Handler handler) { m_Listener->Route(path, std::move(handler)); }

}  // namespace orbis
