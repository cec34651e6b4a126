/*
 * Maps names to the files of a folder or zip and reads them through a `Reader`. The constructor
 * fills two maps with lower-case keys, one by asset name without extension and one by full path,
 * and nothing changes them afterwards. Lookups return pointers into these maps, which stay valid
 * as long as the source lives.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>

#include "engine/assets/importer.h"
#include "engine/assets/zip.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {

AssetSource::AssetSource(std::string label, const std::vector<std::string>& files, Reader reader)
    : m_Label(std::move(label)), m_Reader(std::move(reader)) {
  for (const std::string& file : files) {
    m_FileByLowerCase.emplace(ToLower(file), file);
    const auto [entry, added] = m_FileByAsset.emplace(ToLower(AssetNameOf(file)), file);
    if (added) continue;
    // The packer has made sure that the other file is one that the first is made of.
    const bool firstIsWhole = Importers::HasParts(entry->second);
    // Of two files with one name, exactly one must be of a kind with parts, and that one names the
    // asset. With model.bin listed before model.gltf, the .gltf replaces the .bin; in the other
    // order the .bin is passed over. Two files of the same standing throw.
    if (firstIsWhole == Importers::HasParts(file)) {
      throw Error("{} has two assets of one name: {} and {}", m_Label, entry->second, file);
    }
    if (!firstIsWhole) entry->second = file;
  }
}

std::shared_ptr<const AssetSource> AssetSource::FromFolder(std::string label, const Path& folder) {
  // The folder is listed once, here, while the bytes are read anew at each call: a file added
  // later is not found, but a changed one is read as it now is.
  return std::make_shared<AssetSource>(std::move(label), ListContentFiles(folder),
                                       [folder](const std::string& file) { return ReadFile(folder / file); });
}

std::shared_ptr<const AssetSource> AssetSource::FromZip(std::string label, std::shared_ptr<const ZipReader> zip) {
  // The reader shares ownership of the zip, which therefore stays open as long as the source.
  return std::make_shared<AssetSource>(std::move(label), zip->files(),
                                       [zip](const std::string& file) { return zip->Read(file); });
}

std::vector<std::string> AssetSource::assetFiles() const {
  std::vector<std::string> files;
  for (const auto& [asset, file] : m_FileByAsset) files.push_back(file);
  return files;
}

std::vector<std::string> AssetSource::files() const {
  std::vector<std::string> files;
  for (const auto& [lower, file] : m_FileByLowerCase) files.push_back(file);
  // The map's order is that of the lower-case keys, which differs from that of the real paths: "B"
  // sorts before "a", but "b" after it.
  std::sort(files.begin(), files.end());
  return files;
}

const std::string* AssetSource::FindFile(std::string_view asset) const {
  const std::string key = ToLower(asset);
  // Asset names win over paths. With a.b.json and a file a.b, "a.b" finds a.b.json, whose asset
  // has that name.
  if (const auto found = m_FileByAsset.find(key); found != m_FileByAsset.end()) return &found->second;
  const auto found = m_FileByLowerCase.find(key);
  return found == m_FileByLowerCase.end() ? nullptr : &found->second;
}

const std::string* AssetSource::FindFileNamed(std::string_view file) const {
  const auto found = m_FileByLowerCase.find(ToLower(file));
  return found == m_FileByLowerCase.end() ? nullptr : &found->second;
}

// Only the last extension goes: "ui/icon.small.png" becomes "ui/icon.small".
std::string AssetNameOf(std::string_view file) { return Path(file).replace_extension().string(); }

std::string ExtensionOf(std::string_view file) { return ToLower(Path(file).extension().string()); }

std::vector<std::string> ListContentFiles(const Path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    if (entry->path().filename().string().starts_with('.')) {
      // Keeps the walk out of a hidden folder, whose files may themselves have ordinary names.
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() && !IsUnfinishedWrite(entry->path())) {
      // Forward slashes on every platform, so that the names do not depend on where the folder was
      // listed.
      files.push_back(entry->path().lexically_relative(folder).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace orbis
