#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "server/features/features.h"

namespace orbis {
namespace {

/// What a hero of the sample can do. The client knows each skill by its number, from its own skill files.
struct Kind {
  const char* model;
  int maxHp;
  int attack;
  int skill;
  /// The first action and every second one after it; 0 for none.
  int ultimate;
  bool heals;
};

constexpr Kind kKnight{"Knight", 1000, 260, 1001, 0, false};
constexpr Kind kMage{"Mage", 650, 290, 1002, 1006, false};
constexpr Kind kArcher{"Archer", 700, 270, 1004, 0, false};
constexpr Kind kPriest{"Priest", 620, 150, 1005, 0, true};
constexpr Kind kOrc{"Orc", 800, 220, 1001, 0, false};
constexpr Kind kShaman{"Shaman", 600, 230, 1003, 0, false};

constexpr const Kind* kPlayerSide[] = {&kKnight, &kKnight, &kMage, &kArcher, &kPriest};
constexpr const Kind* kEnemySide[] = {&kOrc, &kOrc, &kShaman, &kOrc, &kShaman};
constexpr int kMostActions = 60;
constexpr int kRewardPerFoe = 30;
constexpr unsigned kReportId = 1;

struct Fighter {
  int id;
  const Kind* kind;
  int hp;
  int actions = 0;
};

using Side = std::vector<Fighter>;

std::vector<Fighter*> Living(Side& side) {
  std::vector<Fighter*> living;
  for (Fighter& each : side) {
    if (each.hp > 0) living.push_back(&each);
  }
  return living;
}

class Battle {
 public:
  explicit Battle(unsigned seed) : m_Random(seed) {
    for (int place = 0; place < 5; ++place) {
      m_Sides[0].push_back({11 + place, kPlayerSide[place], kPlayerSide[place]->maxHp});
      m_Sides[1].push_back({21 + place, kEnemySide[place], kEnemySide[place]->maxHp});
    }
  }

  nlohmann::json Fight() {
    nlohmann::json heroes = nlohmann::json::array();
    for (const Side& side : m_Sides) {
      for (const Fighter& each : side) {
        heroes.push_back({{"id", each.id}, {"model", each.kind->model}, {"hp", each.hp}, {"maxHp", each.hp}});
      }
    }
    nlohmann::json actions = nlohmann::json::array();
    // The sides take turns, each hero in its place; the dead are passed over.
    for (int turn = 0; actions.size() < kMostActions && Winner() == 0; ++turn) {
      Fighter& caster = m_Sides[turn % 2][(turn / 2) % 5];
      if (caster.hp > 0) actions.push_back(Act(caster, turn % 2));
    }
    const int foes = static_cast<int>(
        std::count_if(m_Sides[1].begin(), m_Sides[1].end(), [](const Fighter& each) { return each.hp <= 0; }));
    return {{"heroes", heroes}, {"actions", actions}, {"winner", Winner()}, {"reward", foes * kRewardPerFoe}};
  }

 private:
  int Winner() {
    if (Living(m_Sides[1]).empty()) return 1;
    if (Living(m_Sides[0]).empty()) return 2;
    return 0;
  }

  nlohmann::json Act(Fighter& caster, int side) {
    const Kind& kind = *caster.kind;
    const bool ultimate = kind.ultimate && ++caster.actions % 2 == 1;
    const std::vector<Fighter*> foes = Living(m_Sides[1 - side]);
    std::vector<Fighter*> targets;
    if (kind.heals) {
      std::vector<Fighter*> friends = Living(m_Sides[side]);
      targets.push_back(*std::min_element(friends.begin(), friends.end(), [](const Fighter* a, const Fighter* b) {
        return a->hp * b->kind->maxHp < b->hp * a->kind->maxHp;
      }));
    } else if (ultimate) {
      targets = foes;
    } else {
      targets.push_back(foes[std::uniform_int_distribution<size_t>(0, foes.size() - 1)(m_Random)]);
    }
    nlohmann::json hits = nlohmann::json::array();
    for (Fighter* target : targets) hits.push_back(Hit(kind, ultimate, *target));
    return {{"caster", caster.id}, {"skill", ultimate ? kind.ultimate : kind.skill}, {"targets", hits}};
  }

  nlohmann::json Hit(const Kind& kind, bool ultimate, Fighter& target) {
    std::uniform_real_distribution<double> chance(0, 1);
    const double roll = chance(m_Random);
    const bool dodged = !kind.heals && roll < 0.1;
    const bool parried = !kind.heals && !dodged && roll < 0.2;
    const bool critical = !dodged && chance(m_Random) < 0.2;
    double amount = kind.attack * (0.85 + 0.3 * chance(m_Random)) * (ultimate ? 0.8 : 1);
    if (critical) amount *= 1.8;
    if (parried) amount *= 0.5;
    if (dodged) amount = 0;
    const int delta = kind.heals ? std::min(static_cast<int>(amount), target.kind->maxHp - target.hp)
                                 : -std::min(static_cast<int>(amount), target.hp);
    target.hp += delta;
    return {{"id", target.id}, {"delta", delta}, {"hp", target.hp},       {"cri", critical},
            {"dod", dodged},   {"par", parried}, {"dead", target.hp <= 0}};
  }

  std::mt19937 m_Random;
  Side m_Sides[2];
};

}  // namespace

void ServeBattle(SampleServer& server) {
  // The report is of the one battle that the player's forces have fought, so that its reward is a thing to take once
  // and not a thing to ask for again and again. Its id tells the client which reward it has taken.
  nlohmann::json report = Battle(kReportId).Fight();
  report["id"] = kReportId;
  server.http.Route("/battle/report", [body = report.dump()](const ServedRequest&) {
    return ServedAnswer{.body = body, .contentType = "application/json"};
  });
}

}  // namespace orbis
