// The loads of ResourceController that end in a later frame.

#include "core/content/asset_bundle_manager.h"
#include "core/content/bundles/load_timer.h"
#include "core/content/resource_controller.h"
#include "engine/base/error.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

/// Where an instance waits, out of sight, until its script places it.
constexpr float kFarAway = 10000;

// The parent is set first, so that the zero position counts from the parent and puts the instance
// at its origin.
SceneObject& InstantiateAtOriginOf(Transform& parent, const SceneObject& prefab) {
  SceneObject& instance = Instantiate(prefab);
  instance.transform().SetParent(&parent);
  instance.transform().SetLocalPosition({});
  return instance;
}

// The `Completion` of `LoadObjectAsync`. Without a template it sets no "result", but `LoadAsync`
// still marks the request as finished and calls its "done".
void PlaceInstance(const LuaTableRef& request, AssetBundleLoadAssetOperation& load, const std::string& bundle) {
  const auto prefab = load.GetAsset<SceneObject>();
  if (!prefab) return;
  const LuaValue given = request.Get("parent");
  if (const Ref<Transform> parent = given.TryAs<Ref<Transform>>().value_or(nullptr)) {
    request.Set("result", Ref<SceneObject>(InstantiateAtOriginOf(*parent, *prefab)));
  } else {
    // Reached without a living parent. If "position" is missing too, the instance goes to 10000
    // when no "parent" was given, but to 0 when one was given that is gone or is no transform.
    const Vector3 position = request.Get("position", Vector3(given.isNil() ? kFarAway : 0));
    request.Set("result", Ref<SceneObject>(Instantiate(*prefab, position, Quaternion())));
  }
  AssetBundleManager::AddAutoUnloadAsset(prefab, bundle);
}

}  // namespace

void ResourceController::LoadObjectAsync(std::string_view path, const LuaTableRef& luaTable) {
  LoadAsync(TypeOf<SceneObject>(), path, luaTable, PlaceInstance);
}

void ResourceController::LoadAsync(const TypeInfo& type, std::string_view path, const LuaTableRef& luaTable,
                                   Completion complete) {
  // Checked before the load starts, because the handler below takes an empty table for a closed
  // state and would drop the result without a word.
  if (!luaTable) throw Error("loading {} needs a request table", path);
  const auto where = ResourcePath::InLowerCase(path);
  const auto load = AssetBundleManager::LoadAssetFromFileAsync(where.bundle, where.asset, type);
  load->AddCompletedObject([where, luaTable, complete = std::move(complete)](auto& operation, bool finished) {
    // The table is empty once a restart has closed its state.
    if (!finished || !luaTable) return;
    // An error in `complete` stops here, so the request is still marked as finished and a script
    // that waits for it goes on.
    Guarded([&] { complete(luaTable, operation, where.bundle); });
    luaTable.Set("finished", true);
    // Called after "finished" and any "result" are set, so the function can read both from the
    // table it is given.
    if (const auto done = luaTable.Get("done").TryAs<LuaFunctionRef>()) done->Call(luaTable, true);
  });
}

void ResourceController::LoadAsync(std::string_view path, Transform& transform) {
  const auto where = ResourcePath::InLowerCase(path);
  const auto load = AssetBundleManager::LoadAssetFromFileAsync(where.bundle, where.asset, TypeOf<SceneObject>());
  // The parent is held as a reference that can turn null, since it may be destroyed while the
  // bundle loads.
  load->AddCompletedObject([where, parent = Ref<Transform>(transform), timer = LoadTimer()](
                               AssetBundleLoadAssetOperation& operation, bool finished) {
    if (!finished) return;
    if (const auto prefab = operation.GetAsset<SceneObject>(); prefab && parent) {
      Transform& placed = InstantiateAtOriginOf(*parent, *prefab).transform();
      // Set after parenting, so both are relative to the parent and replace the template's own
      // scale and rotation.
      placed.SetLocalScale(Vector3(1));
      placed.SetLocalRotation(Quaternion());
      AssetBundleManager::AddAutoUnloadAsset(prefab, where.bundle);
    } else {
      // Nothing was placed, so this load leaves no holder behind; the collection can then close a
      // bundle opened just for it.
      AssetBundleManager::CollectAutoUnloadAsset();
    }
    Console::Info(fmt::format("LoadAsync {} in {} cost : {}", where.asset, where.bundle, timer.Cost()));
  });
}

}  // namespace orbis
