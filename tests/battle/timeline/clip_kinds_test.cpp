/*
 * Loads one timeline that has a track for each row of a table of clip kinds, and checks that the
 * clips are read properly and can be played. EveryKind is that table: SetUp writes its rows as
 * tracks in the same order, so the first test can compare track and row by index. It writes each
 * loaded clip back to JSON, then uses Keys to compare the names of the members and Holds to
 * compare their values. The second test plays the whole timeline at once and lists the errors that
 * this must give.
 */
#include <nlohmann/json.hpp>

#include "engine/reflect/type_registry.h"
#include "engine/scene/document.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "support/content_test.h"
#include "support/sounds.h"

namespace orbis {
namespace {

/// A track kind, and one clip of a kind that it takes, as content writes it with every field away from its default.
struct Authored {
  // The name under which the type registry knows the track; the first test looks it up there.
  const char* track;
  std::string asset;
};

// Members without the outer braces, for the rows whose clips spawn an effect, which may append
// more after a comma. `initPosition` gives just its value: a record is written back whole, so the
// comparison accepts further members in it.
constexpr char kEffectFields[] = R"("index": 1, "target_index": 2, "effectPrefab": "@effects/Spark",
  "fireNode": {"nodeType": "Caster", "nodeName": "hand"}, "mountNode": {"nodeType": "Global", "nodeName": "sky"},
  "hitNode": {"nodeType": "Target", "nodeName": "head", "skill_index": 1, "target_index": 2},
  "initScale": {"enable": true, "value": [2, 2, 2]}, "initRotation": {"enable": true, "value": [0, 90, 0]},
  "initPosition": {"value": [0, 1, 0]})";
// The same kind of fragment, for the clips on object control tracks. The list holds a record, so
// Holds has to look inside arrays as well.
constexpr char kControlFields[] = R"("refControl": {"exposedName": "hero"}, "refTarget": {"exposedName": "hand"},
  "ease_1": "OutQuad", "testlist": [{"exposedName": "hand"}], "isSpeedBase": true, "dotSpeed": 1.5)";

// The comma is added only when there are fields, so a kind without any becomes {"type":
// "TrackTest"} in form, with no comma left dangling before the brace.
std::string AssetOf(const char* type, const std::string& fields = "") {
  return fmt::format(R"({{"type": "{}"{}{}}})", type, fields.empty() ? "" : ", ", fields);
}

