#pragma once

#include "battle/timeline/records/hero_team.h"
#include "engine/scene/component.h"

namespace orbis {

class BattleHero;

/// The place where one hero of a timeline battle stands.
class HeroSlot : public Component {
 public:
  static void Describe(TypeBuilder<HeroSlot>& type);

  HeroTeam heroTeam = HeroTeam::Player;
  /// One digit.
  int heroPosition = 0;
  Ref<BattleHero> hero;

  int id() const { return HeroId(heroTeam, heroPosition); }
  /// Stands an instance of "Character/name/name" here, without registering it; `hero` is null if there is none.
  void LoadHero(const std::string& name);
};

}  // namespace orbis
