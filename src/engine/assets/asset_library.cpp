/*
 * Finds, imports and keeps the assets of one source. A synchronous load goes from `FindFile` to
 * `Import`, which runs a maker and records the outcome in `m_Kept`. An asynchronous one first
 * sends a `Prefetch` through the file and its references, which leaves makers in `m_Decoded`, and
 * then takes the same path, finding the slow half done. Handle counts taken at import later tell
 * whether anything else still uses an asset.
 */
#include "engine/assets/asset_library.h"

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/libraries.h"
#include "engine/assets/off_thread.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// Each asset that one import asks for deepens the stack.
struct ImportNesting {
  // Depths 0 to 31 may start an import, so 32 can be nested and the next one throws.
  static constexpr int kDeepest = 32;
  int depth = 0;
};

// Counts the handles on the asset and all its parts together, since they are kept and dropped as
// one.
int UsersOf(const ImportedAsset& imported) {
  const auto usersOf = [](const Ref<Object>& object) { return object ? CurrentObjects().Users(*object) : 0; };
  int users = usersOf(imported.asset);
  for (const auto& [name, part] : imported.parts) users += usersOf(part);
  return users;
}

}  // namespace

/// Has workers decode a file, then the files that it refers to, and so on; `then` runs when all of them are back.
class AssetLibrary::Prefetch : public std::enable_shared_from_this<Prefetch> {
 public:
  explicit Prefetch(std::function<void()> then) : m_Then(std::move(then)) {}

  // With nothing to decode, `then` is posted instead of called, so that the request does not end
  // inside the call that made it.
  void Start(AssetLibrary& library, std::string_view asset) {
    Add(library, asset);
    if (m_Pending == 0) Engine::current().Post(std::move(m_Then));
  }

 private:
  void Add(AssetLibrary& library, std::string_view asset) {
    const std::string* file = library.FindFile(asset);
    // `emplace` both checks and records the file, so references in a circle end: if A names B and
    // B names A, the second A is refused here.
    if (!file || library.IsImported(*file) || !m_Seen.emplace(&library, *file).second) return;
    ++m_Pending;
    RunOffThread([source = library.m_Source, file = *file] { return Importers::Decode(*source, file); },
                 [self = shared_from_this(), owner = library.shared_from_this(), file = *file](
                     std::optional<DecodedAsset> decoded, const std::string&) {
                   // A file that failed here fails again when it is imported, which is where the error is told.
                   if (decoded && owner->isOpen()) self->Accept(*owner, file, std::move(*decoded));
                   // `Accept` has already counted the references by now, so the count cannot reach
                   // zero early. If A names B, it goes 1, then 2 as B is added, 1 when A is done,
                   // and 0 after B.
                   if (--self->m_Pending == 0) self->m_Then();
                 });
  }

  void Accept(AssetLibrary& library, const std::string& file, DecodedAsset decoded) {
    // A direct load may have imported the file in the meantime, in which case the maker is not
    // needed. Its references are followed all the same.
    if (!library.IsImported(file)) library.m_Decoded.emplace(file, std::move(decoded.make));
    for (const std::string& reference : decoded.references) {
      // A reference that does not parse, or whose library is not open, is skipped, as this pass
      // only prepares work for the real import.
      const std::optional<AssetAddress> address = AssetAddress::TryParse(reference);
      const auto owner = address ? Service<Libraries>().Find(address->owner) : nullptr;
      if (owner) Add(*owner, address->asset);
    }
  }

  std::function<void()> m_Then;
  std::set<std::pair<const AssetLibrary*, std::string>> m_Seen;
  // Neither this count nor `m_Seen` is locked, so `Add` and the callbacks must share one thread.
  int m_Pending = 0;
};

void AssetLibrary::Describe(TypeBuilder<AssetLibrary>& type) {
  type.NotExported()
      .Property("isOpen", &AssetLibrary::isOpen)
      .Method("Contains", &AssetLibrary::Contains)
      .Method("GetAllAssetNames", &AssetLibrary::GetAllAssetNames)
      .Method("LoadAsset", [](AssetLibrary& self, std::string_view asset,
                              const TypeInfo* wanted) { return self.LoadAsset(asset, *wanted); })
      .Defaults(&TypeOf<Object>())
      .Method("LoadAssetAsync", [](AssetLibrary& self, std::string_view asset,
                                   const TypeInfo* wanted) { return self.LoadAssetAsync(asset, *wanted); })
      .Defaults(&TypeOf<Object>())
      .Method("LoadAllAssets", &AssetLibrary::LoadAllAssets);
}

