#include <chrono>

#include "server/features/features.h"
#include "server/messages.pb.h"

namespace orbis {
namespace {

struct AllianceRow {
  const char* id;
  const char* name;
  const char* color;
};

struct FortRow {
  const char* rid;
  const char* alliance;
  int x;
  int z;
  const char* name;
};

struct MarchRow {
  const char* from;
  const char* to;
  const char* alliance;
};

// Two alliances face each other across the middle of the map, where a player's view begins: one to the south, one
// to the north. Forts stand on the middle of a tile, and those of one alliance lie close enough for their lands to
// meet; the north's reach a tile into the south's, and give way there.
constexpr AllianceRow kAlliances[] = {{"azure", "Azure Pact", "#3d8bff"}, {"crimson", "Crimson Host", "#ff4b3a"}};
constexpr FortRow kForts[] = {
    {"f1", "azure", 5175, 5045, "Stonewatch"},  {"f2", "azure", 5305, 5045, "Highmoor"},
    {"f3", "azure", 5175, 5175, "Ravenhold"},   {"f4", "azure", 5305, 5175, "Westgate"},
    {"f5", "crimson", 5175, 5295, "Emberfall"}, {"f6", "crimson", 5305, 5295, "Redcliff"},
    {"f7", "crimson", 5175, 5435, "Ashford"},
};
constexpr MarchRow kMarches[] = {{"f4", "f5", "azure"}, {"f6", "f2", "crimson"}, {"f7", "f6", "crimson"}};
// The Azure Pact's capital holds a festival for the first three nights of the server.
constexpr char kFestivalFort[] = "f3";
constexpr std::chrono::hours kFestivalLength{72};

sample::WorldReply World(std::chrono::system_clock::time_point festivalEnd) {
  sample::WorldReply reply;
  for (const AllianceRow& row : kAlliances) {
    sample::Alliance& alliance = *reply.add_alliances();
    alliance.set_id(row.id);
    alliance.set_name(row.name);
    alliance.set_color(row.color);
  }
  int index = 0;
  for (const FortRow& row : kForts) {
    sample::Fort& fort = *reply.add_forts();
    fort.set_rid(row.rid);
    fort.set_alliance(row.alliance);
    fort.set_index(++index);
    fort.set_x(row.x);
    fort.set_z(row.z);
    fort.set_name(row.name);
  }
  for (const MarchRow& row : kMarches) {
    sample::March& march = *reply.add_marches();
    march.set_from_rid(row.from);
    march.set_to_rid(row.to);
    march.set_alliance(row.alliance);
  }
  if (std::chrono::system_clock::now() < festivalEnd) {
    sample::Festival& festival = *reply.mutable_festival();
    festival.set_fort_rid(kFestivalFort);
    festival.set_end_time(festivalEnd.time_since_epoch() / std::chrono::seconds(1));
  }
  return reply;
}

}  // namespace

void ServeWorld(SampleServer& server) {
  server.game.Handle<sample::WorldRequest>(sample::WORLD_REQUEST,
                                           [festivalEnd = std::chrono::system_clock::now() + kFestivalLength](
                                               GameSession& session, const sample::WorldRequest&) {
                                             session.Send(sample::WORLD_REPLY, World(festivalEnd));
                                           });
}

}  // namespace orbis
