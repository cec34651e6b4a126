#include "core/content/update/zip_downloads.h"

#include "core/content/resource_manager.h"
#include "core/content/update/check_file.h"
#include "core/content/update/consecutive_downloader.h"
#include "core/log/gated_console.h"
#include "engine/base/error.h"
#include "engine/http/http_service.h"

namespace orbis {
namespace {

Routine CoDownload(std::shared_ptr<Downloader> downloader, RequestTable table) {
  downloader->Start();
  while (downloader->MoveNext()) {
    table.Set("progress", downloader->Progress());
    co_await NextFrame();
  }
  GatedConsole::Info("finish download zip");
  table.Finish(!downloader->Error());
}

}  // namespace

bool ZipDownloads::HasZip(std::string_view zipFile) {
  bool complete = false;
  Guarded([&] {
    const Path zip = PathInside(ResourceManager::ZipDir(), zipFile);
    complete = std::filesystem::is_regular_file(zip) && !std::filesystem::exists(CheckFileOf(zip));
  });
  return complete;
}

int64_t ZipDownloads::GetConsecutiveZipSize(std::string_view zipFile) {
  int64_t size = 0;
  Guarded([&] {
    const Path zip = PathInside(ResourceManager::ZipDir(), zipFile);
    size = GetLastBytes(zip, CheckFileOf(zip));
  });
  return size;
}

void ZipDownloads::Start(Component& host, const RequestTable& table) {
  table.Set("progress", 0);
  table.Set("count", 1);
  const std::string zipFile = table.Text("zipfile");
  const std::string url = table.Text("url") + "/" + zipFile;
  const int64_t size = table.Integer("size");

  const bool started = Guarded([&] {
    const Path zip = PathInside(ResourceManager::ZipDir(), zipFile);
    const bool complete = HasZip(zipFile);
    if (complete && static_cast<int64_t>(std::filesystem::file_size(zip)) == size) return table.Finish(true);
    Stop();
    if (complete) std::filesystem::remove_all(ResourceManager::ZipDir());
    m_Downloader = std::make_shared<ConsecutiveDownloader>(Http(), url, zip, CheckFileOf(zip), size);
    m_Routine = host.StartCoroutine(CoDownload(m_Downloader, table));
  });
  if (!started) table.Finish(false);
}

void ZipDownloads::Stop() {
  if (m_Downloader) m_Downloader->Abort();
  if (m_Routine) m_Routine->Stop();
}

}  // namespace orbis
