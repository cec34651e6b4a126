#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object_store.h"

namespace orbis {

/// An object outside any scene: a texture, a mesh, a sound, data. It lives while a `Ref` refers to it and is destroyed
/// at the end of the frame in which the last one goes, so nothing needs to release it. Assets that refer to each other
/// in a circle keep each other until the engine ends.
class Asset : public Object {
 public:
  static void Describe(TypeBuilder<Asset>& type);

  const std::string& name() const final { return m_Name; }
  void SetName(std::string name) final { m_Name = std::move(name); }

  /// Copies what the stored fields do not hold, when this asset is instantiated from `original`, which is of its class.
  virtual void CopyUnstored([[maybe_unused]] const Asset& original) {}

 private:
  void Dismantle() final;

  std::string m_Name;
};

/// An asset that is only data, described by its stored fields.
class ScriptableObject : public Asset {};

/// Throws for a class that cannot be constructed without arguments.
Ref<Asset> CreateAsset(const TypeInfo& type);

template <class T, class... Arguments>
Ref<T> CreateAsset(Arguments&&... arguments) {
  T& asset = CurrentObjects().Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
  CurrentObjects().CollectWhenUnused(asset);
  return asset;
}

}  // namespace orbis
