#include "core/content/update/installation.h"

#include "core/content/update/staged_files.h"
#include "core/content/version.h"
#include "engine/assets/text_asset.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

/// Throws for whatever goes wrong.
Routine CoInstall(Installation installation, Path userBundlesDir, RequestTable table) {
  const auto total = static_cast<int>(installation.bundles.size());
  table.Set("total", total);
  const int64_t parallel = std::max<int64_t>(table.Integer("Parallel"), 1);
  StagedFiles staged(userBundlesDir);
  for (const std::string& name : installation.bundles) staged.Place(name);

  std::vector<std::shared_ptr<ContentRequest>> running;
  int started = 0;
  int count = 0;
  bool failed = false;
  // After a failure the running rewrites are still waited for, since they write into the staging folder.
  while (!running.empty() || (started < total && !failed)) {
    if (std::ssize(running) < parallel && started < total && !failed) {
      const std::string& name = installation.bundles[started++];
      running.push_back(installation.rewrite(installation.source / name, staged.Place(name)));
    }
    count += static_cast<int>(std::erase_if(running, [&](const std::shared_ptr<ContentRequest>& rewrite) {
      failed = failed || !rewrite->error().empty();
      return rewrite->IsDone();
    }));
    table.Set("count", count);
    table.Set("progress", static_cast<double>(count) / total);
    co_await NextFrame();
  }
  if (failed) throw Error("nothing was installed, since a bundle could not be rewritten");

  for (const std::string& name : installation.texts)
    SafeWrite(staged.Place(name), ReadFile(installation.source / name));
  staged.Commit();
  // The content is installed, however the tidying goes.
  if (installation.callBack) Guarded(installation.callBack);
}

}  // namespace

Installation Installation::OfExtracted(const Path& folder, const Path& marker) {
  std::filesystem::create_directories(folder);
  Installation installation = {.source = folder};
  for (const std::string& name : ListFilesBelow(folder)) {
    (name.ends_with(".txt") ? installation.texts : installation.bundles).push_back(name);
  }
  // A version that cannot be read would leave the content ever out of date, and the game updating it for ever.
  if (const Path version = folder / "version.txt"; std::filesystem::exists(version)) {
    try {
      Version(TextAsset::WithoutByteOrderMark(ReadFile(version))).RequireWellFormed();
    } catch (const Error& error) {
      throw Error("nothing was installed: version.txt of the update: {}", error.what());
    }
  }
  installation.callBack = [folder, marker] {
    std::filesystem::remove_all(folder);
    std::filesystem::remove(marker);
  };
  return installation;
}

Installation Installation::OfShipped(const Path& folder, std::string_view filelist) {
  Installation installation = {.source = folder};
  for (const std::string_view line : Split(filelist, '\n')) {
    if (Trim(line).empty()) continue;
    const std::vector<std::string_view> fields = Split(Trim(line), '|');
    if (fields.size() < 3) throw Error("the line \"{}\" of filelist has fewer than three fields", line);
    // Two rewrites of one bundle would write the same file at once.
    const bool isNew = std::count(installation.bundles.begin(), installation.bundles.end(), fields[2]) == 0;
    if (fields[1] == "1" && isNew) installation.bundles.emplace_back(fields[2]);
  }
  return installation;
}

Routine OnRecompressAssetBundleToUserFolder(Installation installation, Path userBundlesDir, RequestTable table) {
  const Routine work = CoInstall(std::move(installation), std::move(userBundlesDir), table);
  try {
    co_await work;
    table.Finish(true);
  } catch (const std::exception& error) {
    Report(error);
    table.Finish(false);
  }
}

}  // namespace orbis
