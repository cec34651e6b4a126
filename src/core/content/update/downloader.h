#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/http/http_transfer.h"

namespace orbis {

class HttpClient;

/// Fetches a file whole and writes it once it has come. Its owner calls `MoveNext` every frame.
class Downloader {
 public:
  /// The download fails as soon as `isReachable`, if given, says that the device has no network.
  Downloader(HttpClient& client, std::string url, Path dest, std::function<bool()> isReachable = {});
  virtual ~Downloader() = default;

  /// From 0 to 1.
  double Progress() const { return m_Progress; }
  bool Error() const { return m_Error; }
  /// It has ended, with or without an error.
  bool IsDone() const { return m_IsDone; }

  Downloader& Start();
  /// Handles what has arrived, and answers whether there is more to wait for. A file that cannot be written is
  /// reported and ends the download with an error.
  bool MoveNext();
  void Abort();
  void Reset();

 protected:
  /// Readies the destination and sends the request.
  virtual void OnStart();
  virtual void OnProgress(const HttpTransfer& request);
  /// Called every frame; whether the request has ended is in its state.
  virtual void OnFinished(HttpTransfer& request);

  void Send(HttpQuery query);
  void MakeSureDestDirectoryExist() const;
  void End(bool error);

  const std::string m_Url;
  const Path m_Dest;
  double m_Progress = 0;

 private:
  template <class Step>
  void Attempt(Step step);

  HttpClient& m_Client;
  std::function<bool()> m_IsReachable;
  std::unique_ptr<HttpTransfer> m_HttpRequest;
  bool m_Error = false;
  bool m_IsDone = false;
};

}  // namespace orbis
