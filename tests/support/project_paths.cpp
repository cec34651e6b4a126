/*
 * Finds the sample through `ORBIS_SAMPLE_FOLDER`, and other programs beside the running
 * executable.
 */
#include "support/project_paths.h"

namespace orbis {

Path SampleFolder() { return ORBIS_SAMPLE_FOLDER; }

Path BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace orbis
