#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

#include "net/buffers/big_endian.h"
#include "net/framing/package_decode.h"
#include "net/sockets/socket_controller_tcp.h"
#include "server/game_server.h"
#include "server/server_framing.h"
#include "support/game_test.h"
#include "support/scripted_peer.h"
#include "support/test_http_server.h"

namespace orbis {
namespace {

using testing::HasSubstr;

constexpr uint16_t kEcho = 1;
constexpr uint16_t kWhoAmI = 2;
constexpr uint16_t kGoodbye = 3;

/// Reads the client's next message, which for a new `framing` also gives it the seed.
std::string ReadMessage(PeerConnection& peer, ServerFraming& framing) {
  for (;;) {
    if (const std::optional<std::string> message = framing.NextMessage()) return *message;
    const std::string next = peer.Read(1);
    if (next.empty()) return {};
    framing.Feed(next);
  }
}

class UdpPeer {
 public:
  UdpPeer() {
    EXPECT_EQ(bind(m_Socket, generic(m_Address), m_Size), 0);
    getsockname(m_Socket, generic(m_Address), &m_Size);
  }
  ~UdpPeer() { close(m_Socket); }

  int port() const { return ntohs(m_Address.sin_port); }

  std::string Receive() {
    std::string bytes(8192, 0);
    bytes.resize(recvfrom(m_Socket, bytes.data(), bytes.size(), 0, generic(client), &m_Size));
    return bytes;
  }
  void Send(std::string_view bytes) { sendto(m_Socket, bytes.data(), bytes.size(), 0, generic(client), m_Size); }

  sockaddr_in client{};

 private:
  static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in m_Address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t m_Size = sizeof m_Address;
};

/// Scripts here write what they hear into `events`.
class SocketThreadTest : public GameTest {
 protected:
  SocketThreadTest() {
    server.HandleBytes(kEcho, [](GameSession& session, std::string_view body) { session.SendBytes(kEcho, body); });
    server.HandleBytes(kWhoAmI, [](GameSession& session, std::string_view) {
      session.SendBytes(kWhoAmI, "@" + session.publicAddress());
    });
    server.HandleBytes(kGoodbye, [](GameSession& session, std::string_view) { session.Close(); });
  }

  void Launch(const std::string& echoUrl = "") {
    folder.Write("Assets/Resources/BuildSettings.toml", fmt::format("PublicAddressUrl = '{}'", echoUrl));
    folder.Write("Assets/Resources/TomlGameConfig.toml",
                 "VersionCode = '1.0.0'\nIsEnableLog = true\nIsEnablePoco = false");
    RestartEngine();
    Boot();
    lua().globals().Set("port", server.port());
    Lua(R"(
      sockets, events = GameController.instance.SocketManager, {}
      function Note(event) table.insert(events, event) end
      function OnMessage(buffer) Note(buffer.buffer:sub(3)) end
      function OnLoss() Note("lost") end
      function OnResult(connected) Note(connected and "connected" or "failed") end
      function Open(port, kind)
        agent = sockets:CreateSocketAgent(kind or "tcp")
        sockets:AddAgentListener(agent, OnMessage, OnLoss)
        return sockets:Connect(agent, "127.0.0.1", port, false, OnResult)
      end
      function Send(id, text)
        local buffer = NetBuffer()
        buffer.buffer = string.char(0, id) .. (text or "")
        sockets:Send(agent, buffer)
      end
    )");
  }

  /// Runs the script, waits for `count` events, and answers those that have come.
  std::string After(std::string_view script, int count = 1) {
    Lua(script);
    StepUntil([&] { return Lua<int>("return #events") >= count; });
    Step(3);
    return Lua<std::string>("local text = table.concat(events, ' ') events = {} return text");
  }

  void TearDown() override {
    // Before the server goes, which the game would log as a loss.
    StopEngine();
    // A message of several frames that comes slowly makes the decoder complain of the wait.
    console.TakeErrors("包头都不足");
  }

