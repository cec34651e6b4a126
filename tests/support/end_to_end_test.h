#pragma once

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace orbis {

/// Runs the real `orbis` program on a throwaway game, which begins as a `MinimalGame`. A script reports by `print`, and
/// ends the run with `Engine.Application.Quit()`.
class EndToEndTest : public testing::Test {
 protected:
  EndToEndTest();

  /// Makes the game a copy of the sample, which talks to that server or to none.
  void UseSampleGame(const std::string& serverUrl = "");
  /// `path` runs from the data folder.
  void WriteAsset(const std::string& path, std::string_view bytes) { folder.Write("Assets/" + path, bytes); }

  /// Packs the game and answers the command that plays it, headless, for a `ChildProcess`.
  std::vector<std::string> PackedCommand(const std::vector<std::string>& options);
  /// Plays to the end; by default without waiting between frames, and for 600 of them at most.
  ProcessResult Play(const std::vector<std::string>& options = {"--fast", "--frames", "600"});
  /// The same with `script` as the minimal game's "Test.lua".
  ProcessResult PlayScript(std::string_view script);

  /// Holds "Assets", "Streaming" and "Persistent".
  TempFolder folder;
};

}  // namespace orbis
