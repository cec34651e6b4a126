#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/content/update/request_table.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/files.h"
#include "engine/scene/routine.h"

namespace orbis {

/// What to install, by paths that are the same below `source` and below the folder of installed bundles.
struct Installation {
  /// What an extraction has left in `folder`. Afterwards that is deleted, and so is `marker`.
  static Installation OfExtracted(const Path& folder, const Path& marker);
  /// The bundles in `folder` that the lines "anything|1|bundle" name. Throws for a line with fewer fields.
  static Installation OfShipped(const Path& folder, std::string_view filelist);

  Path source;
  /// Rewritten uncompressed.
  std::vector<std::string> bundles;
  /// Copied as they are.
  std::vector<std::string> texts;
  /// Runs once everything is in place.
  std::function<void()> callBack;
  /// Starts the rewrite of one bundle file into another.
  std::function<std::shared_ptr<ContentRequest>(const Path& input, const Path& output)> rewrite =
      AssetBundle::RecompressAssetBundleAsync;
};

/// Starts one rewrite a frame, with at most the table's "Parallel" running. If anything fails, `userBundlesDir` stays
/// as it was.
Routine OnRecompressAssetBundleToUserFolder(Installation installation, Path userBundlesDir, RequestTable table);

}  // namespace orbis
