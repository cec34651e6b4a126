/*
 * Plays whole games from short Lua scripts in a child process and checks what they print, how they
 * exit and what they save. Scripts mark their own lines with "> ", which Lines filters by, so
 * other output does not disturb the order checks. Most tests play one script to its end; the
 * others start a packed command themselves, so that they can signal the game while it runs or
 * start it twice on the same saves.
 */
#include <fmt/format.h>

#include <csignal>

#include "core/crypto/digest.h"
#include "support/end_to_end_test.h"
#include "support/minimal_game.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ScriptsTest = EndToEndTest;

TEST_F(ScriptsTest, StartsRestartsAndQuitsInOrder) {
  // The script runs twice in one process. In the first pass "restarted" does not exist, so
  // LateUpdate writes it and loads a new game; in the second pass the script finds it and quits.
  // FirstEnterGame belongs to the first pass alone.
  const ProcessResult run = PlayScript(R"(
    local restarted = root.playerSetting:Exists("restarted")
    print("> init")
    function LogicMain.StartGame() print("> start") end
    function LogicMain.FirstEnterGame() print("> first") end
    function LogicMain.Update() print("> update") end
    function LogicMain.LateUpdate()
      print("> late")
      root.playerSetting:Write("restarted", "")
      if restarted then Engine.Application.Quit(0) else root:LoadNewGame() end
    end
    function LogicMain.OnApplicationQuit() print("> quit") end
  )");
  EXPECT_EQ(run.exitCode, 0);
  // The start ends after the updates of its frame, so the first beat of a run is a late one.
  EXPECT_THAT(run.Lines("> "), ElementsAre("init", "start", "first", "late", "init", "start", "late", "quit"));
}

TEST_F(ScriptsTest, AHandlerWaitsWhileAnotherFailsWithItsTraceback) {
  // FirstEnterGame yields once and then fails, while StartGame waits for a second. The failure
  // must not end the other handler, which goes on to measure its wait and quits with 0.
  const ProcessResult run = PlayScript(R"(
    local function OpenChest() error("the chest is empty") end
    function LogicMain.FirstEnterGame() coroutine.yield(); OpenChest(); print("> unreachable") end
    function LogicMain.StartGame()
      local began = Engine.Time.time
      CoController.WaitSeconds(1)
      print(string.format("> waited %.1f", Engine.Time.time - began))
      Engine.Application.Quit(0)
    end
  )");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.Lines("> "), ElementsAre("waited 1.0"));
  EXPECT_THAT(run.output, testing::ContainsRegex(":2: the chest is empty.*stack traceback.*OpenChest"));
}

TEST_F(ScriptsTest, AFailedStartSaysWhyAndExitsWithOne) {
  // SetLog(false) is called before the failure, and the reason has to reach the output all the
  // same.
  const ProcessResult run = PlayScript("root:SetLog(false); local t = nil; t.x = 1");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.output, testing::ContainsRegex("the game cannot start: .*attempt to index"));
}

TEST_F(ScriptsTest, MalformedBuildSettingsEndTheRunWithOneLineThatSaysWhere) {
  WriteAsset("Resources/BuildSettings.toml", "SaveFileKey = \"0123456789abcdef0123456789abcdef\"\nZipPassword = \"x\n");
  const ProcessResult run = Play();
  EXPECT_EQ(run.exitCode, 1) << run.output;
  const std::vector<std::string> said = run.Lines();
  // Counts the lines that mention TOML, so a second report of the same fault would fail the test.
  EXPECT_EQ(
      std::count_if(said.begin(), said.end(), [](const std::string& line) { return line.find("TOML") != line.npos; }),
      1)
      << run.output;
  EXPECT_THAT(run.output, HasSubstr("Resources/BuildSettings.toml is not valid TOML at line 2, column"));
}

