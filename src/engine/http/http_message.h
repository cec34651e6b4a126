#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbis {

/// Names with their values, in the order in which they travel.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value under a name, whatever the name's case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
/// Both throw for what could break out of its line.
void CheckMethod(std::string_view method);
void CheckHeader(std::string_view name, std::string_view value);
/// A text made fit to be one value of a query or a form.
std::string PercentEncode(std::string_view text);

/// What to ask of a server. A time-out of zero means none.
struct HttpQuery {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  /// For the whole exchange.
  std::chrono::milliseconds timeout{0};
  std::chrono::milliseconds connectTimeout{20'000};
  /// How long a connected server may send nothing.
  std::chrono::milliseconds stallTimeout{0};
  /// Above zero the body is streamed: `HttpTransfer::TakeFragments` hands it out once this many bytes have gathered.
  size_t fragmentSize = 0;
};

enum class HttpState { Processing, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

std::string_view NameOf(HttpState state);

/// What came of a query. `Finished` means a whole answer, whatever its status.
struct HttpResponse {
  HttpState state = HttpState::Processing;
  /// 0 until the headers are in.
  int status = 0;
  HttpHeaders headers;
  std::string body;
  /// Why there is no whole answer, or the status line of an HTTP error; otherwise empty.
  std::string error;

  bool isNetworkError() const { return state != HttpState::Processing && state != HttpState::Finished; }
  bool isHttpError() const { return status >= 400; }
  bool succeeded() const { return state == HttpState::Finished && !isHttpError(); }
};

}  // namespace orbis
