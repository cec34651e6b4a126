// The part of AssetBundleManager that decides when a bundle closes.

#include <algorithm>

#include "core/content/asset_bundle_manager.h"
#include "core/content/bundles/bundle_registry.h"
#include "core/log/gated_console.h"

namespace orbis {
namespace {

constexpr double kCollectionPeriod = 0.5;
// With the first pass added, a timed collection makes at most 11 passes.
constexpr int kTimedCollectionSteps = 10;

// Takes the record out of the registry before unloading, so code that runs during the unload
// already sees the bundle as closed. Answers false if it was not open.
bool Close(BundleRegistry& registry, const std::string& name, bool destroyAssets) {
  const auto record = registry.loaded.extract(name);
  if (record) record.mapped()->OnUnload(destroyAssets);
  return !record.empty();
}

void ForgetDeadHolders(BundleRegistry& registry) {
  for (auto& [bundle, records] : registry.holders) {
    std::erase_if(records, [](const auto& entry) { return !entry.second.asset; });
  }
  // `RunPass` only asks whether a bundle has an entry, so an empty one left behind would keep it
  // open for good.
  std::erase_if(registry.holders, [](const auto& entry) { return entry.second.empty(); });
}

/// Answers whether it unloaded anything.
bool RunPass(BundleRegistry& registry) {
  ForgetDeadHolders(registry);
  bool unloaded = false;
  // Looks only at bundles that the manifest lists, in its order. If "shared" comes before "ui",
  // which depends on it, and nothing holds either, the first pass keeps "shared" and closes "ui";
  // the second closes "shared".
  for (const std::string& name : registry.order) {
    const bool needed = registry.daemons.contains(name) || registry.holders.contains(name) ||
                        AssetBundleManager::HasInverseDependencyRuntime(name);
    if (needed || !Close(registry, name, true)) continue;
    GatedConsole::Warning("Unload AssetBundle ---> " + name);
    unloaded = true;
  }
  return unloaded;
}

}  // namespace

// Entries are filed by bundle and then by object id, so one object can hold several bundles.
void AssetBundleManager::AddAutoUnloadAsset(const Ref<Object>& obj, const std::string& bundleName) {
  if (obj) BundleRegistry::current().holders[bundleName].insert({obj->id(), {obj, obj->name(), bundleName}});
}

void AssetBundleManager::SetDaemonBundleSet(std::set<std::string> bundles) {
  BundleRegistry::current().daemons = std::move(bundles);
}

void AssetBundleManager::CollectAutoUnloadAsset() {
  if (BundleRegistry::current().operations.empty()) SetDirty(true);
}

// Stops early once a pass unloads nothing, as another would find the same state. A `step` of 0
// still makes one pass.
void AssetBundleManager::CollectAutoUnloadAssetInternal(int step) {
  while (RunPass(BundleRegistry::current()) && step > 0) --step;
  SetDirty(false);
}

void AssetBundleManager::SetDirty(bool dirty) { BundleRegistry::current().dirty = dirty; }

void AssetBundleManager::SetLoadingScene(bool isLoadingScene) {
  BundleRegistry::current().loadingScene = isLoadingScene;
}

// Goes by the whole manifest: a dependant that is closed also prevents the unload, unlike in a
// collection.
void AssetBundleManager::AutoUnloadAssetBundle(const std::string& bundleName, bool force) {
  if (!HasInverseDependency(bundleName)) UnLoadBundle(bundleName, force);
}

void AssetBundleManager::UnLoadBundle(const std::string& bundleName, bool force) {
  if (Close(BundleRegistry::current(), bundleName, force)) GatedConsole::Error("UnLoadBundle ---> " + bundleName);
}

bool AssetBundleManager::HasInverseDependency(const std::string& bundleName) {
  // A name gets an entry only when some bundle depends on it, so its presence is the whole answer.
  return BundleRegistry::current().dependants.contains(bundleName);
}

bool AssetBundleManager::HasInverseDependencyRuntime(const std::string& bundleName) {
  const BundleRegistry& registry = BundleRegistry::current();
  const auto found = registry.dependants.find(bundleName);
  return found != registry.dependants.end() &&
         std::any_of(found->second.begin(), found->second.end(),
                     [&](const std::string& dependant) { return registry.loaded.contains(dependant); });
}

void AssetBundleManager::Start() { StartCoroutine(CoCollect()); }

Routine AssetBundleManager::CoCollect() {
  const BundleRegistry& registry = BundleRegistry::current();
  co_await NextFrame();
  while (true) {
    // While a scene loads, the request stays set and is looked at again in a later round. The
    // queue must be empty because a waiting load has no holder on its bundles yet.
    if (registry.dirty && !registry.loadingScene && registry.operations.empty()) {
      CollectAutoUnloadAssetInternal(kTimedCollectionSteps);
    }
    co_await Seconds(kCollectionPeriod);
  }
}

}  // namespace orbis
