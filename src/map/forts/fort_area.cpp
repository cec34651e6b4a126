/*
 * Keeps a pair of meshes in step with the fort manager. Enabling the component registers it,
 * disabling it takes it off the list, and the manager answers by calling `UpdateArea(const Fort*)`
 * with the fort it finds under `RID`. Only that callback sets meshes, so a request made during a
 * pass has no visible effect until the pass has finished.
 */
#include "map/forts/fort_area.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "map/forts/fort_manager.h"

namespace orbis {

void FortArea::Describe(TypeBuilder<FortArea>& type) {
  type.Field("RID", &FortArea::RID)
      .Field("Merged", &FortArea::Merged)
      .Field("SelfOffset", &FortArea::SelfOffset)
      .Field("Edge", &FortArea::Edge)
      .Field("Corner", &FortArea::Corner)
      .Method("UpdateArea", [](FortArea& self) { self.UpdateArea(); });
}

void FortArea::UpdateArea() {
  // `true` asks for a refresh even though the area is already registered, where `OnEnable` is
  // content with `false`.
  if (const Ref<FortManager> manager = FortManager::Instance()) manager->AddListen(*this, true);
}

void FortArea::UpdateArea(const Fort* fort) {
  if (!fort || !object().activeSelf()) return;
  if (Edge) Edge->SetMesh(fort->GetMesh(SelfOffset, Merged));
  if (Corner) Corner->SetMesh(fort->GetCorner(SelfOffset, Merged));
}

void FortArea::OnEnable() {
  if (const Ref<FortManager> manager = FortManager::Instance()) manager->AddListen(*this, false);
}

void FortArea::OnDisable() {
  if (const Ref<FortManager> manager = FortManager::Instance()) manager->RemoveListen(*this);
}

}  // namespace orbis
