/*
 * Plays a throwaway game in separate processes: one run of the program packs the folder, and
 * another plays it and hands back its exit code and output. Files have to be written before
 * `PackedCommand` is called, since the packing happens there.
 */
#include "support/end_to_end_test.h"

#include "engine/base/error.h"
#include "support/minimal_game.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {

EndToEndTest::EndToEndTest() {
  for (const auto& file : MinimalGame()) WriteAsset(file.first, file.second);
}

void EndToEndTest::UseSampleGame(const std::string& serverUrl) { CopySampleGame(folder.path(), serverUrl); }

std::vector<std::string> EndToEndTest::PackedCommand(const std::vector<std::string>& options) {
  const std::string orbis = BuiltProgram("orbis");
  const ProcessResult packed = ChildProcess({orbis, "pack", folder.path()}).Wait();
  // Throws, as there is no playable command to answer without a packed game.
  if (packed.exitCode != 0) throw Error("packing failed: {}", packed.output);

  std::vector<std::string> command{orbis, "run", folder.path(), "--headless", "--persistent", folder / "Persistent"};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

ProcessResult EndToEndTest::Play(const std::vector<std::string>& options) {
  return ChildProcess(PackedCommand(options)).Wait();
}

ProcessResult EndToEndTest::PlayScript(std::string_view script) {
  // Overwrites the empty script that the constructor wrote.
  WriteAsset("LuaScripts/Test.lua", script);
  return Play();
}

}  // namespace orbis
