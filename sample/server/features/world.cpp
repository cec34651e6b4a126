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

// Two alliances face each other across the middle of the map, where a player's view begins. Forts stand on the
// middle of a tile, and those of one alliance lie close enough for their lands to meet.
constexpr AllianceRow kAlliances[] = {{"azure", "Azure Pact", "#3d8bff"}, {"crimson", "Crimson Host", "#ff4b3a"}};
constexpr FortRow kForts[] = {
    {"f1", "azure", 5105, 5105, "Stonewatch"},  {"f2", "azure", 5215, 5145, "Highmoor"},
    {"f3", "azure", 5125, 5235, "Ravenhold"},   {"f4", "azure", 5015, 5195, "Westgate"},
    {"f5", "crimson", 5405, 5045, "Emberfall"}, {"f6", "crimson", 5465, 5165, "Redcliff"},
    {"f7", "crimson", 5375, 5285, "Ashford"},
};
constexpr MarchRow kMarches[] = {{"f2", "f5", "azure"}, {"f7", "f3", "crimson"}, {"f4", "f1", "azure"}};

sample::WorldReply World() {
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
  return reply;
}

}  // namespace

void ServeWorld(SampleServer& server) {
  server.game.Handle<sample::WorldRequest>(
      sample::WORLD_REQUEST,
      [](GameSession& session, const sample::WorldRequest&) { session.Send(sample::WORLD_REPLY, World()); });
}

}  // namespace orbis
