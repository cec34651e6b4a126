#pragma once

#include "engine/render/pipeline/render_pipeline_asset.h"
#include "engine/scene/singleton.h"

namespace orbis {

/// A stack of pipeline assets whose top is the active one. Emptying it leaves the last one active.
class PipelineManager : public Singleton<PipelineManager> {
 public:
  void Push(Ref<RenderPipelineAsset> asset);
  /// Removes the lowest entry of the asset.
  void Pop(const Ref<RenderPipelineAsset>& asset);
  void SetTopPipeline();

  std::vector<Ref<RenderPipelineAsset>> RenderPipelineAssets;
};

/// Keeps its asset on the stack while it is enabled.
class Pipeline : public Component {
 public:
  Ref<orbis::RenderPipelineAsset> RenderPipelineAsset;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbis
