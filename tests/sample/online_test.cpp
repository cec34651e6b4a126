/*
 * Plays the sample's content update and log-in against a server inside the test's own process. In
 * the thread tests the engine runs there too: Play copies the sample and starts it with a script
 * of three features, and the checks then read the Lua globals Update and Login and the lines on
 * the console. The last test runs the packed game as a child process and kills it during an
 * update, so only the files on disk carry over to the next start.
 */
#include <atomic>
#include <chrono>
#include <csignal>

#include "core/content/update/staged_files.h"
#include "core/crypto/digest.h"
#include "engine/assets/zip.h"
#include "server/messages.pb.h"
#include "server/sample_server.h"
#include "support/end_to_end_test.h"
#include "support/game_test.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

/// Leaves out the features that draw, which have tests of their own.
constexpr std::string_view kOnlineFeaturesOnly = R"(
  CoController = require("CoController")
  LogicMain = require("LogicMain")
  LogicMain.AddFeatures({ "Features.ContentUpdate", "Features.Profile", "Features.Login" })
  Update, Login = require("Features.ContentUpdate"), require("Features.Login")
)";

class SampleOnlineThreadTest : public GameTest {
 protected:
  // A test may call this again: the game then starts anew over the same folder, with the address
  // given. The start script is written after the copy, so that it stands whatever the copy
  // brought.
  void Play(const std::string& serverUrl) {
    CopySampleGame(folder.path(), serverUrl);
    WriteAsset("LuaScripts/GameEngineInit.lua", kOnlineFeaturesOnly);
    RestartEngine();
    Boot();
    StepUntil([&] { return !root().isStarting() && Lua<bool>("return LogicMain.started"); });
  }

  /// The game ends before the server, or it would log the loss.
  void TearDown() override { StopEngine(); }

  SampleServer server{SampleFolder()};
};

