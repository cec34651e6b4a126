/*
 * Carries the steps that the flying effects share: loading a part, playing the timeline beside the
 * target, and telling the panel's Lua table that an item is complete. Absent pieces are tolerated
 * at each step, so a derived effect can call these without checking first.
 */
#include "ui/rewards/fly_effect.h"

#include "core/lua/lua_host.h"
#include "core/lua/lua_table_expand.h"
#include "core/scene/name_search.h"
#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/timeline/playable_director.h"
#include "ui/panels/ui_base.h"

namespace orbis {

void FlyEffect::Describe(TypeBuilder<FlyEffect>& type) {
  type.NotExported()
      .Field("TargetRectTransform", &FlyEffect::TargetRectTransform)
      .Method("CallLuaFunctionIncreaseCompleteItemNum", &FlyEffect::CallLuaFunctionIncreaseCompleteItemNum);
}

void FlyEffect::CallLuaFunctionIncreaseCompleteItemNum() {
  UIBase* const owner = panel();
  const LuaController* lua = LuaHost::controller();
  if (!owner || !lua) return;
  const LuaTableRef table = lua->GetTable(owner->logicPath());
  if (!table) return;
  // The table is also the function's argument, so the script receives it as its own self.
  if (const auto function = LuaTableExpand::GetLuaFunction(table, "IncreaseCompleteItemNum")) function.Call(table);
}

UIBase* FlyEffect::panel() const { return object().GetComponentInParent<UIBase>(true); }

Ref<SceneObject> FlyEffect::LoadPart(std::string_view path, Transform& parent) {
  Ref<SceneObject> part;
  Guarded([&] { part = ResourceController::LoadObject(path); });
  if (!part) return nullptr;
  // Switched off before it is placed, so whoever loads a part decides when it shows.
  part->SetActive(false);
  Transform& place = part->transform();
  place.SetParent(&parent, false);
  place.SetLocalPosition({});
  place.SetLocalScale(Vector3(1));
  place.SetLocalEulerAngles({});
  return part;
}

// Looks only among the direct children of the target's parent, not deeper.
void FlyEffect::PlayTargetTimeline() {
  const Transform* parent = TargetRectTransform ? TargetRectTransform->parent() : nullptr;
  if (!parent) return;
  if (auto* director = FindChildDepth1<PlayableDirector>(*parent, "Timeline")) director->Play();
}

}  // namespace orbis
