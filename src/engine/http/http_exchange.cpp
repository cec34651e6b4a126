/*
 * Sets up one libcurl request and carries its answer between two threads. On the client's thread
 * the callbacks gather headers and body, `Tend` handles aborts, holds and stalls, and `Finish`
 * records the outcome. The other side copies progress out with `Read`, takes streamed bytes with
 * `SwapFragments` and asks for an end with `Abort`. `m_Response` and the counters are shared under
 * `m_Mutex`, and `Wake` makes the client's thread look again.
 */
#include "engine/http/http_exchange.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

constexpr size_t kMaxUntakenBytes = 8 << 20;
constexpr size_t kMaxBodyBytes = 512 << 20;
constexpr size_t kMaxHeaders = 1000;
constexpr long kMaxRedirects = 32;
constexpr long kReceiveBufferBytes = 256 << 10;

std::string HostsWithoutProxy() {
  const char* listed = std::getenv("no_proxy");
  if (!listed) listed = std::getenv("NO_PROXY");
  // The asterisk means "no proxy at all" just when it stands alone, so it must not be joined to
  // the list.
  if (listed && std::string_view(listed) == "*") return listed;
  return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

HttpExchange::HttpExchange(HttpQuery query, std::weak_ptr<CURLM> multi)
    : m_Query(std::move(query)), m_Multi(std::move(multi)) {
  if (!m_Handle) throw Error("cannot make an HTTP request");
  Set(CURLOPT_URL, m_Query.url.c_str());
  Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  SetMethod();
  SetHeaders();
  SetLimits();
  SetCallbacks();
}

void HttpExchange::SetMethod() {
  const std::string& method = m_Query.method;
  CheckMethod(method);
  if (method == "HEAD") {
    Set(CURLOPT_NOBODY, 1L);
    return;
  }
  const bool hasBody = method == "POST" || method == "PUT" || !m_Query.body.empty();
  if (hasBody) {
    // The size is given because a body may hold zero bytes. libcurl does not copy the body; it
    // reads from `m_Query`, which outlives the handle.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Query.body.size()));
    Set(CURLOPT_POSTFIELDS, m_Query.body.data());
  }
  // A body makes libcurl send POST, none makes it send GET; any other method replaces that word.
  // DELETE without a body is compared with GET and so is set here.
  if (method != (hasBody ? "POST" : "GET")) Set(CURLOPT_CUSTOMREQUEST, method.c_str());
}

void HttpExchange::SetHeaders() {
  const auto add = [this](const std::string& line) {
    m_HeaderList.reset(Curl().slistAppend(m_HeaderList.release(), line.c_str()));
  };
  for (const auto& [name, value] : m_Query.headers) {
    CheckHeader(name, value);
    // "Name;" is how libcurl is told of an empty value, since "Name:" takes a header away.
    add(value.empty() ? name + ";" : name + ": " + value);
  }
  // A type that libcurl made up would spoil a signature computed over none.
  if (m_Query.body.empty() && !FindHeader(m_Query.headers, "Content-Type")) add("Content-Type:");
  Set(CURLOPT_HTTPHEADER, m_HeaderList.get());
}

void HttpExchange::SetLimits() {
  Set(CURLOPT_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  Set(CURLOPT_FOLLOWLOCATION, 1L);
  Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for its time-outs, which would affect other threads. It then
  // leaves SIGPIPE alone too, hence the block in the worker.
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_Query.timeout.count()));
  Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_Query.connectTimeout.count()));
  if (streamed()) {
    Set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    // Holding an HTTP/2 stream does not hold its server: libcurl would gather a whole window of it.
    Set(CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
  }
}

void HttpExchange::SetCallbacks() {
  const curl_write_callback onHeader = [](char* data, size_t, size_t size, void* self) {
    static_cast<HttpExchange*>(self)->OnHeaderLine({data, size});
    return size;
  };
  const curl_write_callback onBody = [](char* data, size_t, size_t size, void* self) {
    return static_cast<HttpExchange*>(self)->OnBody({data, size});
  };
  const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
    // Runs once connected, before the request is sent: the stall clock starts here.
    static_cast<HttpExchange*>(self)->m_LastHeard = Clock::now();
    return CURL_PREREQFUNC_OK;
  };
  Set(CURLOPT_HEADERFUNCTION, onHeader);
  Set(CURLOPT_HEADERDATA, this);
  Set(CURLOPT_WRITEFUNCTION, onBody);
  Set(CURLOPT_WRITEDATA, this);
  Set(CURLOPT_PREREQFUNCTION, onConnected);
  Set(CURLOPT_PREREQDATA, this);
  Set(CURLOPT_ERRORBUFFER, m_ErrorText.data());
}