TEST_F(SampleOnlineThreadTest, UpdatesRestartsLogsInAndComesBackAfterALoss) {
  Play(server.http.Url());
  EXPECT_EQ(console.Count("Installed content 1.0.1"), 1);
  EXPECT_THAT(Lua<std::string>("return Update.Notice()"), testing::StartsWith("The spring campaign"));
  Lua(R"(
    assert(Update.state == "current" and Update.version == "1.0.1" and Login.state == "online")
    local player = Login.player
    assert(player.playerId == 10001 and player.address == "127.0.0.1" and #player.stocks == 3)
    assert(player.stocks[3].resource == "gold" and player.stocks[3].amount == 3200)
    require("Network.Connection").On(require("Network.Messages").Heartbeat, function(beat) pushed = beat.serverTimeMs end)
  )");
  // The game keeps the server's time, whatever this device's clock says.
  EXPECT_NEAR(Lua<double>("return GameController.instance.gameTime.fUTCTime"),
              std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(), 5);

  server.game.ForEachSession([](GameSession& session) {
    sample::Heartbeat beat;
    beat.set_server_time_ms(1'700'000'000'123);
    session.Send(sample::HEARTBEAT, beat);
  });
  // The time needs more than 32 bits but is far below 2^53, so a Lua number holds it to the last
  // digit and == can compare it.
  StepUntil([&] { return Lua<bool>("return pushed == 1700000000123"); });

  server.game.ForEachSession([](GameSession& session) { session.Close(); });
  // The first such line is from the log-in after Play's start, so a count of 2 means that the game
  // came back by itself.
  StepUntil([&] { return console.Count("Logged in as Commander 10001.") == 2; });
  console.ExpectError("检测到断线");
}

TEST_F(SampleOnlineThreadTest, PlaysItsOwnContentWithoutAServerOrWithAForgedUpdate) {
  Play("http://127.0.0.1:1");
  Lua("assert(Update.state == 'offline' and Login.state == 'offline')");

  // First the description misstates the zip's size, which is found out before the download; then its digest.
  // Both are read by the server's thread, which may still answer the game's last requests after this body returns.
  const auto size = std::make_shared<std::atomic<int>>(7);
  const auto downloads = std::make_shared<std::atomic<int>>(0);
  const std::string url = server.http.Url();
  // The size is loaded at each request, so storing 6 in it later changes the description without
  // another route.
  server.http.Route("/update/latest", [size, url](const ServedRequest&) {
    return ServedAnswer{
        .body = fmt::format(R"({{"version": "1.0.1", "url": "{}", "zipfile": "x.zip", "size": {}, "sha256": "{}"}})",
                            url, size->load(), ToHex(Sha256("honest")))};
  });
  // Adds 1 for a GET and 0 for another method, so a mere question about the zip does not count as
  // a download.
  server.http.Route("/x.zip", [downloads](const ServedRequest& request) {
    *downloads += request.method == "GET";
    return ServedAnswer{.body = "forged"};
  });
  Play(server.http.Url());
  Lua("assert(Update.state == 'failed')");
  EXPECT_EQ(console.Count("The update's zip has 6 bytes, and its description says 7."), 1);
  EXPECT_EQ(*downloads, 0);

  *size = 6;
  // The size now agrees with the 6 bytes of "forged", and "honest" is 6 bytes long too, so only
  // the digest can give the zip away.
  Play(server.http.Url());
  console.ExpectError("expected digest");
  Lua("assert(Update.state == 'failed' and Update.version == '1.0.0' and Login.state == 'online')");
  EXPECT_THAT(Lua<std::string>("return Update.Notice()"), testing::StartsWith("The realm is quiet"));
}

TEST_F(SampleOnlineThreadTest, AnUpdateThatDoesNotBringItsVersionRestartsTheGameOnce) {
  // The description takes its size and digest from this very zip, so both agree; only the version
  // inside differs, 1.0.0 where 1.0.1 is promised.
  const std::string zip = WriteZip({{"version.txt", "1.0.0"}}, Compression::Stored);
  const std::string description =
      fmt::format(R"({{"version": "1.0.1", "url": "{}", "zipfile": "x.zip", "size": {}, "sha256": "{}"}})",
                  server.http.Url(), zip.size(), ToHex(Sha256(zip)));
  server.http.Route("/update/latest",
                    [description](const ServedRequest&) { return ServedAnswer{.body = description}; });
  server.http.Route("/x.zip", [zip](const ServedRequest&) { return ServedAnswer{.body = zip}; });
  Play(server.http.Url());
  Step(10);
  EXPECT_EQ(console.Count("Installed content 1.0.1. Restarting."), 1);
  EXPECT_EQ(console.Count("Content 1.0.1 was installed, but content 1.0.0 runs after the restart for it"), 1);
  Lua("assert(Update.state == 'failed' and Update.version == '1.0.0' and Login.state == 'online')");
}

using SampleUpdateTest = EndToEndTest;

TEST_F(SampleUpdateTest, AProcessKilledInEachStepIsMadeGoodByTheNext) {
  constexpr int kBundles = 12;
  const auto contentOf = [](int bundle) { return std::string(100'000, static_cast<char>('a' + bundle)); };
  for (int i = 0; i < kBundles; ++i) folder.Write(fmt::format("Site/Update/Bundles/b{}/data.txt", i), contentOf(i));
  folder.Write("Site/Update/version.txt", "2.0.0");
  const SampleServer server(folder / "Site");
  UseSampleGame(server.http.Url());
  // Lua calls __newindex only for a key that the table lacks, so state is taken out first and kept
  // in a local; a later write is then printed, and __index hands the value back to readers.
  WriteAsset("LuaScripts/GameEngineInit.lua", std::string(kOnlineFeaturesOnly) + R"(
    -- Each step is announced as it begins, since it may be over within the frame.
    local state = Update.state
    Update.state = nil
    setmetatable(Update, {
      __index = function(_, key) return key == "state" and state or nil end,
      __newindex = function(self, key, value)
        if key ~= "state" then return rawset(self, key, value) end
        state = value
        print("step " .. value)
      end,
    })
  )");
  const std::vector<std::string> command = PackedCommand({"--size", "64x64"});
  const Path installed = folder / "Persistent/update/bundles";

  // Each pass starts on what the killed process before it left in the folder. Once the content is
  // installed, a start has no reason to announce these steps again and the wait would fail, hence
  // the break.
  for (const char* moment : {"step downloading", "step extracting", "step installing"}) {
    ChildProcess game(command);
    ASSERT_TRUE(game.AwaitOutput(moment)) << game.output();
    game.Signal(SIGKILL);
    game.Wait();
    // On a busy machine the signal may come only after the commit.
    if (exists(installed) || exists(Path(installed).concat(".committed"))) break;
  }

  ChildProcess game(command);
  ASSERT_TRUE(game.AwaitOutput("Content 2.0.0 (current)")) << game.output();
  // Twelve bundles and one more file make 13; a file left over from a killed run would raise the
  // count.
  EXPECT_EQ(ListFilesBelow(installed).size(), kBundles + 1u);
  for (int i = 0; i < kBundles; ++i)
    EXPECT_EQ(ZipReader(installed / fmt::format("b{}", i)).Read("data.txt"), contentOf(i));
}

}  // namespace
}  // namespace orbis
