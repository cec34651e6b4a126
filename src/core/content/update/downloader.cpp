#include "core/content/update/downloader.h"

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/http/http_client.h"

namespace orbis {

Downloader::Downloader(HttpClient& client, std::string url, Path dest, std::function<bool()> isReachable)
    : m_Url(std::move(url)), m_Dest(std::move(dest)), m_Client(client), m_IsReachable(std::move(isReachable)) {}

template <class Step>
void Downloader::Attempt(Step step) {
  if (!Guarded(step)) End(true);
  if (m_IsDone) m_HttpRequest.reset();
}

Downloader& Downloader::Start() {
  Reset();
  Attempt([this] {
    MakeSureDestDirectoryExist();
    OnStart();
  });
  return *this;
}

bool Downloader::MoveNext() {
  if (m_HttpRequest) {
    Attempt([this] {
      m_HttpRequest->Poll();
      OnProgress(*m_HttpRequest);
      OnFinished(*m_HttpRequest);
    });
  }
  return !m_IsDone;
}

void Downloader::Abort() {
  if (!m_HttpRequest) return;
  m_HttpRequest->Abort();
  MoveNext();
}

void Downloader::Reset() {
  m_Progress = 0;
  m_Error = false;
  m_IsDone = false;
}

void Downloader::OnStart() { Send({.url = m_Url}); }

void Downloader::OnProgress(const HttpTransfer& request) {
  if (m_IsReachable && !m_IsReachable()) {
    m_HttpRequest->Abort();
  } else if (request.downloadLength() > 0) {
    m_Progress = static_cast<double>(request.downloaded()) / static_cast<double>(request.downloadLength());
  }
}

void Downloader::OnFinished(HttpTransfer& request) {
  if (!request.done()) return;
  const HttpResponse& response = request.response();
  if (response.succeeded()) SafeWrite(m_Dest, response.body);
  const HttpState state = response.isHttpError() ? HttpState::Error : response.state;
  Console::Info(fmt::format("Downloader ({}) {}!", m_Url, NameOf(state)));
  End(!response.succeeded());
}

void Downloader::Send(HttpQuery query) { m_HttpRequest = m_Client.Send(std::move(query)); }

void Downloader::MakeSureDestDirectoryExist() const {
  if (m_Dest.has_parent_path()) std::filesystem::create_directories(m_Dest.parent_path());
}

void Downloader::End(bool error) {
  m_Error = error;
  m_IsDone = true;
}

}  // namespace orbis
