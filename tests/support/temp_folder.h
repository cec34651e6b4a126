#pragma once

#include "engine/base/files.h"

namespace orbis {

/// A new, empty folder that goes with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const Path& path() const { return m_Path; }
  Path operator/(const Path& relative) const { return m_Path / relative; }
  /// Creates the folders on the way, and answers the full path.
  Path Write(const Path& relative, std::string_view bytes) const;

 private:
  Path m_Path;
};

}  // namespace orbis
