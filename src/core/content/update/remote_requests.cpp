#include "core/content/update/remote_requests.h"

#include <cstdlib>

#include "engine/http/http_service.h"

namespace orbis {
namespace {

constexpr std::chrono::seconds kConnectTimeout{3};
/// Without it, a server that accepts and then says nothing would keep the game at its first screen for ever.
constexpr std::chrono::seconds kRequestStallTimeout{30};

HttpQuery QueryFor(const RequestTable& table, std::string method) {
  return {.url = table.Text("url"),
          .method = std::move(method),
          .connectTimeout = kConnectTimeout,
          .stallTimeout = kRequestStallTimeout};
}

}  // namespace

void RequestRemoteText(const RequestTable& table) {
  Http().Send(QueryFor(table, "GET"), [table](const HttpResponse& response) {
    if (!response.isNetworkError()) table.Set("result", response.body);
    table.Finish(response.succeeded());
  });
}

void RequestRemoteFileSize(const RequestTable& table) {
  Http().Send(QueryFor(table, "HEAD"), [table](const HttpResponse& response) {
    if (response.succeeded()) {
      table.Set("size", std::strtod(FindHeader(response.headers, "content-length").value_or("0").c_str(), nullptr));
      table.Set("count", 1);
    }
    table.Finish(response.succeeded());
  });
}

}  // namespace orbis
