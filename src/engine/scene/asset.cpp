/*
 * Creates assets from run-time type information, gives them to the current object store to be
 * collected when unused, and buries them there when they are dismantled.
 */
#include "engine/scene/asset.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void Asset::Describe(TypeBuilder<Asset>& type) { type.Stored("name", &Asset::m_Name); }

void Asset::Dismantle() { CurrentObjects().Bury(*this); }

Ref<Asset> CreateAsset(const TypeInfo& type) {
  if (!type.IsA(TypeOf<Asset>()) || !type.createObject) throw Error("a {} cannot be created as an asset", type.name);
  Object& asset = CurrentObjects().Adopt(type.createObject());
  CurrentObjects().CollectWhenUnused(asset);
  return static_cast<Asset*>(&asset);
}

}  // namespace orbis
