/*
 * Draws the frame: the engine's render event leads to RenderFrame, which has Draw take the cameras
 * in depth order and then the overlay, and presents the screen. The stage, held in scoped values,
 * decides which calls are allowed: submissions while a camera begins or during the overlay, Render
 * only between cameras. The device's unobserved flag marks work whose pixels nobody will see, and
 * m_ScreenIsDrawn tells whether the screen holds a real picture. When it does not, screenTexture
 * draws the frame again on request. Device, context and renderer live together in one Pipeline,
 * which SetDevice replaces whole.
 */
#include "engine/render/graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/null/null_device.h"
#include "engine/render/pipeline/forward_sequence.h"
#include "engine/render/render_scene.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

const ShaderId kTimeId = "_Time";
const ShaderId kFogParametersId = "_FogParameters";

constexpr float kOverlayDepth = 10000;

}  // namespace

/// A device and all that is bound to it.
struct Graphics::Pipeline {
  explicit Pipeline(std::unique_ptr<GraphicsDevice> chosen) : device(std::move(chosen)) {}

  // The order of these members matters: the context is built from the device and the data, and the
  // renderer from the context, so each must be declared after what it uses.
  std::unique_ptr<GraphicsDevice> device;
  RenderingData data;
  RenderContext context{*device, data};
  ForwardRenderer renderer{context};
  ForwardSequence standardSequence;
};

Graphics& Graphics::Get() { return Service<Graphics>(); }

Graphics::Graphics() : m_DefaultAsset(CreateAsset<RenderPipelineAsset>()) {
  SetDevice(std::make_unique<NullDevice>());
  Engine::current().On(FramePhase::Render).Subscribe([this] { RenderFrame(); });
}

// Defined here because the unique_ptr needs the complete Pipeline to destroy it, and the header
// only declares that type.
Graphics::~Graphics() = default;

GraphicsDevice& Graphics::device() const { return *m_Pipeline->device; }

void Graphics::SetDevice(std::unique_ptr<GraphicsDevice> device) {
  m_Pipeline = std::make_unique<Pipeline>(std::move(device));
  m_ScreenIsDrawn = false;
}

PropertyBlock& Graphics::globals() { return m_Pipeline->context.globals; }

KeywordSet& Graphics::globalKeywords() { return m_Pipeline->context.globalKeywords; }

void Graphics::RequireStage(Stage stage, std::string_view event) const {
  if (m_Stage != stage) throw Error("such draws can only be submitted during {}", event);
}

void Graphics::SubmitInstances(const DrawItem& item, std::span<const Matrix4> matrices) {
  RequireStage(Stage::BeginCamera, "onBeginCamera");
  m_Pipeline->data.cullResults.Add(item, matrices);
}

void Graphics::SubmitOrdered(std::span<const DrawItem> items, Vector3 position) {
  RequireStage(Stage::BeginCamera, "onBeginCamera");
  m_Pipeline->data.cullResults.AddOrdered(items, position);
}

void Graphics::SubmitOverlay(const DrawItem& item) {
  RequireStage(Stage::Overlay, "onOverlay");
  // The caller's item is const and may be reused, so the depth test is changed on a copy.
  DrawItem overlay = item;
  overlay.depthTest = CompareFunction::Always;
  m_Pipeline->context.Draw(overlay);
}

void Graphics::Render(Camera& camera) {
  // Frame is allowed so that a handler of onBeforeFrame can render a camera; from onBeginCamera,
  // an image effect or onOverlay this throws.
  if (m_Stage != Stage::Idle && m_Stage != Stage::Frame) throw Error("a camera cannot render while another is drawing");
  FitScreen();
  const ScopedValue observed(device().unobserved, false);
  DrawCamera(camera);
}

void Graphics::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, const Ref<Material>& material) {
  // With a null destination and no frame under way, this may first draw a whole frame, so that the
  // blit lands on a finished picture.
  const Ref<RenderTexture>& target = destination ? destination : screenTexture();
  // Image effects share the fate of their camera's picture; any other result may be kept, so it is always drawn.
  const ScopedValue observed(device().unobserved, device().unobserved && m_Stage == Stage::Camera);
  m_Pipeline->context.Blit(source, target, target->area(), material);
}

const Ref<RenderTexture>& Graphics::screenTexture() {
  if (m_Stage != Stage::Idle) {
    // Too late for this frame, but whoever looks in the middle of one will look again.
    m_OnDemand = false;
  } else if (!m_ScreenIsDrawn) {
    // This is a complete frame, so onBeforeFrame, onBeginCamera and onOverlay run again for it.
    Draw(true);
  }
  return m_Screen;
}

