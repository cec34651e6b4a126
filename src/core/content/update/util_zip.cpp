#include "core/content/update/util_zip.h"

#include <sstream>

#include "core/content/update/staged_files.h"
#include "core/content/update/zip_extraction.h"
#include "engine/assets/build_settings.h"
#include "engine/assets/zip.h"
#include "engine/http/http_service.h"

namespace orbis {

std::string Util_Zip::Pd() { return BuildSettings::Text("ZipPassword"); }

Path Util_Zip::CreateZip(const Path& zipPath, const Path& dirPath) {
  ZipContents contents;
  for (const std::string& name : ListFilesBelow(dirPath)) {
    if (name.ends_with(".bytes")) contents[name] = ReadFile(dirPath / name);
  }
  SafeWrite(zipPath, WriteZip(contents, Compression::Deflated, Pd()));
  return zipPath;
}

Path Util_Zip::ExtractZip(const Path& zipPath, const Path& dirPath) {
  ExtractAll(ZipReader(zipPath), dirPath, Pd());
  return dirPath;
}

Path Util_Zip::ExtractZip(std::unique_ptr<std::istream> zipStream, const Path& dirPath) {
  std::ostringstream bytes;
  bytes << zipStream->rdbuf();
  ExtractAll(ZipReader("the zip stream", std::move(bytes).str()), dirPath, Pd());
  return dirPath;
}

void Util_DownloadZip::DownloadTo(std::string url, Path targetDirectory, Failed failedDel, Completed completeDel) {
  StartCoroutine(
      CoDownloadTo(std::move(url), std::move(targetDirectory), std::move(failedDel), std::move(completeDel)));
}

Routine Util_DownloadZip::CoDownloadTo(std::string url, Path targetDirectory, Failed failedDel, Completed completeDel) {
  const std::unique_ptr<HttpTransfer> transfer = Http().Send({.url = url});
  while (!transfer->Poll()) co_await NextFrame();

  HttpResponse response = transfer->TakeResponse();
  if (!response.succeeded()) {
    if (failedDel) failedDel(response.error + "\r\n" + url);
    co_return;
  }
  try {
    Util_Zip::ExtractZip(std::make_unique<std::istringstream>(std::move(response.body)), targetDirectory);
  } catch (const std::exception& error) {
    if (failedDel) failedDel(std::string("Util_Zip.ExtractZip error:") + error.what());
    co_return;
  }
  if (completeDel) completeDel();
}

}  // namespace orbis
