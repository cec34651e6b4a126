#pragma once

#include "battle/timeline/effect_clips/effect_clip.h"
#include "core/scene/bezier.h"
#include "engine/tween/tween.h"

// Effects that go from the fire node to where the hit node is as the clip begins.
namespace orbis {

class PlayableEffectBallistic : public PlayableEffectBehavior {
 public:
  explicit PlayableEffectBallistic(float distance) : normalDistance(distance) {}

  float normalDistance;

 private:
  void Begin(const Playable&) override;
};

/// A beam: the effect stays at the fire node, and its particles are stretched to reach the hit node.
class PlayableEffectBallisticAsset : public PlayableEffectAsset {
 public:
  static void Describe(TypeBuilder<PlayableEffectBallisticAsset>& type);

  /// Kept with the content.
  bool scaleWithDistance = false;
  /// How far the template reaches as it is; 0 leaves it so.
  float normalDistance = 0;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override {
    return MakeBehaviour<PlayableEffectBallistic>(GetPlayingInfo(owner), normalDistance);
  }
};

/// The base of effects that travel for as long as their clip lasts, and end on arriving.
class PlayableEffectFlight : public PlayableEffectBehavior {
 public:
  TweenHandle tweenMoveTo;

  void OnPlayableDestroy(const Playable&) override { Release(); }

 protected:
  void Fly(TweenHandle tween, Ease ease);
  virtual void Release();
};

struct StraightFlight {
  /// Points the effect where it is going.
  bool directionCorrect = true;
  /// Seconds for which the effect stays after it has arrived, so that its trail can fade.
  float destroyDelayTime = -1;
  Ease m_Ease = Ease::Linear;
};

class PlayableEffectMove : public PlayableEffectFlight, public StraightFlight {
 public:
  explicit PlayableEffectMove(const StraightFlight& flight) : StraightFlight(flight) {}

  Vector3 hitPosition;

  void PrepareFrame(const Playable&) override;

 private:
  void Begin(const Playable& playable) override;
  void Release() override;
};

class PlayableEffectMoveAsset : public PlayableEffectAsset, public StraightFlight {
 public:
  static void Describe(TypeBuilder<PlayableEffectMoveAsset>& type);

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

struct JumpingFlight {
  /// The height of each arc.
  float jumpPower = 10;
  int jumpTimes = 1;
  /// Kept with the content.
  bool directionCorrect = true;
};

class PlayableEffectJump : public PlayableEffectFlight, public JumpingFlight {
 public:
  explicit PlayableEffectJump(const JumpingFlight& flight) : JumpingFlight(flight) {}

 private:
  void Begin(const Playable& playable) override;
};

class PlayableEffectJumpAsset : public PlayableEffectAsset, public JumpingFlight {
 public:
  static void Describe(TypeBuilder<PlayableEffectJumpAsset>& type);

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

struct CurvedFlight {
  /// How far to the left of the straight way the two control points lie.
  float bezierPower = 10;
  bool EnableRandomOffset = true;
  Ease m_Ease = Ease::Linear;
  /// The ranges of a further offset of both control points, drawn for each flight.
  Vector2 RandomOffsetX;
  Vector2 RandomOffsetY;
  Vector2 RandomOffsetZ;

  Bezier CurveBetween(Vector3 from, Vector3 to) const;
};

class PlayableEffectBezierMove : public PlayableEffectFlight, public CurvedFlight {
 public:
  explicit PlayableEffectBezierMove(const CurvedFlight& flight) : CurvedFlight(flight) {}

 private:
  void Begin(const Playable& playable) override;
};

class PlayableEffectBezierMoveAsset : public PlayableEffectAsset, public CurvedFlight {
 public:
  static void Describe(TypeBuilder<PlayableEffectBezierMoveAsset>& type);

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

}  // namespace orbis