TEST_F(ScriptsTest, ASaveSurvivesAKillInTheMiddleOfAWrite) {
  // The padding of 4,000,000 characters makes each write long enough to be caught halfway. The
  // script writes once a frame without end, and prints the length of the save that it finds at its
  // start.
  WriteAsset("LuaScripts/Test.lua", R"(
    function LogicMain.StartGame()
      local save = root.playerSetting:ReadTable("save")
      if save then print("> " .. #save.padding) end
      save = {padding = string.rep("x", 4e6)}
      while true do
        root.playerSetting:WriteTable(save, "save.lua")
        print("saved")
        coroutine.yield()
      end
    end
  )");
  const std::vector<std::string> command = PackedCommand({"--fast"});
  const Path unfinished = folder / "Persistent/PlayerSetting/save.lua.unfinished";
  // The write may end between the look and the kill; then the next round tries again.
  for (int round = 0; round < 50 && !exists(unfinished); ++round) {
    ChildProcess game(command);
    // "saved" proves that one whole save exists before the kill, so there is something to survive.
    ASSERT_TRUE(game.AwaitOutput("saved\n")) << game.output();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!exists(unfinished)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    game.Signal(SIGKILL);
    // A process ended by a signal reports 128 plus its number, here 128 + 9 = 137.
    ASSERT_EQ(game.Wait().exitCode, 128 + SIGKILL);
  }
  // The leftover file shows that a kill did hit a write. Without it the last check would prove
  // nothing.
  ASSERT_TRUE(exists(unfinished));
  EXPECT_TRUE(ChildProcess(command).AwaitOutput("> 4000000\n"));
}

TEST_F(ScriptsTest, ASignalEndsTheGameEvenWhileAScriptNeverLetsItsFrameEnd) {
  struct Case {
    // One row: the signal to send, the Lua loop that holds the frame, the exit code and the text
    // expected in the output.
    int signal;
    const char* spin;
    int exitCode;
    const char* said;
  };
  // Lua's hooks stop an interpreted loop, and the game then quits in order; nothing stops a compiled one.
  const Case cases[] = {
      {SIGTERM, "while true do end", 128 + SIGTERM, "it ends now"},
      {SIGINT, "while true do end", 128 + SIGINT, "it ends now"},
      {SIGTERM, "jit.off(); while true do local _ = tostring(1) end", 0, "the script has not let the frame end"},
  };
  for (const Case& spinning : cases) {
    // The coroutine yields first, so StartGame has returned by the time the loop begins. The loop
    // comes after the print, which tells the test that the script is about to spin.
    WriteAsset("LuaScripts/Test.lua", fmt::format(R"(
      function LogicMain.OnApplicationQuit() print("> quit") end
      function LogicMain.StartGame()
        root:LuaCoCall(function() coroutine.yield() print("> spinning") {} end)
      end
    )",
                                                  spinning.spin));
    ChildProcess game(PackedCommand({"--fast"}));
    ASSERT_TRUE(game.AwaitOutput("> spinning")) << game.output();
    game.Signal(spinning.signal);
    const ProcessResult run = game.Wait();
    EXPECT_EQ(run.exitCode, spinning.exitCode) << run.output;
    EXPECT_THAT(run.output, HasSubstr(spinning.said));
    // An orderly quit runs OnApplicationQuit, so "spinning" and "quit" make two lines; an exit by
    // signal leaves just the first.
    EXPECT_EQ(run.Lines("> ").size(), spinning.exitCode == 0 ? 2u : 1u) << run.output;
  }
}

TEST_F(ScriptsTest, AnEncipheredSaveOpensWithOpenSsl) {
  PlayScript("root.playerSetting:WriteEncryptTable({gold = 120}, 'save.lua'); Engine.Application.Quit(0)");
  const Path save = folder / "Persistent/PlayerSetting/save.lua";
  // Decrypts the save with a separate program: AES-256 in ECB mode, base64 on a single line, and
  // the key given directly in hex. The result must match the Lua text to the byte.
  ChildProcess openssl(
      {"openssl", "enc", "-d", "-aes-256-ecb", "-a", "-A", "-K", ToHex(kTestSaveFileKey), "-in", save});
  EXPECT_EQ(openssl.Wait().output, "return {\n\tgold = 120,\n}");
}

TEST_F(ScriptsTest, TheSampleRemembersItsPlayer) {
  UseSampleGame();
  // Both runs use the same command and the same folder for saves, so the second has to find the
  // visit that the first one stored.
  const std::vector<std::string> command = PackedCommand({"--fast", "--frames", "30", "--size", "90x160"});
  EXPECT_THAT(ChildProcess(command).Wait().output, HasSubstr("This is visit 1."));
  const ProcessResult second = ChildProcess(command).Wait();
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_THAT(second.output, HasSubstr("This is visit 2."));
}

}  // namespace
}  // namespace orbis
