#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

using ClipKindsTest = GameTest;

/// Every kind of clip and track that is described comes back from a packed bundle as itself, and a director plays a
/// timeline of all of them from start to end without a fault, though none has a battle to act on.
TEST_F(ClipKindsTest, EveryKindLoadsFromABundleAsItselfAndPlays) {
  const TypeRegistry& types = TypeRegistry::global();
  const TypeInfo& clipBase = *types.Find("Engine.PlayableAsset");
  const TypeInfo& trackBase = *types.Find("Engine.TrackAsset");
  const TypeInfo& timelineKind = *types.Find("Engine.TimelineAsset");
  std::vector<std::string> clipKinds, trackKinds, clips, tracks;
  for (const auto& [name, type] : types.types()) {
    if (!type->IsA(clipBase) || type == &clipBase || type == &timelineKind || !type->createObject) continue;
    (type->IsA(trackBase) ? trackKinds : clipKinds).emplace_back(name);
  }
  for (size_t i = 0; i < clipKinds.size(); ++i)
    clips.push_back(
        fmt::format(R"({{"start": {}, "duration": 0.1, "asset": {{"type": "{}"}}}})", i * 0.1, clipKinds[i]));
  for (const std::string& kind : trackKinds) tracks.push_back(fmt::format(R"({{"type": "{}"}})", kind));
  tracks.push_back(
      fmt::format(R"({{"type": "Engine.PlayableTrack", "name": "Clips", "clips": [{}]}})", fmt::join(clips, ",")));
  WriteAsset("Bundles/battleeffect/allkinds/AllKinds.json",
             fmt::format(R"({{"type": "TimelineAsset", "tracks": [{}]}})", fmt::join(tracks, ",")));
  Boot();
  ASSERT_GT(clipKinds.size(), 30u);
  ASSERT_GE(trackKinds.size(), 4u);

  const auto timeline =
      Lua<Ref<TimelineAsset>>("return Game.ResourceController.LoadTimelineAsset('battleeffect/allkinds/allkinds')");
  ASSERT_TRUE(timeline);
  std::vector<std::string> loadedClips, loadedTracks;
  for (const Ref<TrackAsset>& track : timeline->tracks) {
    loadedTracks.emplace_back(track->type().name);
    for (const TimelineClip& clip : track->clips) loadedClips.emplace_back(clip.asset->type().name);
  }
  loadedTracks.pop_back();
  EXPECT_EQ(loadedClips, clipKinds);
  EXPECT_EQ(loadedTracks, trackKinds);

  AddCamera({0, 0, -10}).isMain = true;
  auto& director = SceneObject::Create("Player").AddComponent<PlayableDirector>();
  // Bullet time slows the game's clock on the way, which must not slow the run itself.
  director.timeUpdateMode = DirectorUpdateMode::UnscaledGameTime;
  director.SetPlayableAsset(timeline);
  director.Play();
  EXPECT_NEAR(director.duration(), clipKinds.size() * 0.1, 1e-6);
  StepFor(director.duration() + 0.5);
  EXPECT_EQ(director.state(), PlayState::Paused) << director.time();
  EXPECT_EQ(Lua<float>("return Engine.Time.timeScale"), 1);
  // The bases and the kinds that the game never plays say so; the clip that wants a data tree finds none here.
  EXPECT_EQ(console.TakeErrors("creating its playable is not implemented"), 5);
  console.ExpectError("can not find data tree on Player");
}

}  // namespace
}  // namespace orbis
