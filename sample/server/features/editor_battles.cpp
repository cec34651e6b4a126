/*
 * Answers "/battle" by turning a JSON list of heroes into fighters, playing the fight out and
 * writing the report as nested tables in text. Nothing is random and nothing is kept between
 * requests, so the same heroes in the same order give the same report. Bad input travels as an
 * exception from the parsing up to the route, which answers it with status 400.
 */
#include <nlohmann/json.hpp>

#include "server/features/features.h"

namespace orbis {
namespace {

// If both sides still stand after this many rounds, the fight ends with winner 0.
constexpr int kMostRounds = 40;

struct Fighter {
  int id = 0;
  int team = 0;
  int type = 0;
  int level = 0;
  int rank = 0;
  int star = 0;
  int hp = 0;
  int attack = 0;
};

// A missing key throws out of at(), and a number written as 5.0 is refused because the JSON
// library holds it as a float. Both bounds are themselves allowed.
int Whole(const nlohmann::json& hero, const char* key, int low, int high) {
  const nlohmann::json& value = hero.at(key);
  if (!value.is_number_integer() || value.get<int>() < low || value.get<int>() > high) {
    throw std::invalid_argument(key);
  }
  return value.get<int>();
}

/// The heroes of a request, or an exception for one that is not a list of well-formed heroes.
std::vector<Fighter> Fighters(const std::string& request) {
  const nlohmann::json heroes = nlohmann::json::parse(request);
  if (!heroes.is_array()) throw std::invalid_argument("herodata");
  std::vector<Fighter> fighters;
  for (const nlohmann::json& hero : heroes) {
    const std::string team = hero.at("Team").get<std::string>();
    if (team != "A" && team != "B") throw std::invalid_argument("Team");
    Fighter fighter{.team = team == "A" ? 1 : 2,
                    .type = Whole(hero, "Type", 0, 1'000'000),
                    .level = Whole(hero, "Level", 1, 1000),
                    .rank = Whole(hero, "Rank", 0, 100),
                    .star = Whole(hero, "Star", 0, 100)};
    // The tens digit is the team and the last digit the place: "B" at Pos 3 becomes 23. Battle
    // gets the place back with id % 10, so places must stay below 10.
    fighter.id = fighter.team * 10 + Whole(hero, "Pos", 1, 5);
    // Level 10, Type 7, Rank 1 and Star 2 give 1000 + 200 + 200 = 1400 hp and 80 + 10 * 10 / 2 +
    // 20 + 30 = 180 attack. The division comes after the product and drops a remainder.
    fighter.hp = 1000 + 20 * fighter.level + 100 * fighter.star;
    // Each kind of hero hits a little differently, so that equal sides need not tie.
    fighter.attack = 80 + fighter.level * (3 + fighter.type % 10) / 2 + 20 * fighter.rank + 15 * fighter.star;
    fighters.push_back(fighter);
  }
  return fighters;
}

/// Each living hero in turn strikes the first living hero of the other side, until one side has fallen.
std::string Battle(std::vector<Fighter> fighters) {
  std::string heroes;
  for (const Fighter& hero : fighters) {
    heroes +=
        fmt::format("    {{ id = {}, team = {}, pos = {}, type = {}, level = {}, rank = {}, star = {}, hp = {} }},\n",
                    hero.id, hero.team, hero.id % 10, hero.type, hero.level, hero.rank, hero.star, hero.hp);
  }
  const auto standing = [&](int team) {
    return std::any_of(fighters.begin(), fighters.end(), [&](const Fighter& f) { return f.team == team && f.hp > 0; });
  };
  std::string rounds;
  for (int round = 0; round < kMostRounds && standing(1) && standing(2); ++round) {
    // Heroes strike in the order of the request, whatever their team, and damage counts at once:
    // one felled earlier in a round does not strike in it.
    for (Fighter& caster : fighters) {
      if (caster.hp <= 0) continue;
      const auto target = std::find_if(fighters.begin(), fighters.end(),
                                       [&](const Fighter& f) { return f.team != caster.team && f.hp > 0; });
      if (target == fighters.end()) break;
      // The report gives the full attack as damage even when less hp was left: 180 against 50 is
      // written as damage 180, hp 0.
      target->hp = std::max(0, target->hp - caster.attack);
      rounds += fmt::format("    {{ caster = {}, target = {}, damage = {}, hp = {} }},\n", caster.id, target->id,
                            caster.attack, target->hp);
    }
  }
  // A side without heroes counts as fallen, so the other wins without a round; with no heroes at
  // all the winner is 0.
  const int winner = standing(1) && !standing(2) ? 1 : standing(2) && !standing(1) ? 2 : 0;
  return fmt::format("{{\n  heroes = {{\n{}  }},\n  rounds = {{\n{}  }},\n  winner = {},\n}}\n", heroes, rounds,
                     winner);
}

}  // namespace

void ServeEditorBattles(SampleServer& server) {
  server.http.Route("/battle", [](const ServedRequest& request) {
    const auto herodata = request.parameters.find("herodata");
    if (herodata == request.parameters.end()) return ServedAnswer{.body = "no herodata\n", .status = 400};
    try {
      return ServedAnswer{.body = Battle(Fighters(herodata->second))};
    } catch (const std::exception&) {
      return ServedAnswer{.body = "bad herodata\n", .status = 400};
    }
  });
}

}  // namespace orbis
