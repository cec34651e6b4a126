#pragma once

#include "server/sample_server.h"

// One function for each thing that the server does. It adds its routes and message handlers, which own their state.
namespace orbis {

/// "/update/latest" describes the content in `folder`, which has a "version.txt" and one folder a bundle under
/// "Bundles"; its zip is served beside that.
void ServeUpdate(SampleServer& server, const Path& folder);

/// "/battle/report" answers, as JSON, the one battle of five heroes a side that the server has fought: its id, the
/// heroes, every action with its caster, skill and targets, the winner and the reward.
void ServeBattle(SampleServer& server);

/// "/ip" echoes the caller's address, "/gateway" says where to connect, and any account may log in.
void ServeLogin(SampleServer& server);

/// The forts of two alliances and the marches between them, for the world map, and for the server's first three days
/// a festival at one of the forts.
void ServeWorld(SampleServer& server);
/// "/language/translate/v2" answers as a translation service would, with a plain stand-in for the translation, and
/// "/news" is the page of the game's news.
void ServePages(SampleServer& server);
/// "/battle" fights out a test battle between the heroes of the query's "herodata" and answers its report.
void ServeEditorBattles(SampleServer& server);

}  // namespace orbis
