/*
 * Packs a game's asset folders into one zip archive per bundle, plus one that holds the catalog. A
 * single `Packer` gathers where each file comes from, checks names, parts, references and circles,
 * and only then changes the output folder. Each step reads maps that an earlier one has filled, so
 * the order of the calls in `Pack` matters. The gathered maps hold paths and not contents, so a
 * file is read when a check or the writing needs it.
 */
#include "engine/assets/packer.h"

#include <zlib.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/bundle_catalog.h"
#include "engine/assets/importer.h"
#include "engine/assets/zip.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"

namespace orbis {
namespace {

namespace fs = std::filesystem;

using Names = std::set<std::string>;
/// For each file of a bundle, where its bytes come from.
using Origins = std::map<std::string, Path>;

// The reading function holds its own copy of the origins, so the source does not depend on how
// long the caller's map lives.
AssetSource MakeSource(const std::string& bundle, const Origins& origins) {
  std::vector<std::string> files;
  for (const auto& [file, path] : origins) files.push_back(file);
  return {bundle, files, [origins](const std::string& file) { return ReadFile(origins.at(file)); }};
}

// One CRC-32 runs on through the name and the bytes of each file, so renaming a file changes the
// hash as well as editing it.
std::string HashOf(const ZipContents& contents) {
  uLong hash = 0;
  for (const auto& [file, bytes] : contents) {
    for (const std::string* text : {&file, &bytes}) {
      // The extra byte is the terminating zero, which marks where each text ends. A file "a" with
      // "bc" and a file "ab" with "c" would otherwise both feed in "abc".
      hash = crc32_z(hash, reinterpret_cast<const Bytef*>(text->c_str()), text->size() + 1);
    }
  }
  // Leading zeros are kept, so that 0x1a2b is written as "00001a2b".
  return fmt::format("{:08x}", hash);
}

/// Comparing the contents themselves needs no record of the last run, and also notices a damaged bundle.
bool Holds(const Path& archive, const ZipContents& contents) {
  try {
    const ZipReader zip(archive);
    // With equal counts and each wanted file found with equal bytes, the archive can have no file
    // left over. Dates and compression are not compared.
    return zip.files().size() == contents.size() && std::all_of(contents.begin(), contents.end(), [&](auto& file) {
             return zip.Read(file.first) == file.second;
           });
  } catch (const Error&) {
    // An archive that is missing or cannot be read, or that lacks one of the files, ends up here
    // and so gets written anew.
    return false;
  }
}

// The state of one run. Nothing clears the maps, so a second `Pack` on the same object would meet
// its own earlier entries and throw.
class Packer {
 public:
  explicit Packer(const Path& game) : m_Assets(game / "Assets"), m_Output(game / "Streaming" / "Bundles") {}

  PackSummary Pack() {
    if (!fs::is_directory(m_Assets)) throw Error("{} is not a folder", m_Assets.string());
    GatherBundles();
    GatherScripts();
    for (const auto& [bundle, origins] : m_Bundles) {
      // This looks for other bundles below the name, so it needs all of them to be gathered
      // already.
      CheckName(bundle);
      CheckParts(m_Sources.emplace(bundle, MakeSource(bundle, origins)).first->second);
    }
    m_Resources = AssetSource::FromFolder("Resources", m_Assets / "Resources");
    CheckParts(*m_Resources);
    // A reference may lead to any bundle or to Resources, so this loop waits until the sources of
    // all of them are there.
    for (const auto& [bundle, source] : m_Sources) m_DirectDependencies[bundle] = CheckReferences(source, bundle);
    CheckBuiltIn(*m_Resources, std::string(AssetAddress::kResources));
    // Scenes are given no owner: their references must exist, but they are not recorded for the
    // search for circles.
    CheckBuiltIn(*AssetSource::FromFolder("Scenes", m_Assets / "Scenes"));
    CheckCircles();

    // The first change to the output folder. Every check above throws before it, which leaves the
    // last output as it was.
    RemoveStaleOutput();
    WriteBundles();
    return m_Summary;
  }

 private:
  // The first origin stays in the map when a second one comes, so the error can name both. Folders
  // "Maps" and "maps" become one bundle, for instance, and clash if each has a file "a.json".
  void Add(const std::string& bundle, const std::string& file, const Path& origin) {
    const auto [entry, added] = m_Bundles[bundle].emplace(file, origin);
    if (!added) throw Error("{} and {} are two assets of one name", entry->second.string(), origin.string());
  }

