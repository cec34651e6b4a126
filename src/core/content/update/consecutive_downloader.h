#pragma once

#include <cstdint>

#include "core/content/update/downloader.h"

namespace orbis {

/// Streams a file to disk and takes up where an earlier attempt stopped. The check file is there before the first
/// byte and goes only when the file has exactly its size, so a file without one is complete.
class ConsecutiveDownloader : public Downloader {
 public:
  ConsecutiveDownloader(HttpClient& client, std::string url, Path dest, Path checkFile, int64_t fileSize);

 private:
  void OnStart() override;
  void OnProgress(const HttpTransfer& request) override;
  void OnFinished(HttpTransfer& request) override;

  /// Readies the files for the body of this answer, or answers false when that body is not what was asked for.
  bool Accept(const HttpTransfer& request);
  void KeepOnly(int64_t count);
  void Append(std::string_view bytes);
  void Complete();
  void Fail(HttpState state);

  const Path m_CheckFile;
  const int64_t m_FileSize;
  int64_t m_WriteBytes = 0;
  /// What the file held before this attempt's first byte.
  int64_t m_LastWriteBytes = 0;
  bool m_Accepted = false;
};

}  // namespace orbis
