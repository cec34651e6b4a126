#pragma once

#include <memory>

#include "core/content/update/request_table.h"
#include "engine/scene/component.h"

namespace orbis {

class Downloader;

/// The folder of update zips and the one download that may be filling it. A name that would leave the folder is
/// reported, and counts as a zip that cannot be had.
class ZipDownloads {
 public:
  /// Whether the zip is there and complete.
  static bool HasZip(std::string_view zipFile);
  /// How many bytes of a partial zip the next download keeps; cuts off the rest.
  static int64_t GetConsecutiveZipSize(std::string_view zipFile);
  /// Takes the place of a running download, whose table hears nothing more.
  void Start(Component& host, const RequestTable& table);

 private:
  void Stop();

  std::shared_ptr<Downloader> m_Downloader;
  RoutineHandle m_Routine;
};

}  // namespace orbis
