/*
 * Packs a content folder into one zip and serves it beside a JSON description of it. The packing
 * happens once, when the routes are added, so the size and digest describe exactly the bytes
 * served, and later changes to the folder do not show.
 */
#include <nlohmann/json.hpp>

#include "core/content/update/staged_files.h"
#include "core/crypto/digest.h"
#include "engine/assets/zip.h"
#include "engine/base/text.h"
#include "server/features/features.h"

namespace orbis {
namespace {

std::string PackUpdate(const Path& folder, const std::string& version) {
  std::map<std::string, ZipContents> bundles;
  // Files are grouped by their folder: "ui/a.lua" becomes the entry "a.lua" of the bundle "ui".
  for (const Path file : ListFilesBelow(folder / "Bundles")) {
    bundles[file.parent_path().string()][file.filename().string()] = ReadFile(folder / "Bundles" / file);
  }
  ZipContents update = {{"version.txt", version}};
  for (const auto& [name, files] : bundles) update[name] = WriteZip(files, Compression::Deflated);
  // The bundles are already compressed, so deflating them again would gain next to nothing.
  return WriteZip(update, Compression::Stored);
}

}  // namespace

void ServeUpdate(SampleServer& server, const Path& folder) {
  // A line feed at the end of the file would otherwise get into the zip's name and its route.
  const std::string version(Trim(ReadFile(folder / "version.txt")));
  const std::string zipfile = version + ".zip";
  const std::string zip = PackUpdate(folder, version);
  const nlohmann::json description = {{"version", version},
                                      {"url", server.http.Url("/update")},
                                      {"zipfile", zipfile},
                                      {"size", zip.size()},
                                      {"sha256", ToHex(Sha256(zip))}};

  server.http.Route("/update/latest", [text = description.dump()](const ServedRequest&) {
    return ServedAnswer{.body = text, .contentType = "application/json"};
  });
  server.http.Route("/update/" + zipfile, [zip](const ServedRequest&) {
    return ServedAnswer{.body = zip, .contentType = "application/zip"};
  });
}

}  // namespace orbis
