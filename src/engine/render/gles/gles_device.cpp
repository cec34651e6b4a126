/*
 * Carries out draws with OpenGL ES, into textures or straight into the window. `BeginFrame`
 * decides whether the screen lives in the window's own buffers, and it stays there until something
 * needs it as a texture, when `MoveScreenToTextures` copies it out for the rest of the frame.
 * `SetTarget` comes before clears and draws, which go to whatever frame buffer is bound. Textures,
 * meshes and shaders pass through `Current`, which makes or updates the device's copy just before
 * use. `Present` shows the frame and then holds the program back if the driver is too far behind.
 */
#include "engine/render/gles/gles_device.h"

#include <deque>

#include "engine/render/gles/gles_mesh.h"
#include "engine/render/gles/gles_shader.h"
#include "engine/render/gles/gles_texture.h"
#include "engine/render/gles/window.h"

namespace orbis {
namespace {

// Each table is in the order of its enumeration.
constexpr GLenum kComparisons[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

template <class Enum, size_t N>
GLenum ToGl(const GLenum (&table)[N], Enum value) {
  return table[static_cast<size_t>(value)];
}

void Enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

/// A target without depth tests nothing, as a frame buffer without a depth attachment would not.
void ApplyState(const RenderState& state, bool hasDepth) {
  // One and Zero simply overwrite, which needs no blending.
  Enable(GL_BLEND, state.sourceBlend != BlendFactor::One || state.destinationBlend != BlendFactor::Zero);
  // Alpha gathers as coverage, so that drawing over something opaque leaves it opaque.
  glBlendFuncSeparate(ToGl(kBlendFactors, state.sourceBlend), ToGl(kBlendFactors, state.destinationBlend), GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
  Enable(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // OpenGL writes no depth while the depth test is off, so a state that always passes but writes
  // depth must keep it on.
  Enable(GL_DEPTH_TEST, hasDepth && (state.depthWrite || state.depthTest != CompareFunction::Always));
  glDepthFunc(ToGl(kComparisons, state.depthTest));
  glDepthMask(state.depthWrite);
  glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
  Enable(GL_POLYGON_OFFSET_FILL, state.offsetFactor != 0 || state.offsetUnits != 0);
  glPolygonOffset(state.offsetFactor, state.offsetUnits);

  const StencilState& stencil = state.stencil;
  // The stencil shares the depth texture, so a target without depth has none either.
  Enable(GL_STENCIL_TEST, hasDepth && (stencil.compare != CompareFunction::Always || stencil.pass != StencilOp::Keep));
  glStencilFunc(ToGl(kComparisons, stencil.compare), stencil.reference, stencil.readMask);
  // The stored value changes only where both the stencil and the depth test pass.
  glStencilOp(GL_KEEP, GL_KEEP, ToGl(kStencilOps, stencil.pass));
  glStencilMask(stencil.writeMask);
}

// The same few frame buffers serve many textures, so what was attached before must go, or an old
// depth texture would stay in use. Attaching render buffer 0 detaches textures as well. Not for
// frame buffer 0, whose attachments cannot be changed.
void BindEmpty(GLenum binding, GLuint framebuffer) {
  glBindFramebuffer(binding, framebuffer);
  glFramebufferRenderbuffer(binding, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
  glFramebufferRenderbuffer(binding, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
}

// The scissor would cut the copy down to the last viewport, so it is off meanwhile, and on again
// after, as the rest of the device expects. Only colour may be smoothed when stretched: OpenGL
// refuses linear filtering for depth and stencil.
void BlitArea(PixelRect from, PixelRect to, GLbitfield buffer) {
  const bool stretched = from.width != to.width || from.height != to.height;
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                    to.y + to.height, buffer, stretched && buffer == GL_COLOR_BUFFER_BIT ? GL_LINEAR : GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
}

const PropertyBlock::Property* FirstValue(std::span<const PropertyBlock* const> blocks, ShaderId id) {
  for (const PropertyBlock* block : blocks) {
    const PropertyBlock::Property* value = block->Find(id);
    // An entry with neither a texture nor numbers counts as absent, so a later block can still
    // supply the value.
    if (value && (value->texture || !value->numbers.empty())) return value;
  }
  return nullptr;
}

TextureData WhiteTexture(TextureDimension dimension) {
  // A cube's six faces lie side by side, so one white pixel for each makes a picture of 6 by 1.
  const int width = dimension == TextureDimension::Cube ? 6 : 1;
  return {{.width = width, .dimension = dimension}, Picture::Filled(width, 1, Color32::From(kWhite))};
}

class GlesDevice : public GraphicsDevice {
 public:
  explicit GlesDevice(std::shared_ptr<Window> window) : m_Window(std::move(window)) {
    for (GLuint* framebuffer : {&m_Target, &m_CopySource, &m_CopyDestination}) glGenFramebuffers(1, framebuffer);
    glGenBuffers(1, &m_Instances);
    // Fronts run clockwise here, while OpenGL by default expects them to run the other way.
    glFrontFace(GL_CW);
    // Stays on for good, because a clear ignores the viewport and only the scissor keeps it
    // inside.
    glEnable(GL_SCISSOR_TEST);
    GlesMesh::SetDefaultAttributes();
  }

  void BeginFrame(const TextureData& screen, const TextureData& screenDepth) override {
    m_Screen = &screen;
    m_ScreenDepth = &screenDepth;
    // Drawing straight into the window spares a copy of every frame. Where the driver draws in software, that copy
    // would also compile a shader before the first frame could be shown.
    const RenderTextureDescriptor& shape = screen.descriptor;
    // Decided anew each frame, as the window may have changed size and the last frame may have
    // moved its screen out. Only a screen with one sample and exactly the window's size can be
    // drawn there.
    m_ScreenInWindow =
        !m_Window->offscreen() && shape.samples == 1 && m_Window->size() == Vector2Int(shape.width, shape.height);
  }

  void SetTarget(const RenderTarget& target) override {
    // Kept for `BindSampler`, which may have to set the target again in the middle of a draw.
    m_LastTarget = target;
    const bool window =
        m_ScreenInWindow && target.color == m_Screen && (!target.depth || target.depth == m_ScreenDepth);
    // The window's buffers cannot be joined with textures in one frame buffer. So the screen's
    // depth with another colour texture, or the screen with another depth, first moves the screen
    // out.
    if (!window && (InWindow(target.color) || InWindow(target.depth))) MoveScreenToTextures();
    m_Drawing = window ? 0 : m_Target;
    if (window) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
      BindEmpty(GL_FRAMEBUFFER, m_Target);
      for (const TextureData* data : {target.color, target.depth}) {
        if (data) Current(*data).Attach(GL_FRAMEBUFFER, data->descriptor.samples > 1);
      }
    }
    // With no depth asked for, the tests stay off even in the window, whatever buffers it has.
    m_TargetHasDepth = target.depth;
    const PixelRect& area = target.viewport;
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
  }

  void Clear(std::optional<Color> color, bool depth) override {
    if (unobserved) return;
    // A clear obeys the write masks, so after a draw that wrote no depth or colour it would leave
    // these as they were. The default state turns all writes on.
    SetState({});
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
  }

  void Draw(const DrawCall& call) override {
    const ShaderSource& source = call.shader.source();
    // Done before `unobserved` is looked at, so the shader is brought up to date even when the
    // draw is left out.
    GlesProgram* program =
        Current<GlesShader>(source.copy, source).Program(source, call.shader.name(), call.pass, call.variant);
    if (!program || unobserved) return;
    glUseProgram(program->name);
    SetUniforms(*program, call.properties);
    SetState(call.state);
    Current<GlesMesh>(call.mesh.deviceCopy(), call.mesh.data()).Draw(call, m_Instances);
  }

  void Copy(const TextureData& from, PixelRect fromArea, const TextureData& to, PixelRect toArea) override {
    if (unobserved) return;
    if (InWindow(&to)) MoveScreenToTextures();
    // Must come before the destination is attached, since resolving samples uses
    // `m_CopyDestination` too.
    const GLbitfield buffer = BindForReading(from).bufferBit();
    BindEmpty(GL_DRAW_FRAMEBUFFER, m_CopyDestination);
    Current(to).Attach(GL_DRAW_FRAMEBUFFER, false);
    BlitArea(fromArea, toArea, buffer);
  }

  Picture ReadPixels(const TextureData& texture) override {
    Picture picture = Picture::Filled(texture.descriptor.width, texture.descriptor.height, {});
    // The screen's colour can be read straight from the window, so reading it back does not end
    // drawing there. Its depth takes the other way and does.
    if (InWindow(&texture) && &texture == m_Screen) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    } else {
      BindForReading(texture);
    }
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
  }

  ~GlesDevice() override {
    // Runs while `m_Window` still holds the window, as members are released only after this body.
    for (const GLsync frame : m_Frames) glDeleteSync(frame);
  }

  bool Present(const TextureData& screen) override {
    const bool kept = Show(screen);
    // The fence goes in after the frame is shown, so that it also covers the copy into the window.
    EndFrame();
    return kept;
  }

  int framesInFlight() const override {
    ForgetFinishedFrames();
    return static_cast<int>(m_Frames.size());
  }

 private:
  bool Show(const TextureData& screen) {
    if (m_Window->offscreen()) return true;
    // Once swapped, the window's buffers no longer surely hold the picture, and the screen's
    // texture never received it, hence false.
    if (std::exchange(m_ScreenInWindow, false)) {
      m_Window->SwapBuffers();
      return false;
    }
    // Before the window is bound for drawing, because resolving samples binds another frame buffer
    // there.
    const PixelRect area = BindForReading(screen).area();
    const Vector2Int size = m_Window->size();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    BlitArea(area, {0, 0, size.x, size.y}, GL_COLOR_BUFFER_BIT);
    m_Window->SwapBuffers();
    return true;
  }

  /// Where nothing makes the program wait for the screen (an offscreen display, a swap that does not wait), the
  /// driver takes frames as fast as they come and holds all that each one uses until it is drawn: memory would grow
  /// with every frame. So a frame waits for the one two before it.
  void EndFrame() {
    m_Frames.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    ForgetFinishedFrames();
    // With a limit of 2, the fence of frame 3 makes three in the list, and the program waits for
    // frame 1.
    while (m_Frames.size() > kFramesInFlight) {
      GLenum result = GL_TIMEOUT_EXPIRED;
      // A timeout only means waiting again, while any other result, a failure included, ends the
      // loop. The flush makes sure that the fence has been sent off, without which the wait might
      // never end.
      while (result == GL_TIMEOUT_EXPIRED)
        result = glClientWaitSync(m_Frames.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kSecond);
      glDeleteSync(m_Frames.front());
      m_Frames.pop_front();
    }
  }

  void ForgetFinishedFrames() const {
    while (!m_Frames.empty()) {
      // Fences finish in the order they were made, so the first unfinished one ends the search.
      // The starting value makes a query that fails count as unfinished.
      GLint status = GL_UNSIGNALED;
      glGetSynciv(m_Frames.front(), GL_SYNC_STATUS, 1, nullptr, &status);
      if (status != GL_SIGNALED) return;
      glDeleteSync(m_Frames.front());
      m_Frames.pop_front();
    }
  }

  bool InWindow(const TextureData* data) const {
    return m_ScreenInWindow && data && (data == m_Screen || data == m_ScreenDepth);
  }

  /// For the rest of the frame the screen is drawn like any other target, and shown by a copy.
  void MoveScreenToTextures() {
    // Leaves other frame buffers bound than before. `SetTarget` goes on to bind its own, and
    // `BindSampler` sets the last target again.
    m_ScreenInWindow = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    BindEmpty(GL_DRAW_FRAMEBUFFER, m_CopyDestination);
    for (const TextureData* data : {m_Screen, m_ScreenDepth}) Current(*data).Attach(GL_DRAW_FRAMEBUFFER, false);
    const PixelRect area = Current(*m_Screen).area();
    // Apart, so that the colour arrives even where the window's depth is of a make that cannot be copied.
    BlitArea(area, area, GL_COLOR_BUFFER_BIT);
    BlitArea(area, area, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  /// This device's copy of the data, brought up to date.
  template <class Object, class Data>
  Object& Current(DeviceCopy& copy, const Data& data) {
    // Data can outlive the device that copied it. The expired pointer shows that, and the copy is
    // then made afresh and sent whole.
    if (!copy.object || copy.object->device.expired()) {
      copy.object = std::make_unique<Object>();
      copy.object->device = m_Life;
      copy.stale = true;
    }
    auto& object = static_cast<Object&>(*copy.object);
    // A stale copy is sent whole, which covers the noted ranges too. Otherwise only the ranges go,
    // for the kinds of object that can take them.
    if (std::exchange(copy.stale, false)) {
      object.Upload(data);
    } else if constexpr (requires { object.UploadChanges(data, copy); }) {
      if (copy.changed.size() + copy.changedIndices.size() > 0) object.UploadChanges(data, copy);
    }
    // Cleared so that the next use does not send the same ranges again.
    copy.changed = copy.changedIndices = {};
    return object;
  }

  GlesTexture& Current(const TextureData& data) { return Current<GlesTexture>(data.copy, data); }

  /// Samples are resolved on the way.
  GlesTexture& BindForReading(const TextureData& data) {
    if (InWindow(&data)) MoveScreenToTextures();
    GlesTexture& texture = Current(data);
    BindEmpty(GL_READ_FRAMEBUFFER, m_CopySource);
    if (texture.multisampled()) {
      texture.Attach(GL_READ_FRAMEBUFFER, true);
      BindEmpty(GL_DRAW_FRAMEBUFFER, m_CopyDestination);
      texture.Attach(GL_DRAW_FRAMEBUFFER, false);
      // Copying from the image with many samples to the plain one merges them, which OpenGL allows
      // only between areas of equal size.
      BlitArea(texture.area(), texture.area(), texture.bufferBit());
    }
    // From here on it is the plain image, now up to date, that gets read.
    texture.Attach(GL_READ_FRAMEBUFFER, false);
    return texture;
  }

  void BindSampler(GLenum unit, GLenum type, const Texture* texture) {
    const TextureData& white = type == GL_SAMPLER_CUBE ? m_WhiteCube : m_White;
    // A flat texture cannot serve a cube sampler, nor the reverse, so a misfit is treated like a
    // missing one and gives white.
    const bool fits = texture && texture->data().descriptor.dimension == white.descriptor.dimension;
    const TextureData& data = fits ? texture->data() : white;
    // The shader wants to sample the screen while it is still in the window. Moving it out changes
    // the frame buffers, so the target is set again before the draw goes on.
    if (InWindow(&data)) {
      MoveScreenToTextures();
      SetTarget(m_LastTarget);
    }
    // Chosen before `Current`, so that a texture bound during an upload lands in this unit and not
    // in one that an earlier sampler of this draw has filled.
    glActiveTexture(unit);
    const GlesTexture& current = Current(data);
    if (current.multisampled()) {
      BindForReading(data);
      // Resolving left the copying frame buffers bound, and the draw must go to its own target.
      glBindFramebuffer(GL_FRAMEBUFFER, m_Drawing);
    }
    glBindTexture(current.kind(), current.name());
  }

  void SetUniforms(GlesProgram& program, std::span<const PropertyBlock* const> blocks) {
    GLenum unit = GL_TEXTURE0;
    for (GlesProgram::Uniform& uniform : program.uniforms) {
      const PropertyBlock::Property* value = FirstValue(blocks, uniform.id);
      if (uniform.isSampler()) {
        // Samplers take texture units in the order of the program's uniforms, and one without a
        // value still uses up its unit.
        BindSampler(unit++, uniform.type, value ? value->texture.get() : nullptr);
      } else {
        uniform.Set(value ? value->numbers : m_NoNumbers);
      }
    }
  }

  void SetState(const RenderState& state) {
    // The depth of the target counts as well, since it decides whether the tests are on. The
    // shortcut holds only while nothing else changes this state behind `m_State`, which starts
    // empty so that the first state is sent.
    if (m_State == state && m_StateHasDepth == m_TargetHasDepth) return;
    m_StateHasDepth = m_TargetHasDepth;
    ApplyState(m_State.emplace(state), m_TargetHasDepth);
  }

  static constexpr size_t kFramesInFlight = 2;
  // `glClientWaitSync` takes its timeout in nanoseconds.
  static constexpr GLuint64 kSecond = 1'000'000'000;

  // Shared with the display, so that the window lasts as long as the device that draws into it.
  std::shared_ptr<Window> m_Window;
  /// A fence after each frame that the driver may not have finished, oldest first.
  mutable std::deque<GLsync> m_Frames;
  TextureData m_White = WhiteTexture(TextureDimension::Flat);
  TextureData m_WhiteCube = WhiteTexture(TextureDimension::Cube);
  const std::vector<float> m_NoNumbers;
  std::optional<RenderState> m_State;
  bool m_StateHasDepth = false;
  bool m_TargetHasDepth = false;
  // Holds bare pointers, so its textures must live for as long as draws go to them.
  RenderTarget m_LastTarget;
  // Compared by address, so the screen is recognised only as the very object given to
  // `BeginFrame`.
  const TextureData* m_Screen = nullptr;
  const TextureData* m_ScreenDepth = nullptr;
  /// The frame's screen is drawn into the window's own buffers until something needs it as a texture.
  bool m_ScreenInWindow = false;
  GLuint m_Target = 0;
  /// The frame buffer that the current target is: the window's or `m_Target`.
  GLuint m_Drawing = 0;
  GLuint m_CopySource = 0;
  GLuint m_CopyDestination = 0;
  GLuint m_Instances = 0;
  /// Whatever is left on the device when this expires goes with the context.
  std::shared_ptr<void> m_Life = std::make_shared<bool>();
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateGlesDevice(std::shared_ptr<Window> window) {
  return std::make_unique<GlesDevice>(std::move(window));
}

}  // namespace orbis
