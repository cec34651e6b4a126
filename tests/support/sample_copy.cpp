#include "support/sample_copy.h"

#include "engine/base/text.h"
#include "support/project_paths.h"

namespace orbis {

void CopySampleGame(const Path& game, const std::string& serverUrl) {
  std::filesystem::remove_all(game / "Assets");
  std::filesystem::copy(SampleFolder() / "Assets", game / "Assets", std::filesystem::copy_options::recursive);

  for (const char* name : {"BuildSettings.toml", "TomlGameConfig.toml"}) {
    const Path file = game / "Assets/Resources" / name;
    // Without a server, the rest of each address becomes a comment.
    SafeWrite(file, ReplaceAll(ReadFile(file), "http://127.0.0.1:18400", serverUrl.empty() ? "\" #" : serverUrl));
  }
}

}  // namespace orbis
