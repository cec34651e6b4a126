/*
 * Switches the active render pipeline by a stack of assets: enabling a Pipeline component pushes
 * its asset, disabling it pops that asset, and after either change the top is made active.
 */
#include "map/render/pipeline.h"

#include "core/helpers/orbis_list_extend.h"
#include "engine/render/graphics.h"

namespace orbis {

void PipelineManager::Push(Ref<RenderPipelineAsset> asset) {
  RenderPipelineAssets.push_back(std::move(asset));
  SetTopPipeline();
}

void PipelineManager::Pop(const Ref<RenderPipelineAsset>& asset) {
  // The search starts at the bottom: with A, B, A on the stack, popping A leaves B, A, and A stays
  // active.
  const auto found = std::find(RenderPipelineAssets.begin(), RenderPipelineAssets.end(), asset);
  if (found != RenderPipelineAssets.end()) RenderPipelineAssets.erase(found);
  SetTopPipeline();
}

void PipelineManager::SetTopPipeline() {
  if (!RenderPipelineAssets.empty()) Graphics::Get().renderPipelineAsset = OrbisListExtend::Last(RenderPipelineAssets);
}

void Pipeline::OnEnable() {
  if (RenderPipelineAsset) PipelineManager::Instance().Push(RenderPipelineAsset);
}

void Pipeline::OnDisable() {
  if (RenderPipelineAsset) PipelineManager::Instance().Pop(RenderPipelineAsset);
}

}  // namespace orbis
