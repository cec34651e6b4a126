#pragma once

#include "platform/platform.h"
#include "platform/scripted_host.h"
#include "support/game_test.h"

namespace orbis {

/// A game with logging on, on a scripted phone. Whatever must stay out of the console and the log files has "SECRET"
/// in it.
class PlatformTest : public GameTest {
 protected:
  using Texts = std::vector<std::string>;

  static constexpr const char* kAccount = "SECRET-account";
  /// By md5sum.
  static constexpr const char* kAccountHash = "25e3a416deb88ed3a08d00fc5e8b4b60";

  PlatformTest();
  ~PlatformTest() override;

  /// Starts the game, and answers the calls that this made to the phone.
  Texts Launch(std::string_view buildSettings = "");
  /// The calls that the script makes to the phone.
  Texts CallsOf(std::string_view script);
  /// Steps a frame, and takes what the functions made by the script's `Hear(name)` were called with since last time.
  Texts Heard();

  std::shared_ptr<ScriptedHost> phone = std::make_shared<ScriptedHost>();
};

}  // namespace orbis
