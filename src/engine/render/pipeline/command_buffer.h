#pragma once

#include <variant>

#include "engine/render/pipeline/render_context.h"

namespace orbis {

/// Changes to the drawing state, written down for `RenderContext::ExecuteCommandBuffer`. A pass keeps its buffer from
/// frame to frame, so that recording allocates nothing.
class CommandBuffer {
 public:
  /// The name marks the commands in a recorded frame; it must outlive the buffer.
  explicit CommandBuffer(std::string_view name = {}) : m_Name(name) {}

  /// What the targets hold is kept.
  void SetRenderTarget(RenderTargetHandle color, RenderTargetHandle depth) {
    m_Commands.push_back(Target{color, depth});
  }
  void ClearRenderTarget(std::optional<Color> color, bool depth) { m_Commands.push_back(Clear{color, depth}); }
  void SetKeyword(ShaderId keyword, bool on) { m_Commands.push_back(Keyword{keyword, on}); }
  void SetGlobalFloat(ShaderId id, float value) { SetGlobalColor(id, {value, 0, 0, 0}); }
  void SetGlobalColor(ShaderId id, Color value) { m_Commands.push_back(Global{id, value}); }

 private:
  friend class RenderContext;

  struct Target {
    RenderTargetHandle color;
    RenderTargetHandle depth;
  };
  struct Clear {
    std::optional<Color> color;
    bool depth;
  };
  struct Keyword {
    ShaderId keyword;
    bool on;
  };
  struct Global {
    ShaderId id;
    Color value;
  };
  struct Runner;

  void Flush(RenderContext& context);

  std::string_view m_Name;
  std::vector<std::variant<Target, Clear, Keyword, Global>> m_Commands;
};

}  // namespace orbis