Picture Graphics::ReadPixels(const Ref<RenderTexture>& texture) {
  if (texture) return m_Pipeline->context.ReadPixels(*texture);
  Picture picture = m_Pipeline->context.ReadPixels(*screenTexture());
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void Graphics::FitScreen() {
  // A minimised window may report a size of 0, which becomes 1, so the screen texture never has an
  // empty side.
  const Vector2Int size = glm::clamp(Engine::current().screen().size, 1, kMaxPictureSize);
  if (!m_Screen) m_Screen = RenderTexture::Create({});
  m_Screen->Reshape({size.x, size.y});
}

void Graphics::RenderFrame() {
  Draw(!m_OnDemand);
  // A frame that went straight to the window is gone once shown; whoever reads the screen has it drawn again.
  if (!device().Present(m_Screen->data())) m_ScreenIsDrawn = false;
  RenderScene::Get().ReportVisibility();
}

void Graphics::Draw(bool observed) {
  const ScopedValue stage(m_Stage, Stage::Frame);
  RenderContext& context = m_Pipeline->context;
  FitScreen();
  device().BeginFrame(m_Screen->data(), m_Screen->depthBuffer()->data());
  device().statistics = {};
  globals().SetFloat(kTimeId, Engine::current().clock().time());
  // Runs before the screen is made the target, so cameras rendered by a handler cannot leave their
  // own target in its place.
  onBeforeFrame.Invoke();

  const ScopedValue unobserved(device().unobserved, !observed);
  context.SetRenderTarget(m_Screen, m_Screen->depthBuffer(), m_Screen->area());
  context.Clear(kBlack, true);
  RenderScene::Get().CamerasByDepth(m_Cameras);
  for (const Ref<Camera>& camera : m_Cameras) {
    // The list was gathered before the loop, and an earlier camera's handlers may since have
    // destroyed or disabled this one.
    if (!camera || !camera->isActiveAndEnabled()) continue;
    // A camera with its own target texture is drawn even in an unobserved frame, since its picture
    // may be used elsewhere.
    const ScopedValue offscreen(device().unobserved, !observed && !camera->targetTexture);
    Guarded([&] { DrawCamera(*camera); });
  }
  DrawOverlay();
  context.EndFrame();
  m_ScreenIsDrawn = observed;
}

void Graphics::DrawCamera(Camera& camera) {
  const ScopedValue stage(m_Stage, Stage::BeginCamera);
  RenderScene& scene = RenderScene::Get();
  RenderingData& data = m_Pipeline->data;
  ForwardRenderer& renderer = m_Pipeline->renderer;
  data.Begin(camera, renderPipelineAsset ? *renderPipelineAsset : *m_DefaultAsset, m_Screen, scene.lights(),
             device().capabilities.stereo);
  // The switch can only turn batching off; an asset that has it off keeps it off.
  data.dynamicBatching &= batching;
  if (data.camera.viewport.empty()) return;
  onBeginCamera.Invoke(camera);
  // A handler may have destroyed the camera.
  if (!camera.alive()) return;

  // From here submissions throw. What the handlers submitted is already in cullResults, where the
  // scene's own renderers now join it.
  m_Stage = Stage::Camera;
  scene.Cull(camera, data.cullResults);
  if (RendererSetup* setup = camera.object().GetComponent<RendererSetup>()) {
    Guarded([&] { setup->Setup(renderer, data); });
  } else {
    m_Pipeline->standardSequence.Enqueue(renderer, data);
  }
  renderer.Execute(data);
  data.cullResults.Clear();
}

void Graphics::DrawOverlay() {
  if (onOverlay.empty()) return;
  const ScopedValue stage(m_Stage, Stage::Overlay);
  RenderContext& context = m_Pipeline->context;
  device().Mark("Overlay");
  context.SetRenderTarget(m_Screen, m_Screen->depthBuffer(), m_Screen->area());
  context.Clear({}, true);
  // One unit is one pixel, counted from the lower left corner: on an 800 by 600 screen, (400, 300)
  // is the middle. Depths from -10000 to 10000 stay in view.
  context.SetView({}, glm::ortho<float>(0, m_Screen->width(), 0, m_Screen->height(), -kOverlayDepth, kOverlayDepth));
  globals().SetVector(kFogParametersId, {});
  onOverlay.Invoke();
}

void Graphics::Describe(TypeBuilder<Graphics>& type) {
  type.StaticProperty(
          "renderPipelineAsset", [] { return Get().renderPipelineAsset; },
          [](Ref<RenderPipelineAsset> asset) { Get().renderPipelineAsset = std::move(asset); })
      .Static("Blit",
              [](Ref<Texture> from, Ref<RenderTexture> to, Ref<Material> through) { Get().Blit(from, to, through); })
      .Defaults(nullptr)
      .Static("ReadPixels", [](Ref<RenderTexture> texture) { return Texture::Create(Get().ReadPixels(texture)); })
      .Defaults(nullptr);
}

}  // namespace orbis
