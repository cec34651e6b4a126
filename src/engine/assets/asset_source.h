#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace orbis {

class ZipReader;

/// The files of a bundle or of a folder, and the asset that each one holds. Usable from any thread.
class AssetSource {
 public:
  using Reader = std::function<std::string(const std::string& file)>;

  /// `label` names it in errors. Throws if two files hold assets of one name.
  AssetSource(std::string label, const std::vector<std::string>& files, Reader reader);

  /// Everything below the folder, which may be missing; an asset's name begins with its subfolders.
  static std::shared_ptr<const AssetSource> FromFolder(std::string label, const Path& folder);
  static std::shared_ptr<const AssetSource> FromZip(std::string label, std::shared_ptr<const ZipReader> zip);

  const std::string& label() const { return m_Label; }
  /// In the order of the assets' names.
  std::vector<std::string> assetFiles() const;
  /// Those and the files that only make up another's asset, sorted.
  std::vector<std::string> files() const;

  /// The file of an asset that is named with or without its extension, in any case; null if there is none.
  const std::string* FindFile(std::string_view asset) const;
  /// The file of that path, in any case; null if there is none.
  const std::string* FindFileNamed(std::string_view file) const;
  std::string Read(const std::string& file) const { return m_Reader(file); }

 private:
  std::string m_Label;
  std::map<std::string, std::string> m_FileByAsset;
  std::map<std::string, std::string> m_FileByLowerCase;
  Reader m_Reader;
};

/// A file's path without its last extension.
std::string AssetNameOf(std::string_view file);
/// In lower case, with the dot.
std::string ExtensionOf(std::string_view file);

/// The files below a folder, relative to it and sorted, without hidden ones. A missing folder has none.
std::vector<std::string> ListContentFiles(const Path& folder);

}  // namespace orbis