  void GatherBundles() {
    const Path root = m_Assets / "Bundles";
    for (const Path file : ListContentFiles(root)) {
      if (!file.has_parent_path()) throw Error("{} is in no bundle's folder", (root / file).string());
      // The folder names the bundle, in lower case, and the file keeps its case:
      // "Levels/World/Town.json" becomes "Town.json" in the bundle "levels/world".
      Add(ToLower(file.parent_path().generic_string()), file.filename().string(), root / file);
    }
  }

  /// Source text suits processors of either width, so both script bundles hold the same.
  void GatherScripts() {
    const Path root = m_Assets / "LuaScripts";
    for (const std::string& file : ListContentFiles(root)) {
      if (ExtensionOf(file) != ".lua") continue;
      // A module's folders are folded into its name: "ui/shop.lua" becomes "ui_shop.lua.bytes". A
      // file "ui_shop.lua" would get the same name, which `Add` refuses.
      const std::string module = ReplaceAll(ReplaceAll(AssetNameOf(file), "/", "_"), ".", "_");
      for (const char* bundle : {"luascripts", "luascripts64"}) Add(bundle, module + ".lua.bytes", root / file);
    }
  }

  /// A file that has no asset of its own, since another of its name holds it, must be one that the other is made of,
  /// as a model's buffer is. Each file that a model is made of must be there.
  static void CheckParts(const AssetSource& source) {
    Names parts;
    const std::vector<std::string> list = source.assetFiles();
    const Names assets(list.begin(), list.end());
    for (const std::string& file : assets) {
      for (std::string& part : Importers::PartsOf(source, file)) parts.insert(std::move(part));
    }
    // The parts of all assets must be known before this loop, since a part may be listed ahead of
    // the asset that is made of it.
    for (const std::string& file : source.files()) {
      if (parts.contains(file) || assets.contains(file)) continue;
      throw Error("{}/{} and {} are two assets of one name", source.label(), *source.FindFile(AssetNameOf(file)), file);
    }
  }

  void CheckName(const std::string& bundle) const {
    // For "levels/world" this is "levels". Without a slash, `find` gives `npos` and the whole name
    // is taken.
    const std::string first = bundle.substr(0, bundle.find('/'));
    if (!AssetAddress{.owner = first}.inBundle() || first == ToLower(BundleCatalog::kBundle)) {
      throw Error("a bundle cannot be named {}: the name {} is reserved", bundle, first);
    }
    // Its file would have to be a folder as well.
    const auto inner = m_Bundles.lower_bound(bundle + "/");
    // Names are sorted, so if any bundle lies below "levels/", the first name not less than that
    // text is one. A bundle "levels-old" sorts before it and cannot hide it.
    if (inner != m_Bundles.end() && inner->first.starts_with(bundle + "/")) {
      throw Error("the folder of the bundle {} holds another bundle, {}", bundle, inner->first);
    }
  }

  // Null for an owner that is neither Resources nor a gathered bundle. The pointers stay good as
  // `m_Sources` grows, since a map does not move its elements.
  const AssetSource* SourceOf(const std::string& owner) const {
    if (owner == AssetAddress::kResources) return m_Resources.get();
    const auto source = m_Sources.find(owner);
    return source == m_Sources.end() ? nullptr : &source->second;
  }

  // The engine's own assets have no source to look in, so the importers are asked for them.
  bool Exists(const AssetAddress& address) const {
    if (address.owner == AssetAddress::kEngine) return Importers::FindEngineAsset(address.asset);
    const AssetSource* source = SourceOf(address.owner);
    return source && source->FindFile(address.asset);
  }

  /// How the asset of a file is written in content, so that references to it match in any case and form.
  static std::string AddressOf(const std::string& owner, const std::string& file) {
    // "Town.json" in "levels/world" becomes "@levels/world/town".
    return "@" + ToLower(owner + "/" + AssetNameOf(file));
  }

  /// Answers the bundles that the source's files refer to.
  Names CheckReferences(const AssetSource& source, const std::string& owner = "") {
    Names bundles;
    for (const std::string& file : source.assetFiles()) {
      if (ExtensionOf(file) != ".json") continue;
      try {
        for (const std::string& reference : AssetReferencesIn(ParseJson(source.Read(file)))) {
          const AssetAddress address = AssetAddress::Parse(reference);
          if (!Exists(address)) throw Error("there is no asset {}", reference);
          if (address.inBundle()) bundles.insert(address.owner);
          // `Exists` has already found the asset through this same source, so the result of
          // `FindFile` can be dereferenced. The engine's assets have no target and are not
          // recorded.
          if (const AssetSource* target = SourceOf(address.owner); target && !owner.empty()) {
            m_References[AddressOf(owner, file)].insert(AddressOf(address.owner, *target->FindFile(address.asset)));
          }
        }
      } catch (const std::exception& error) {
        // Malformed JSON lands here too, so that each message tells which file it is about.
        throw Error("{}/{}: {}", source.label(), file, error.what());
      }
    }
    return bundles;
  }