// SetUp and the first test each call this and match the results by index, so the order must be the
// same on each call. A new row has to give its fields values other than the defaults, because
// defaults are left out on writing and the names would then differ. Enums are given by name, as
// they are written, and the fractions used here, such as 0.25 and 1.5, are exact in binary, so
// they compare equal even after being held as a float.
std::vector<Authored> EveryKind() {
  return {
      {"PlayableTrack", AssetOf("PlayableEffectMountAsset", std::string(kEffectFields) + R"(, "multiple": true)")},
      {"PlayableTrack", AssetOf("PlayableEffectMountAllAsset", kEffectFields)},
      {"PlayableTrack", AssetOf("PlayableEffectRangeMountAsset", kEffectFields)},
      {"PlayableTrack",
       AssetOf("PlayableEffectBallisticAsset", std::string(kEffectFields) + R"(, "scaleWithDistance": true,
           "normalDistance": 5)")},
      {"PlayableTrack", AssetOf("PlayableEffectMoveAsset", std::string(kEffectFields) + R"(, "directionCorrect": false,
           "destroyDelayTime": 0.5, "m_Ease": "InOutSine")")},
      {"PlayableTrack",
       AssetOf("PlayableEffectJumpAsset", std::string(kEffectFields) + R"(, "jumpPower": 3, "jumpTimes": 2,
           "directionCorrect": false)")},
      {"PlayableTrack", AssetOf("PlayableEffectBezierMoveAsset", std::string(kEffectFields) + R"(, "bezierPower": 4,
           "EnableRandomOffset": false, "m_Ease": "OutBack", "RandomOffsetX": [-1, 1], "RandomOffsetY": [0, 2],
           "RandomOffsetZ": [1, 3])")},
      {"PlayableTrack", AssetOf("PlayableCasterTurnAsset", R"("index": 1, "targetNode": {"nodeType": "Target",
           "nodeName": "head"}, "useLocalOffset": true, "localOffset": [0, 0, 4], "useGlobalOffset": true,
           "globalOffset": [0, 0, 6])")},
      {"PlayableTrack", AssetOf("PlayableLocalRotateToAsset", R"("target_index": 1, "rotation": [0, 270, 0])")},

      {"PlayableTrack", AssetOf("PlayableBattleHeroPowerInfoCallAsset", R"("powerSelector": {"target_type": "Team",
           "skill_index": 1, "target_index": 2, "power_times": 3, "callname": "BuffAttach"}, "callname": "None")")},
      {"PlayableTrack", AssetOf("PlayableBattlePlayEffectAsset", R"("index": 2, "effectType": "PreEffect")")},
      {"PlayableTrack", AssetOf("PlayableBattleShowEffectNameAsset", R"("targetSelector": {"nodeType": "Caster",
           "nodeName": "hand"}, "textColor": [1, 0.5, 0, 1])")},
      {"PlayableBattleAudioMountTrack",
       AssetOf("PlayableBattleAudioMountAsset", R"("mountNodeSelector": {"nodeType": "Target", "nodeName": "hand"},
           "clip": "@sounds/Hit", "m_Duration": 2.5)")},
      {"PlayableTrack", AssetOf("PlayableBuffIconEnableAsset", R"("index": 1, "target_index": 2)")},

      {"PlayableTrack", AssetOf("AnimatorPlayableAsset", R"("_refAnimator": {"_RefName": "body"}, "layerIndex": 1,
           "stateName": "Cast", "loopTimes": 2, "selector": {"selectType": "SetInt", "valueInt": 2,
           "valueName": "Normal"}, "endSelector": {"selectType": "SetBool", "valueBool": true, "valueName": "Done"},
           "m_Duration": 1.5, "stateNameHash": 77)")},
      {"PlayableCameraShakeTrack", AssetOf("PlayableCameraShakeAsset", R"("m_Power": [1, 2, 0])")},
      {"PlayableTrack", AssetOf("PlayableDestroyObjectAsset", R"("ObjectToDestroy": {"exposedName": "spark"})")},
      {"PlayableTrack",
       AssetOf("PlayableFireVisibleAsset", R"("VisibleObject": {"exposedName": "spark"}, "Visible": true)")},
      {"PlayableTrack", AssetOf("PlayableMountAsset", R"("EnableGenericBinding": true, "EnableInitScale": true,
           "InitScale": [2, 2, 2], "EnableInitRotation": true, "InitRotation": [0, 45, 0], "EnableInitPosition": true,
           "InitPosition": [0, 1, 0], "EffectPrefab": "@effects/Spark", "NodeInit": "hand", "NodeMount": "hero",
           "NodeTarget": "spark", "inline": true)")},
      {"PlayableTrack", AssetOf("PlayableNestAsset", R"("_refObject": {"_RefName": "encore"}, "playOnStart": true,
           "playOnEnd": true)")},
      {"PlayableObjectMountTrack", AssetOf("PlayableObjectMountAsset", R"("effectPrefab": "@effects/Spark",
           "refMountNode": {"_RefName": "hand"})")},
      {"PlayableObjectControlTrack", AssetOf("PlayableObjectControlAsset", kControlFields)},
      {"PlayableObjectControlTrack", AssetOf("PlayableObjectSetPositionAsset", kControlFields)},
      {"PlayableObjectControlTrack", AssetOf("PlayableObjectDirectionMovetoAsset", kControlFields)},
      {"PlayableObjectControlTrack",
       AssetOf("PlayableObjectPathFindAsset",
               std::string(kControlFields) + R"(, "refNodesParent": {"exposedName": "hero"})")},
      {"PlayableObjectControlTrack", AssetOf("PlayableObjectPathMoveAsset", std::string(kControlFields) + R"(,
           "MoveSetting": {"duration": 2, "ease": "InQuad"}, "RotateSetting": {"isUseDuration": false,
           "isUseSpeed": true, "speed": 90})")},
      {"PlayableTrack", AssetOf("PlayableObjectMovetoAsset",
                                R"("refControl": {"exposedName": "hero"}, "refTarget": {"exposedName": "hand"},
           "isUseDuration": true, "dotDuration": 0.5, "isUseSpeed": true, "speed": 4)")},
      {"PlayableTrack", AssetOf("PlayableObjectLookAtAsset",
                                R"("tControl": {"exposedName": "hero"}, "tTarget": {"exposedName": "hand"})")},
      {"PlayableTrack", AssetOf("PlayableBulletTimeAsset", R"("BulletTimeTimeScale": 0.25)")},
      {"PlayableTrack", AssetOf("SelectorPlayableAsset")},
      {"TrackTest", AssetOf("SelectorPlayableAsset")},

      {"PlayableTrack", AssetOf("PlayableLuaTableAsset", R"("_luaEventName": "Cheer", "_luaTablePath": "Clips.Cheer",
           "_param": "loud", "_objectControl": {"exposedName": "hero"})")},
      {"PlayableTrack", AssetOf("PlayableLuaCallAsset", R"("_luaCallPath": "Clips.Call")")},
      {"PlayableTrack", AssetOf("UnitAttackTimelineAsset")},
  };
}

/// Whether `written` holds all that `authored` says. A record inside is written whole, so there it may say more.
bool Holds(const Json& written, const Json& authored) {
  // Arrays must agree in length and order, but their elements are compared by this same function,
  // so a record in a list may also say more than was authored.
  if (authored.is_array()) {
    if (!written.is_array() || written.size() != authored.size()) return false;
    for (size_t index = 0; index < authored.size(); ++index) {
      if (!Holds(written[index], authored[index])) return false;
    }
    return true;
  }
  // Plain values must be equal. The JSON library compares whole and fractional numbers by value,
  // so an authored 2 matches a written 2.0.
  if (!authored.is_object()) return written == authored;
  if (!written.is_object()) return false;
  // Only authored members are visited. If {"nodeType": "Caster"} comes back with a "nodeName" as
  // well, it still holds; at the top level it is Keys that catches such additions.
  for (const auto& [key, value] : authored.items()) {
    // The check for the key must come first: reading a missing key from a constant JSON object is
    // undefined.
    if (!written.contains(key) || !Holds(written[key], value)) return false;
  }
  return true;
}

/// The names of an asset's members: what is left out is at its default.
std::vector<std::string> Keys(const Json& json) {
  // This takes the top level alone; members of nested records do not appear, so a record written
  // whole does not upset the comparison.
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

class ClipKindsTest : public ContentTest {
 protected:
  // The spark and the sound have to exist because rows refer to them as "@effects/Spark" and
  // "@sounds/Hit".
  void SetUp() override {
    WriteAsset("Bundles/effects/Spark.json", R"({"name": "Spark"})");
    WriteAsset("Bundles/sounds/Hit.wav", ToneWav(400, 0.1f));
    Json timeline = {{"type", "TimelineAsset"}, {"tracks", Json::array()}};
    for (const Authored& kind : EveryKind()) {
      // The clip sits in one more pair of braces than an object needs, which makes "clips" an
      // array of one object. Each clip runs from 0.5 to 2.5 seconds, so during playback they all
      // overlap.
      timeline["tracks"].push_back(
          {{"type", kind.track}, {"clips", {{{"start", 0.5}, {"duration", 2}, {"asset", ParseJson(kind.asset)}}}}});
    }
    WriteAsset("Bundles/battleeffect/everykind/EveryKind.json", timeline.dump());
  }
};

TEST_F(ClipKindsTest, EveryKindIsReadFromABundleAsItsKindWithItsFields) {
  const Ref<TimelineAsset> timeline = LoadAsset<TimelineAsset>("battleeffect/everykind/EveryKind");
  ASSERT_TRUE(timeline);
  // Assets are recognised by identity: this works because loading an address again gives the
  // object that the clips already refer to. The addresses have no "@", yet the written reference
  // must have it to equal the authored one.
  const std::map<const Object*, std::string> addresses = {{LoadAsset("effects/Spark").get(), "effects/Spark"},
                                                          {LoadAsset("sounds/Hit").get(), "sounds/Hit"}};
  const AssetPathOf pathOf = [&](const Object& object) {
    const auto found = addresses.find(&object);
    // An object that is not in the map gets an empty path, so a reference to the wrong asset shows
    // up as a difference in Holds.
    return found == addresses.end() ? std::string() : found->second;
  };

  const std::vector<Authored> kinds = EveryKind();
  // This has to stop the test on failure, since the loop uses one index for both lists.
  ASSERT_EQ(timeline->tracks.size(), kinds.size());
  for (size_t index = 0; index < kinds.size(); ++index) {
    const Json authored = ParseJson(kinds[index].asset);
    // Names the kind in any failure below, where the index alone would say little.
    SCOPED_TRACE(authored["type"].get<std::string>());
    const TrackAsset& track = *timeline->tracks[index];
    // Comparing the addresses of the type records asks for exactly this type; a track read as some
    // more general kind would not pass.
    EXPECT_EQ(&track.type(), TypeRegistry::global().Find(kinds[index].track));
    ASSERT_EQ(track.clips.size(), 1u);
    EXPECT_EQ(track.clips[0].start, 0.5);
    // The length comes from the timeline. Two rows have an "m_Duration" of their own, 2.5 and 1.5,
    // and neither may replace the 2 seconds given here.
    EXPECT_EQ(track.clips[0].duration(), 2);
    ASSERT_TRUE(track.clips[0].asset);
    const Json written = WriteDataAsset(*track.clips[0].asset, pathOf);
    // Equal names mean that no field was lost in reading, none was added, and none in the table is
    // at its default. The values are left to Holds.
    EXPECT_EQ(Keys(written), Keys(authored));
    EXPECT_TRUE(Holds(written, authored)) << written.dump();
  }
}

TEST_F(ClipKindsTest, OnlyTheKindsWithoutAPlayableFailWhenTheyArePlayed) {
  // With `playOnAwake` off, nothing starts before the timeline has been assigned.
  auto& director = *Spawn(R"({"components": [{"type": "PlayableDirector", "playOnAwake": false}]})")
                        .GetComponent<PlayableDirector>();
  director.SetPlayableAsset(LoadAsset<TimelineAsset>("battleeffect/everykind/EveryKind"));
  director.Play();
  // The clips end at 2.5 seconds on the timeline. At a quarter of the speed their 2 seconds take
  // 8, so the end comes after about 0.5 + 8 = 8.5 seconds, within the 10.
  StepFor(10);  // the bullet-time clip slows the clock
  // A director that has reached its end reports Paused, so this shows that the clips that failed
  // did not keep the rest from finishing.
  EXPECT_EQ(director.state(), PlayState::Paused);
  // These two are the clips' own reports of what they lack here.
  console.ExpectError("can not find data tree on");
  console.ExpectError("there is no main camera to shake");
  console.ExpectError("PlayableBuffIconEnableAsset: creating its playable is not implemented");
  console.ExpectError("UnitAttackTimelineAsset: creating its playable is not implemented");
}

}  // namespace
}  // namespace orbis