void HttpExchange::Read(HttpResponse& response, int64_t& downloaded, int64_t& downloadLength) {
  const std::lock_guard lock(m_Mutex);
  // Status and headers are published together, so the headers need copying just once.
  if (response.status != m_Response.status) response.headers = m_Response.headers;
  response.status = m_Response.status;
  response.state = m_Response.state;
  response.error = m_Response.error;
  // Moved, not copied: the first `Read` after the end is the one that brings the body.
  if (!streamed() && response.state == HttpState::Finished) response.body = std::move(m_Response.body);
  downloaded = m_Downloaded;
  downloadLength = m_DownloadLength;
}

void HttpExchange::SwapFragments(std::string& emptyBuffer) {
  const std::lock_guard lock(m_Mutex);
  // While the query runs, less than a fragment stays put; after its end the rest goes out whatever
  // its size. A held stream is handed over even below `fragmentSize`, since it cannot grow and
  // would otherwise stay paused.
  if (m_Response.state == HttpState::Processing && !m_Held && m_Response.body.size() < m_Query.fragmentSize) return;
  emptyBuffer.swap(m_Response.body);
  if (m_Held) Wake();
}

void HttpExchange::Abort() {
  m_Aborted = true;
  Wake();
}

void HttpExchange::Wake() const {
  if (const std::shared_ptr<CURLM> multi = m_Multi.lock()) Curl().multiWakeup(multi.get());
}

bool HttpExchange::Tend() {
  if (m_Aborted) {
    End(HttpState::Aborted, "Request aborted");
    return false;
  }
  std::unique_lock lock(m_Mutex);
  if (m_Held) {
    // The silence is of our own making.
    m_LastHeard = Clock::now();
    if (!m_Response.body.empty()) return true;
    m_Held = false;
    // Resuming may call `OnBody` at once, which takes this mutex and may hold the stream again. So
    // the flag is cleared and the lock released first.
    lock.unlock();
    Curl().easyPause(handle(), CURLPAUSE_CONT);
    return true;
  }
  lock.unlock();
  const bool stalled =
      m_Query.stallTimeout.count() > 0 && m_LastHeard && Clock::now() - *m_LastHeard > m_Query.stallTimeout;
  if (stalled) End(HttpState::TimedOut, "Request timeout");
  return !stalled;
}

void HttpExchange::Finish(CURLcode result) {
  if (result == CURLE_OK) return End(HttpState::Finished, {});
  HttpState state = HttpState::Error;
  // libcurl has one code for both time-outs; whether the server was ever reached tells them apart.
  if (result == CURLE_OPERATION_TIMEDOUT) state = m_LastHeard ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
  End(state, m_ErrorText[0] ? m_ErrorText.data() : Curl().easyStrerror(result));
}

void HttpExchange::End(HttpState state, std::string error) {
  const std::lock_guard lock(m_Mutex);
  // An answer without a body has not published its status and headers yet.
  PublishHead();
  m_Response.state = state;
  m_Response.error = error.empty() && m_Response.isHttpError() ? m_StatusLine : std::move(error);
}

void HttpExchange::OnHeaderLine(std::string_view line) {
  m_LastHeard = Clock::now();
  const size_t colon = line.find(':');
  if (line.starts_with("HTTP/")) {
    // Each answer of a chain of redirects starts afresh.
    m_StatusLine = Trim(line);
    m_Headers.clear();
  } else if (colon != line.npos && m_Headers.size() < kMaxHeaders) {
    // Splits at the first colon, so a value such as a URL keeps its own. The blank line that ends
    // the headers has no colon and is passed over.
    m_Headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
  }
}

size_t HttpExchange::OnBody(std::string_view bytes) {
  m_LastHeard = Clock::now();
  const std::lock_guard lock(m_Mutex);
  PublishHead();
  std::string& body = m_Response.body;
  if (body.size() + bytes.size() > (streamed() ? kMaxUntakenBytes : kMaxBodyBytes)) {
    m_Held = streamed();
    // When paused, libcurl keeps these bytes and delivers them again, so they are neither appended
    // nor counted here. An oversized body that is not streamed fails the transfer instead.
    return m_Held ? CURL_WRITEFUNC_PAUSE : CURL_WRITEFUNC_ERROR;
  }
  if (streamed()) body.reserve(kMaxUntakenBytes);
  body += bytes;
  m_Downloaded += static_cast<int64_t>(bytes.size());
  return bytes.size();
}

void HttpExchange::PublishHead() {
  // Callers hold `m_Mutex`. A status other than 0 means the head is already out.
  if (m_Response.status != 0) return;
  long status = 0;
  curl_off_t length = 0;
  Curl().easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
  Curl().easyGetinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  m_Response.status = static_cast<int>(status);
  m_Response.headers = m_Headers;
  // libcurl reports an unknown length as -1, which becomes 0.
  m_DownloadLength = std::max<int64_t>(length, 0);
}

}  // namespace orbis