  GameServer server;
};

TEST_F(SocketThreadTest, MessagesOfAnySizeGoThereAndBack) {
  Launch();
  EXPECT_EQ(After("assert(Open(port))"), "connected");
  EXPECT_EQ(After("Send(1, 'a') Send(1, ('0123456789'):rep(5000)) Send(2)", 3),
            "a " + Lua<std::string>("return ('0123456789'):rep(5000)") + " @");
  EXPECT_EQ(After("sockets:Connect(agent, 'localhost', port, true, OnResult)"), "connected");
  EXPECT_EQ(After("Send(1, 'again')"), "again");
}

TEST_F(SocketThreadTest, FramesCarryThePublicAddressOnlyIfTheEchoGaveOne) {
  TestHttpServer echo;
  for (const auto& [answer, address] : {std::pair("203.0.113.7\n", "@203.0.113.7"), std::pair("<html>", "@")}) {
    echo.Answer("/ip", {.body = answer});
    Launch(echo.Url("/ip"));
    const std::string logged = std::string("  ") + answer;
    StepUntil([&] { return console.Count(logged) > 0; });
    EXPECT_EQ(After("Open(port)"), "connected");
    EXPECT_EQ(After("Send(2)"), address);
  }
}

TEST_F(SocketThreadTest, TheSeedIsOwedUntilItHasGoneOutAndAfterEachConnect) {
  Launch();
  Lua(R"(
    agent = sockets:CreateSocketAgent("tcp")
    Send(1, "dropped")
    function Join()
      sockets:AddAgentListener(agent, OnMessage, function() OnLoss() Join() end)
      sockets:Connect(agent, "127.0.0.1", port, false, function() Send(1, "hello") end)
    end
  )");
  EXPECT_EQ(After("Join()"), "hello");
  EXPECT_EQ(After("Send(3)", 2), "lost hello");
  console.ExpectError("检测到断线  127");
}

TEST_F(SocketThreadTest, FailuresAreReportedOnceAndHandlesNeverComeBack) {
  Launch();
  EXPECT_THAT(LuaError("sockets:CreateSocketAgent('quic')"), HasSubstr("quic"));
  EXPECT_EQ(After("assert(Open(1) and agent == 0)"), "failed");
  console.ExpectError("链接失败");
  EXPECT_EQ(After("assert(not sockets:Connect(agent, 'localhost', port, false, OnResult))"), "failed");
  EXPECT_EQ(After("assert(not sockets:Connect(agent, '127.0.0.1', 70000, false, OnResult))"), "failed");
  console.ExpectError("Exception When Socket Connect ", 2);

  EXPECT_EQ(
      After("Open(port) sockets:Clear() assert(not sockets:Connect(agent, '127.0.0.1', port, false, OnResult))", 0),
      "");
  Lua("agent = sockets:CreateSocketAgent('udp') assert(agent == 2 and not sockets:Connect(agent, 'localhost', 1, "
      "true))");
  console.ExpectError("Invalid argument", 10);
}

TEST_F(SocketThreadTest, CallbacksMayFailAndMayChangeTheTableOfAgents) {
  Launch();
  EXPECT_EQ(After("Open(port) other = agent Open(port)", 2), "connected connected");
  EXPECT_EQ(After(R"(
    sockets:AddAgentListener(agent, function(buffer)
      OnMessage(buffer)
      if #events == 1 then error("a script's fault") end
      sockets:Clear()
      Open(port)
    end)
    Send(1, "one") Send(1, "two") Send(1, "never")
  )",
                  3),
            "one two connected");
  console.ExpectError("a script's fault");
}

TEST_F(SocketThreadTest, SurvivesATrickleGarbageAndAReset) {
  const ScriptedPeer peer({
      [](PeerConnection& connection) {
        ServerFraming framing;
        ReadMessage(connection, framing);
        for (const char byte : "\x40\x03!!!" + framing.Encode("..slowly")) connection.Write({&byte, 1});
        ReadMessage(connection, framing);
        connection.Write("\x4f\xffthe start of a frame");
        connection.ResetOnClose();
      },
      [](PeerConnection& connection) {
        ServerFraming framing;
        const std::string message = ReadMessage(connection, framing);
        connection.Write(framing.Encode(message));
        connection.Read(1);
      },
  });
  // The HTTP server of another test may have told the process to ignore it.
  std::signal(SIGPIPE, SIG_DFL);
  Launch();
  lua().globals().Set("port", peer.port());
  EXPECT_EQ(After("Open(port)"), "connected");
  EXPECT_EQ(After("Send(1)"), "slowly");
  console.ExpectError("cannot decipher");
  EXPECT_EQ(After("Send(1)"), "lost");

  EXPECT_EQ(After("sockets:AddAgentListener(agent, OnMessage, OnLoss) sockets:Connect(agent, '127.0.0.1', port, false, "
                  "OnResult)"),
            "connected");
  EXPECT_EQ(After("Send(1, 'afresh')"), "afresh");
  EXPECT_EQ(After("for _ = 1, 100 do Send(1, ('x'):rep(100000)) end"), "lost");
  console.ExpectError("检测到断线", 2);
}

TEST_F(SocketThreadTest, AServerThatTakesNothingMoreIsLostAndHangsNobody) {
  std::atomic<bool> over = false;
  const ScriptedPeer peer({[&](PeerConnection&) { over.wait(false); }});
  Launch();
  EXPECT_EQ(After(fmt::format("Open({})", peer.port())), "connected");
  EXPECT_EQ(After("Send(1, ('x'):rep(32 * 2^20))"), "lost");
  console.ExpectError("检测到断线  111");
  over = true;
  over.notify_one();
}

TEST_F(SocketThreadTest, AFloodIsHeldBackAndNothingOfItIsLost) {
  constexpr size_t kFrames = 4000;
  const RandCodeManaged cipher(1);
  const ScriptedPeer peer({[&](PeerConnection& connection) {
    const std::string frame = "\x4f\xf0" + cipher.Encrypt(std::string(4079, 'x'));
    for (size_t i = 0; i < kFrames; ++i) connection.Write(frame);
    connection.AwaitClose();
  }});
  PackageDecode decoder(cipher);
  size_t delivered = 0;
  decoder.OnPackageDecoded = [&](const auto&) { ++delivered; };
  std::atomic<size_t> received = 0;
  std::atomic<int> refusals = 0;
  const auto transport = MakeSocketControllerTcp({
      .OnReceiveCallBack =
          [&](std::string bytes) {
            received += bytes.size();
            decoder.OnReceiveData(std::move(bytes));
          },
      .IsSaturated = [&] { return decoder.saturated() && ++refusals; },
      .OnDisConnectCallBack = [] {},
      .OnConnectCallBack = [](bool) {},
  });
  transport->Connect("127.0.0.1", peer.port(), false);

  StepUntil([&] { return refusals > 10; });
  EXPECT_LT(received, 2u << 20);
  StepUntil([&] {
    for (int tick = 0; tick < 50; ++tick) decoder.Update();
    return delivered == kFrames;
  });
}

TEST_F(SocketThreadTest, UdpHearsOnlyItsServerAndReportsNothing) {
  UdpPeer peer;
  UdpPeer stranger;
  Launch();
  Lua(fmt::format("assert(Open({}, 'udp')) Send(1, 'ping') Send(1, 'pong')", peer.port()));
  ServerFraming framing;
  for (const size_t size : {2 + 16 + 4, 2 + 16}) {
    const std::string datagram = peer.Receive();
    EXPECT_EQ(datagram.size(), size);
    framing.Feed(datagram);
  }
  EXPECT_EQ(framing.NextMessage(), ToBigEndian(kEcho) + "ping");

  stranger.client = peer.client;
  stranger.Send(framing.Encode("..forged"));
  stranger.Send("");
  peer.Send(framing.Encode("..genuine"));
  EXPECT_EQ(After(""), "genuine");
}

}  // namespace
}  // namespace orbis
