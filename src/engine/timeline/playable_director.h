#pragma once

#include <map>
#include <optional>

#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"
#include "engine/timeline/playable_graph.h"

namespace orbis {

/// What a director does at the end of its timeline.
enum class DirectorWrapMode {
  /// Stops.
  None,
  /// Stays on the last frame, done but still valid.
  Hold,
  Loop,
};

/// The clock that moves a director; a manual one moves only when it is evaluated.
enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };

enum class PlayState { Paused, Playing };

/// Plays a timeline in a scene, and lends it the scene's objects. It stops when it is disabled.
class PlayableDirector : public Component, public IExposedPropertyTable {
 public:
  static void Describe(TypeBuilder<PlayableDirector>& type);

  /// Plays whenever it is enabled.
  bool playOnAwake = true;
  /// Where a run begins.
  double initialTime = 0;
  DirectorWrapMode wrapMode = DirectorWrapMode::None;
  DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
  /// Raised after a run's graph has been destroyed, however it ended.
  Event<> stopped;

  const Ref<PlayableAsset>& playableAsset() const { return m_Asset; }
  /// Ends the run of another asset.
  void SetPlayableAsset(Ref<PlayableAsset> asset);
  /// Those of the asset; none without one.
  std::vector<PlayableBinding> outputs() const;
  /// That of the current run, or else of the last, which is no longer valid. Never null.
  const std::shared_ptr<PlayableGraph>& playableGraph() const { return m_Graph; }
  PlayState state() const { return m_Graph->IsPlaying() ? PlayState::Playing : PlayState::Paused; }
  double duration() const;
  double time() const;
  /// Jumps. Between runs, it takes the place of `initialTime` for the next.
  void SetTime(double time);

  /// Begins a run unless one is under way, and plays it. Its first frame, at the end of this frame's updates, shows its
  /// start. Does nothing without an asset or while the director is disabled or inactive.
  void Play();
  void Pause() { m_Graph->Stop(); }
  void Resume() { m_Graph->Play(); }
  void Stop();
  /// Shows the present time now, beginning a run that stands still if there is none.
  void Evaluate();

  /// The object that the output of `source`, a track of the asset, acts on.
  Ref<Object> GetGenericBinding(const PlayableAsset& source) const;
  void SetGenericBinding(const PlayableAsset& source, Ref<Object> object);
  /// Changes with every binding that is set.
  int64_t bindingsVersion() const { return m_BindingsVersion; }

  Ref<Object> GetReferenceValue(const std::string& name, bool& valid) const override;
  void SetReferenceValue(const std::string& name, Ref<Object> object) override { m_References[name] = object; }
  void ClearReferenceValue(const std::string& name) override { m_References.erase(name); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The graph of the current run or of a new one; one that is not valid when there can be none.
  std::shared_ptr<PlayableGraph> EnsureGraph();
  void Advance();
  std::string BindingKey(const PlayableAsset& source) const;

  Ref<PlayableAsset> m_Asset;
  /// By the track's name; the second track of one name is "name#2".
  std::map<std::string, Ref<Object>> m_Bindings;
  std::map<std::string, Ref<Object>> m_References;

  std::shared_ptr<PlayableGraph> m_Graph = std::make_shared<PlayableGraph>();
  std::optional<double> m_NextStart;
  int64_t m_BindingsVersion = 0;
  bool m_FirstFrame = false;
  ListenerId m_Listener = 0;
};

}  // namespace orbis
