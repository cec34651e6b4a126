#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text/text.h"
#include "engine/http/http_message.h"
#include "engine/scene/routine.h"

namespace orbis {

/// What the battle server is told of one hero: a copy of its slot when the hero was loaded.
struct HeroData {
  std::string Team;
  int Pos = 0;
  int Type = 0;
  int Rank = 0;
  int Star = 0;
  int Level = 0;

  /// The hero as a JSON object, laid out as the server has always received it.
  std::string GetJsonData() const;
};

/// The heroes of both sides as the server expects them; an empty list too.
std::string BattleRequestJson(const std::vector<const HeroData*>& heroes);

/// One of the ten places of the picker: empty, or a hero with its rank, star and level.
class UISelectHero_HeroItem : public Component {
 public:
  static void Describe(TypeBuilder<UISelectHero_HeroItem>& type);

  bool HasHero() const { return _hasHero; }
  /// Shows the hero's part exactly while it holds one, and the add button otherwise.
  void SetHasHero(bool has);
  /// A random hero at level 100, rank 6 and star 5, which the settings show at once.
  void RandomHero();
  void LoadHero();
  void ChooseFile(const std::string& path);
  /// Whether the tester chose this hero, or its numbers, rather than the random.
  bool chosenByHand() const { return m_ChosenByHand; }
  /// The hero a lineup file names, with its numbers; `byHand` as `chosenByHand`.
  void Restore(const std::string& heroName, int rank, int star, int level, bool byHand);

  /// Called after every change of the hero or its numbers.
  std::function<void()> changed;

  std::string Team;
  int Pos = 0;
  int HeroType = 1;
  int Rank = 1;
  int Star = 1;
  int Level = 1;
  std::string HeroName;
  std::shared_ptr<orbis::HeroData> HeroData;
  Ref<SceneObject> HasHeroObject;
  Ref<Button> AddHeroBtn;
  Ref<Transform> HeroIconNode;
  Ref<Button> HeroMenuBtn;
  Ref<Button> DeleteHeroBtn;
  Ref<SceneObject> HeroMenuPanel;
  Ref<InputField> HeroRankInput;
  Ref<InputField> HeroStarInput;
  Ref<InputField> HeroLevelInput;

 private:
  void Start() override;
  void ShowStars(const SceneObject& icon) const;
  void ShowNumbers();
  void Changed() const;

  bool _hasHero = false;
  bool m_ChosenByHand = false;
};

/// The picker of the heroes of both sides, which asks the battle server for a battle between them.
class UISelectHero : public Component {
 public:
  static void Describe(TypeBuilder<UISelectHero>& type);

  void AutoRunBattle();
  /// Fills the places that hold no hero, and those that the random filled, and keeps those chosen by hand.
  void AutoRandomHero();
  /// The heroes of both sides, the player's first, each in place order; only places that hold one.
  std::vector<const orbis::HeroData*> ChosenHeroes() const;
  void OnFinishBattle();
  /// Writes the heroes of the places to the persistent folder, which the next start reads back.
  void SaveLineup() const;

  Ref<UISelectHero_HeroItem> TempLateUIHeroItem;
  Ref<Transform> PlayerHeroNode;
  Ref<Transform> EnemyHeroNode;
  std::vector<Ref<UISelectHero_HeroItem>> _UIEnemyHeroList;
  std::vector<Ref<UISelectHero_HeroItem>> _UIPlayerHeroList;
  Ref<Button> PlayBattleButton;
  bool IsAutoRunBattle = false;
  Ref<Toggle> AutoRunToggle;
  /// Plays the built-in report; a button, since it starts something rather than setting anything.
  Ref<Button> LoadResourceButton;
  Ref<orbis::InputField> InputField;
  Ref<Button> RandomHeroesButton;
  /// The bar's line that says why nothing was asked, or how the last battle ended.
  Ref<Text> StatusText;

 private:
  void Awake() override;
  void Start() override { StartCoroutine(CoRestoreLineup()); }
  Routine CoRestoreLineup();
  /// The picker and the buttons that start a battle go while one plays; the bar with the automatic toggle stays.
  void ShowPicker(bool shown);
  void HandOver(const std::string& report);

  bool m_Restoring = false;
  void RequestBatttle(HttpQuery query);
  /// The battle editor's server, from the build's settings.
  static std::string ServerAddress();
};

}  // namespace orbis
