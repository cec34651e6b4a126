/*
 * Replays the recorded commands on a context in the order of their recording, with `std::visit`
 * choosing the Runner overload for each kind.
 */
#include "engine/render/pipeline/command_buffer.h"

#include "engine/base/error.h"

namespace orbis {

struct CommandBuffer::Runner {
  RenderContext& context;

  void operator()(const Target& command) { context.SetRenderTarget(command.color, command.depth); }
  void operator()(const Clear& command) { context.Clear(command.color, command.depth); }
  void operator()(const Keyword& command) { context.globalKeywords.Set(command.keyword, command.on); }
  void operator()(const Global& command) { context.globals.SetColor(command.id, command.value); }
};

void CommandBuffer::Flush(RenderContext& context) {
  if (!m_Name.empty()) context.device().Mark(m_Name);
  for (const auto& command : m_Commands) {
    // Guarded one at a time, so that a failing command does not take the later ones with it.
    Guarded([&] { std::visit(Runner{context}, command); });
  }
  m_Commands.clear();
}

}  // namespace orbis
