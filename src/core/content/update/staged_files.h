#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace orbis {

/// The paths, relative to `folder` and sorted, of the plain files below it. Links are left out.
std::vector<std::string> ListFilesBelow(const Path& folder);

/// Files that are written aside and then installed all or none, however the process ends.
class StagedFiles {
 public:
  /// Finishes an installation into `target` that was cut short after its commit, and clears what any other left.
  /// Call it at start-up, before anything is read from there.
  static void Recover(const Path& target);

  explicit StagedFiles(Path target);
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  /// Discards what has not been committed.
  ~StagedFiles();

  /// Where to write the file that is to become `target / name`. Throws for a name that leaves its folder.
  Path Place(std::string_view name) const;
  /// Moves every file into the target, "version.txt" last. Throws before the first move if one has no room there.
  void Commit();

 private:
  Path m_Target;
  Path m_Folder;
};

}  // namespace orbis
