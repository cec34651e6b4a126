#pragma once

#include "engine/reflect/event.h"
#include "engine/render/draw_item.h"
#include "engine/render/pipeline/render_pipeline_asset.h"

namespace orbis {

class Camera;
class GraphicsDevice;

/// The engine's drawing. Each frame, after the late updates: `onBeforeFrame`; for each camera, by depth,
/// `onBeginCamera` and its passes; then `onOverlay` and the overlay's draws.
class Graphics {
 public:
  static void Describe(TypeBuilder<Graphics>& type);
  static Graphics& Get();

  /// Starts with a `NullDevice`.
  Graphics();
  ~Graphics();

  GraphicsDevice& device() const;
  /// Before anything is drawn: the globals start afresh.
  void SetDevice(std::unique_ptr<GraphicsDevice> device);
  /// For a run that nobody watches: the screen's pixels are left out until `screenTexture` asks for them.
  void SetDrawOnDemand(bool onDemand) { m_OnDemand = onDemand; }

  /// Null gives the defaults.
  Ref<RenderPipelineAsset> renderPipelineAsset;
  /// While off, no draws are merged, whatever the pipeline asset says.
  bool batching = true;

  Event<> onBeforeFrame;
  /// The moment to `Submit` what this camera is to draw beside the scene's renderers.
  Event<Camera&> onBeginCamera;
  /// The moment to `SubmitOverlay`.
  Event<> onOverlay;

  /// Adds a draw to the camera that is beginning; it is culled and sorted like a renderer's.
  void Submit(const DrawItem& item) { SubmitInstances(item, {&item.matrix, 1}); }
  void SubmitInstances(const DrawItem& item, std::span<const Matrix4> matrices);
  /// Adds draws that stay together and in their order. The first's layer, queue and sorting order count for all, and
  /// they are as far from the camera as `position`.
  void SubmitOrdered(std::span<const DrawItem> items, Vector3 position);
  /// Draws over all cameras, in the order of the calls. Its space is the screen's pixels, with no depth test.
  void SubmitOverlay(const DrawItem& item);

  /// Throws if another camera is drawing.
  void Render(Camera& camera);
  /// Draws `source` over all of `destination` (null: the screen) through the material's first pass, or as it is.
  void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = {});
  /// The last frame, or as much of the current one as is drawn.
  const Ref<RenderTexture>& screenTexture();
  /// Null reads the screen, as opaque.
  Picture ReadPixels(const Ref<RenderTexture>& texture = {});

  PropertyBlock& globals();
  KeywordSet& globalKeywords();

 private:
  enum class Stage { Idle, Frame, BeginCamera, Camera, Overlay };
  struct Pipeline;

  void RenderFrame();
  void Draw(bool observed);
  void DrawCamera(Camera& camera);
  void DrawOverlay();
  void FitScreen();
  void RequireStage(Stage stage, std::string_view event) const;

  std::unique_ptr<Pipeline> m_Pipeline;
  Ref<RenderPipelineAsset> m_DefaultAsset;
  Ref<RenderTexture> m_Screen;
  std::vector<Ref<Camera>> m_Cameras;
  Stage m_Stage = Stage::Idle;
  bool m_OnDemand = false;
  bool m_ScreenIsDrawn = false;
};

}  // namespace orbis