  /// Every reference is followed as its asset loads, so assets on a circle of references could never load.
  void CheckCircles() const {
    // A depth-first walk, in which `path` is the chain of assets from the start to the current
    // one. Meeting an asset still in state 1 means that the chain has come back to itself.
    std::map<std::string, int> state;  // 1 while its references are being followed, 2 once all have been
    std::vector<std::string> path;
    const std::function<void(const std::string&)> visit = [&](const std::string& asset) {
      state[asset] = 1;
      path.push_back(asset);
      if (const auto found = m_References.find(asset); found != m_References.end()) {
        for (const std::string& next : found->second) {
          if (state[next] == 1) {
            // Cuts off what merely leads to the circle: with the path A, B, C and a reference from
            // C to B, the message shows B -> C -> B.
            std::vector<std::string> circle(std::find(path.begin(), path.end(), next), path.end());
            circle.push_back(next);
            throw Error("{} contain each other, so none of them could load", fmt::join(circle, " -> "));
          }
          if (state[next] == 0) visit(next);
        }
      }
      path.pop_back();
      state[asset] = 2;
    };
    for (const auto& [asset, references] : m_References) {
      if (state[asset] == 0) visit(asset);
    }
  }

  /// Built-in content loads before any bundle is open, and no update can change it.
  void CheckBuiltIn(const AssetSource& source, const std::string& owner = "") {
    const Names bundles = CheckReferences(source, owner);
    if (!bundles.empty()) {
      throw Error("built-in content cannot refer to a bundle, as {} does to {}", source.label(), *bundles.begin());
    }
  }

  // Follows direct dependencies to their end: if a refers to b and b to c, the answer for a is b
  // and c. Bundles may depend on each other as long as their assets form no circle, so `found`
  // starts with the bundle itself to end the walk there.
  std::vector<std::string> AllDependencies(const std::string& bundle) const {
    Names found = {bundle};
    std::vector<std::string> waiting = {bundle};
    while (!waiting.empty()) {
      // `at` cannot fail, since `CheckReferences` lets through only references to gathered
      // bundles. The reference is into the map, so changing `waiting` leaves it good.
      const Names& direct = m_DirectDependencies.at(waiting.back());
      waiting.pop_back();
      for (const std::string& dependency : direct) {
        if (found.insert(dependency).second) waiting.push_back(dependency);
      }
    }
    found.erase(bundle);
    return {found.begin(), found.end()};
  }

  // Must run before the writing: if "levels/world" is gone and there is now a bundle "levels", the
  // old folder has to make way for a file of that name.
  void RemoveStaleOutput() {
    for (const std::string& file : ListContentFiles(m_Output)) {
      if (m_Bundles.contains(file) || file == BundleCatalog::kBundle) continue;
      Path path = m_Output / file;
      fs::remove(path);
      ++m_Summary.removed;
      // Climbs from the removed file and deletes each folder that this has emptied, but never the
      // output folder itself.
      for (path = path.parent_path(); path != m_Output && fs::is_empty(path); path = path.parent_path()) {
        fs::remove(path);
      }
    }
  }

  void WriteBundles() {
    BundleCatalog catalog;
    for (const auto& [bundle, origins] : m_Bundles) {
      ZipContents contents;
      for (const auto& [file, origin] : origins) contents[file] = ReadFile(origin);
      // The hash is of the contents and not of the archive, and comes from the same bytes that are
      // written next.
      catalog.bundles[bundle] = {HashOf(contents), AllDependencies(bundle)};
      Write(bundle, contents);
    }
    // The catalog comes last, when the hash and dependencies of each bundle are in it.
    Write(BundleCatalog::kBundle, {{std::string(BundleCatalog::kFile), catalog.ToText()}});
  }

  void Write(std::string_view bundle, const ZipContents& contents) {
    const Path archive = m_Output / bundle;
    if (Holds(archive, contents)) {
      ++m_Summary.unchanged;
      return;
    }
    SafeWrite(archive, WriteZip(contents, Compression::Deflated));
    ++m_Summary.written;
  }

  Path m_Assets;
  Path m_Output;
  std::map<std::string, Origins> m_Bundles;
  std::map<std::string, AssetSource> m_Sources;
  std::shared_ptr<const AssetSource> m_Resources;
  std::map<std::string, Names> m_DirectDependencies;
  /// From each asset that refers to others, as its address, to theirs.
  std::map<std::string, Names> m_References;
  PackSummary m_Summary;
};

}  // namespace

PackSummary PackGame(const Path& game) { return Packer(game).Pack(); }

}  // namespace orbis
