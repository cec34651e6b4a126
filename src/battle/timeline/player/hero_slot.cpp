#include "battle/timeline/player/hero_slot.h"

#include "battle/timeline/player/battle_hero.h"
#include "core/content/resource_controller.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void HeroSlot::Describe(TypeBuilder<HeroSlot>& type) {
  type.Field("heroTeam", &HeroSlot::heroTeam)
      .Field("heroPosition", &HeroSlot::heroPosition)
      .Stored("_hero", &HeroSlot::hero)
      .Property("hero", &HeroSlot::hero)
      .Method("LoadHero", &HeroSlot::LoadHero);
}

void HeroSlot::LoadHero(const std::string& name) {
  hero = nullptr;
  // Each model has a bundle of its own, so a missing model is a bundle that cannot be opened.
  Guarded([&] { hero = ResourceController::Load<BattleHero>(fmt::format("Character/{0}/{0}", name)); });
  if (!hero) return;
  hero->SetName(name);
  hero->SetHeroSlot(this);
  Transform& model = hero->transform();
  model.SetParent(&transform(), false);
  model.SetLocalPosition(Vector3(0));
  model.SetLocalRotation(Quaternion());
  model.SetLocalScale(Vector3(1));
}

}  // namespace orbis
