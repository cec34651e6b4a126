/*
 * Lists the configured folder and removes each entry with whatever is inside it; a missing folder
 * returns early, since the iterator would throw.
 */
#include "core/stores/persistent_folder.h"

#include <filesystem>

#include "engine/scene/engine.h"

namespace orbis {

void ClearPersistentFolder() {
  const Path& folder = Engine::current().settings().persistentFolder;
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
}

}  // namespace orbis
