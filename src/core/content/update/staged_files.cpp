#include "core/content/update/staged_files.h"

#include <algorithm>

#include "engine/base/error.h"

namespace orbis {
namespace {

namespace fs = std::filesystem;

Path StagingRoot(const Path& target) { return Path(target).concat(".staging"); }
/// A staging folder is committed by being renamed to this, which is one indivisible step.
Path CommittedFolder(const Path& target) { return Path(target).concat(".committed"); }

void MoveCommitted(const Path& target) {
  const Path committed = CommittedFolder(target);
  if (!fs::exists(committed)) return;
  std::vector<std::string> names = ListFilesBelow(committed);
  std::stable_partition(names.begin(), names.end(), [](const std::string& name) { return name != "version.txt"; });
  for (const std::string& name : names) {
    fs::create_directories((target / name).parent_path());
    fs::rename(committed / name, target / name);
  }
  fs::remove_all(committed);
}

}  // namespace

std::vector<std::string> ListFilesBelow(const Path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_symlink() || !entry.is_regular_file() || IsUnfinishedWrite(entry.path())) continue;
    names.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void StagedFiles::Recover(const Path& target) {
  MoveCommitted(target);
  fs::remove_all(StagingRoot(target));
}

StagedFiles::StagedFiles(Path target) : m_Target(std::move(target)) {
  fs::create_directories(StagingRoot(m_Target));
  // Several installations may run at once.
  for (int number = 0; m_Folder.empty() || !fs::create_directory(m_Folder); ++number) {
    m_Folder = StagingRoot(m_Target) / std::to_string(number);
  }
}

StagedFiles::~StagedFiles() {
  std::error_code ignored;
  if (!m_Folder.empty()) fs::remove_all(m_Folder, ignored);
  fs::remove(StagingRoot(m_Target), ignored);
}

Path StagedFiles::Place(std::string_view name) const { return PathInside(m_Folder, name); }

void StagedFiles::Commit() {
  MoveCommitted(m_Target);
  for (const std::string& name : ListFilesBelow(m_Folder)) {
    const Path place = m_Target / name;
    fs::create_directories(place.parent_path());
    if (fs::is_directory(place)) throw Error("cannot install {}: a folder is in the way", place.string());
  }
  fs::rename(m_Folder, CommittedFolder(m_Target));
  m_Folder.clear();
  MoveCommitted(m_Target);
}

}  // namespace orbis