std::vector<std::string> AssetLibrary::GetAllAssetNames() const {
  std::vector<std::string> names = isOpen() ? m_Source->assetFiles() : std::vector<std::string>();
  for (std::string& name : names) name = AssetNameOf(name);
  return names;
}

Ref<Object> AssetLibrary::LoadAsset(std::string_view asset, const TypeInfo& wanted, std::string_view part) {
  const std::string* file = FindFile(asset);
  if (!file) return nullptr;
  // `IsImported` guards the `at`. The copy holds its own handles on the asset and its parts while
  // the wanted one is looked up.
  const ImportedAsset imported = IsImported(*file) ? m_Kept.at(*file).imported : Import(*file);
  return part.empty() ? imported.Find(wanted) : imported.FindPart(part, wanted);
}

std::shared_ptr<AssetRequest> AssetLibrary::LoadAssetAsync(std::string_view asset, const TypeInfo& wanted) {
  const auto request = std::make_shared<AssetRequest>();
  // The name is copied because the view may not last until then. The type is held by reference and
  // must outlive the request, and `self` keeps the library alive.
  const auto finish = [self = shared_from_this(), request, name = std::string(asset), &wanted] {
    request->FinishWith([&] { request->result = self->LoadAsset(name, wanted); });
  };
  std::make_shared<Prefetch>(finish)->Start(*this, asset);
  return request;
}

std::vector<Ref<Object>> AssetLibrary::LoadAllAssets() {
  std::vector<Ref<Object>> assets;
  // One file that cannot be imported throws out of the whole call.
  for (const std::string& name : GetAllAssetNames()) assets.push_back(LoadAsset(name));
  return assets;
}

void AssetLibrary::Release(const Object& asset) {
  // Matches a file's main asset only, never one of its parts. The parts' handles go with the
  // entry.
  std::erase_if(m_Kept, [&](const auto& entry) { return entry.second.imported.asset == &asset; });
}

bool AssetLibrary::ReleaseUnused() {
  // If an import left 3 handles of its own, a script's handle makes 4 and the asset stays; back at
  // 3 it goes. Dropping one asset may free others that it used, so a further call can find more.
  const auto unused = [](const auto& entry) { return UsersOf(entry.second.imported) <= entry.second.ownUsers; };
  return std::erase_if(m_Kept, unused) > 0;
}

void AssetLibrary::Close(bool destroyAssets) {
  // Closing comes first, so that code run by the destruction below finds no assets here.
  m_Source = nullptr;
  m_Decoded.clear();
  // The entries are moved out before anything is destroyed, so that the loop does not walk a map
  // that other calls could change.
  const std::map<std::string, Kept> kept = std::exchange(m_Kept, {});
  if (!destroyAssets) return;
  for (const auto& [file, entry] : kept) {
    DestroyImmediate(entry.imported.asset);
    for (const auto& [name, part] : entry.imported.parts) DestroyImmediate(part);
  }
}

const std::string* AssetLibrary::FindFile(std::string_view asset) const {
  return isOpen() ? m_Source->FindFile(asset) : nullptr;
}

bool AssetLibrary::IsImported(const std::string& file) const {
  const auto found = m_Kept.find(file);
  // An entry whose asset handle is null counts as not imported, so the next load makes the asset
  // again and overwrites the entry.
  return found != m_Kept.end() && found->second.imported.asset;
}

ImportedAsset AssetLibrary::Import(const std::string& file) {
  int& depth = Service<ImportNesting>().depth;
  // Making an asset can load others, which leads back here. Finding the same file still under way
  // means that it refers to itself, directly or through others.
  if (m_Importing.contains(file)) throw Error("{}/{} contains itself", m_Source->label(), file);
  // The depth is a service and so shared by all libraries, which also limits chains that run from
  // bundle to bundle.
  if (depth >= ImportNesting::kDeepest) throw Error("assets refer to each other more than {} deep", depth);
  const ScopedValue nested(depth, depth + 1);
  std::set<std::string> importing = m_Importing;
  importing.insert(file);
  const ScopedValue marked(m_Importing, std::move(importing));

  // Taking the maker out of the map means it is used for one attempt only. If it throws, the next
  // load decodes the file again.
  auto decoded = m_Decoded.extract(file);
  // The maker is gone before the handles are counted, as it may hold some.
  ImportedAsset imported = (decoded ? std::move(decoded.mapped()) : Importers::Decode(*m_Source, file).make)();
  Kept& kept = m_Kept[file];
  kept.imported = std::move(imported);
  // Counted before the caller gets its copy, so the caller's handles show up as additional users.
  kept.ownUsers = UsersOf(kept.imported);
  return kept.imported;
}

}  // namespace orbis
