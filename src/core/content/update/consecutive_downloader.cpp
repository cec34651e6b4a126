#include "core/content/update/consecutive_downloader.h"

#include <algorithm>
#include <fstream>

#include "core/content/update/check_file.h"
#include "engine/base/console.h"
#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr size_t kFragmentSize = 209715;
constexpr std::chrono::seconds kStallTimeout{1};

}  // namespace

ConsecutiveDownloader::ConsecutiveDownloader(HttpClient& client, std::string url, Path dest, Path checkFile,
                                             int64_t fileSize)
    : Downloader(client, std::move(url), std::move(dest)), m_CheckFile(std::move(checkFile)), m_FileSize(fileSize) {}

void ConsecutiveDownloader::OnStart() {
  if (m_FileSize <= 0) return Fail(HttpState::Error);
  const int64_t verified = GetLastBytes(m_Dest, m_CheckFile);
  // More than the whole can only be of another file that had the same name.
  m_LastWriteBytes = m_WriteBytes = verified <= m_FileSize ? verified : 0;
  m_Accepted = false;
  if (m_WriteBytes == m_FileSize) return Complete();
  Send({.url = m_Url,
        .headers = {{"Range", fmt::format("bytes={}-{}", m_WriteBytes, m_FileSize - 1)}},
        .stallTimeout = kStallTimeout,
        .fragmentSize = kFragmentSize});
}

void ConsecutiveDownloader::OnProgress(const HttpTransfer& request) {
  const int64_t received = m_LastWriteBytes + (m_Accepted ? request.downloaded() : 0);
  m_Progress = std::min(static_cast<double>(received) / static_cast<double>(m_FileSize), 1.0);
}

void ConsecutiveDownloader::OnFinished(HttpTransfer& request) {
  const HttpResponse& response = request.response();
  if (response.status != 0 && !m_Accepted && !Accept(request)) return Fail(HttpState::Error);

  // What came before a failure is kept too, or a line that always breaks early would never get anywhere.
  const std::string_view fragments = request.TakeFragments();
  if (std::ssize(fragments) > m_FileSize - m_WriteBytes) {
    KeepOnly(0);
    return Fail(HttpState::Error);
  }
  if (!fragments.empty()) Append(fragments);

  if (!request.done()) return;
  if (response.isNetworkError()) return Fail(response.state);
  if (m_WriteBytes != m_FileSize) return Fail(HttpState::Error);
  Complete();
}

bool ConsecutiveDownloader::Accept(const HttpTransfer& request) {
  const HttpResponse& response = request.response();
  const std::string asked = fmt::format("bytes {}-{}/", m_WriteBytes, m_FileSize - 1);
  const std::optional<std::string> range = FindHeader(response.headers, "Content-Range");
  const bool isRest = response.status == 206 && (range == asked + std::to_string(m_FileSize) || range == asked + "*");
  const bool isWhole =
      response.status == 200 && (request.downloadLength() == m_FileSize || request.downloadLength() == 0);
  m_Accepted = isRest || isWhole;
  if (m_Accepted) KeepOnly(isRest ? m_WriteBytes : 0);
  return m_Accepted;
}

void ConsecutiveDownloader::KeepOnly(int64_t count) {
  if (count == 0 || !std::filesystem::exists(m_CheckFile)) SafeWrite(m_CheckFile, "");
  std::ofstream(m_Dest, std::ios::app).close();
  std::filesystem::resize_file(m_Dest, count);
  m_LastWriteBytes = m_WriteBytes = count;
}

void ConsecutiveDownloader::Append(std::string_view bytes) {
  std::ofstream file(m_Dest, std::ios::binary | std::ios::in);
  file.seekp(m_WriteBytes).write(bytes.data(), std::ssize(bytes));
  file.close();
  if (!file) throw orbis::Error("cannot write {}", m_Dest.string());
  m_WriteBytes += std::ssize(bytes);
  AppendCheckPoint(m_CheckFile, {.Advanced = m_WriteBytes, .Value = static_cast<uint8_t>(bytes.back())});
}

void ConsecutiveDownloader::Complete() {
  Console::Info("ConsecutiveDownloader ({Url}) Finished!");
  ClearCheckFile(m_CheckFile);
  m_Progress = 1;
  End(false);
}

void ConsecutiveDownloader::Fail(HttpState state) {
  Console::Info(fmt::format("ConsecutiveDownloader ({}) {}", m_Url, NameOf(state)));
  End(true);
}

}  // namespace orbis
