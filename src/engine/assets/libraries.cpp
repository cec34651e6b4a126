/*
 * Holds the built-in libraries and a registry of bundles, and turns references into assets.
 * `Resolve` splits a reference into owner, asset and part, asks the engine's own table or the
 * owning library, and leaves the import to that library. Bundles are held weakly: the registry
 * does not keep them open, and each lookup checks that they still are.
 */
#include "engine/assets/libraries.h"

#include "engine/assets/asset_address.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_source.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

std::shared_ptr<const AssetSource> BuiltIn(const std::string& folder) {
  return AssetSource::FromFolder(folder, Engine::current().settings().dataFolder / folder);
}

}  // namespace

Libraries::Libraries()
    : m_ResourceFiles(BuiltIn("Resources")),
      m_Resources(std::make_shared<AssetLibrary>(m_ResourceFiles)),
      m_Scenes(std::make_shared<AssetLibrary>(BuiltIn("Scenes"))) {}

std::shared_ptr<AssetLibrary> Libraries::Find(const std::string& owner) const {
  // The scenes' library is not found by any owner's name; only resources and open bundles are.
  return owner == AssetAddress::kResources ? m_Resources : FindBundle(owner);
}

std::vector<std::shared_ptr<AssetLibrary>> Libraries::All() const {
  std::vector<std::shared_ptr<AssetLibrary>> all = {m_Resources, m_Scenes};
  for (const auto& bundle : Bundles()) all.push_back(bundle);
  return all;
}

Ref<Object> Libraries::Resolve(std::string_view reference, const TypeInfo& wanted) const {
  const AssetAddress address = AssetAddress::Parse(reference);
  if (address.owner == AssetAddress::kEngine) {
    const Importers::EngineAsset* get = Importers::FindEngineAsset(address.asset);
    // Engine assets ignore the wanted type and the part, and an unknown name gives null instead of
    // an error.
    return get ? (*get)() : nullptr;
  }
  const auto library = Find(address.owner);
  if (!library) throw Error("\"@{}\" is in the bundle {}, which is not open", reference, address.owner);
  // After a miss, the second load normally finds the import that the first one kept. Null then
  // means that there is no such asset or part.
  if (Ref<Object> found = library->LoadAsset(address.asset, wanted, address.part)) return found;
  // Given the asset of the wrong type, the reader can say so.
  return library->LoadAsset(address.asset, TypeOf<Object>(), address.part);
}

std::shared_ptr<AssetBundle> Libraries::FindBundle(std::string_view name) const {
  const auto found = m_Bundles.find(ToLower(name));
  const auto bundle = found == m_Bundles.end() ? nullptr : found->second.lock();
  // A bundle that was unloaded while someone still holds it counts as absent, so its name can be
  // opened again.
  return bundle && bundle->isOpen() ? bundle : nullptr;
}

std::vector<std::shared_ptr<AssetBundle>> Libraries::Bundles() const {
  std::vector<std::shared_ptr<AssetBundle>> bundles;
  for (const auto& entry : m_Bundles) {
    // Going through `FindBundle` leaves out entries whose bundle is gone or closed, which stay in
    // the map.
    if (auto bundle = FindBundle(entry.first)) bundles.push_back(std::move(bundle));
  }
  return bundles;
}

// Replaces whatever the name stood for, so callers must first check with `FindBundle`, as
// `AssetBundle::Open` does, or an open bundle could no longer be found.
void Libraries::Add(const std::shared_ptr<AssetBundle>& bundle) { m_Bundles[ToLower(bundle->name())] = bundle; }

}  // namespace orbis
