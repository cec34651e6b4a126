/*
 * Runs the HTTP client against real local servers and checks what comes back, both for good
 * answers and for failures. A plain test server answers fixed paths and remembers its requests, a
 * scripted peer misbehaves on purpose, and an openssl process offers a certificate of its own
 * making. Most tests wait for a whole response through Fetch, while the last two hold a transfer
 * themselves to control when it is read or dropped. A bad address or a failed connection arrives
 * as a response state, but a malformed query throws.
 */
#include "engine/http/http_client.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "support/child_process.h"
#include "support/scripted_peer.h"
#include "support/temp_folder.h"
#include "support/test_http_server.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpClientThreadTest : public testing::Test {
 protected:
  HttpResponse Fetch(HttpQuery query) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(query), [&](const HttpResponse& response) { answer = response; });
    // The callback writes to a local variable, so the loop must not end before the answer is
    // there. It sets no time limit of its own; a request that could hang needs a timeout in its
    // query.
    for (; !answer; client.Update()) std::this_thread::sleep_for(1ms);
    return *answer;
  }

  TestHttpServer server;
  HttpClient client;
};

TEST_F(HttpClientThreadTest, CarriesMethodHeadersAndBodiesThroughARedirect) {
  // Status 307 tells the client to repeat the same method and body at the new address, unlike 302,
  // after which a client may switch to GET.
  server.Answer("/old", {.status = 307, .headers = {{"Location", "/new"}, {"X-Hop", "first"}}});
  server.Answer("/new", {.body = std::string("a\0b", 3), .headers = {{"X-Hop", "last"}}});

  const HttpResponse response = Fetch({.url = server.Url("/old?q=" + PercentEncode("a b&é")),
                                       .method = "PUT",
                                       .headers = {{"X-Token", "7"}},
                                       .body = "sent"});

  EXPECT_TRUE(response.succeeded());
  // The explicit length keeps the zero byte, at which a plain C string would end.
  EXPECT_EQ(response.body, std::string("a\0b", 3));
  // Names are compared without regard to case, and the headers of the first hop are gone, or
  // "first" could be found here.
  EXPECT_EQ(FindHeader(response.headers, "x-hop"), "last");
  const std::vector<ServedRequest> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/old?q=a%20b%26%C3%A9");
  EXPECT_EQ(requests[1].method, "PUT");
  EXPECT_EQ(requests[1].body, "sent");
  EXPECT_EQ(FindHeader(requests[1].headers, "X-Token"), "7");
}

TEST_F(HttpClientThreadTest, AnErrorPageIsAWholeAnswerButNoSuccess) {
  const HttpResponse response = Fetch({.url = server.Url("/missing")});
  EXPECT_EQ(response.state, HttpState::Finished);
  EXPECT_FALSE(response.succeeded());
  EXPECT_EQ(response.error, "HTTP/1.1 404 Not Found");
  EXPECT_EQ(response.body, "not found");
}

TEST_F(HttpClientThreadTest, RefusesOtherProtocolsAndLineBreaks) {
  server.Answer("/away", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:1/secret"}}});
  // The protocol is checked for the address asked for and again for the target of a redirect.
  for (const std::string& url : {std::string("file:///etc/passwd"), server.Url("/away")}) {
    const HttpResponse response = Fetch({.url = url});
    EXPECT_EQ(response.state, HttpState::Error);
    EXPECT_THAT(response.error, HasSubstr("Protocol"));
  }
  // A line break would end the header or request line early and start another one, so such a query
  // is not sent at all.
  EXPECT_THROW(Fetch({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}), Error);
  EXPECT_THROW(Fetch({.url = server.Url(), .headers = {{"A\nB", "c"}}}), Error);
  EXPECT_THROW(Fetch({.url = server.Url(), .method = "GET / HTTP/1.1\r\n"}), Error);
}

TEST_F(HttpClientThreadTest, RefusesACertificateThatNobodyVouchesFor) {
  const TempFolder folder;
  const std::string pem = folder / "server.pem";
  // The key is left without a passphrase, so that the server can start unattended, and it shares a
  // file with the certificate, so that one -cert option names both.
  ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", pem,
                "-out", pem})
      .Wait();
  // Port 0 lets the system pick a free port, which is then read from the line that starts with
  // "ACCEPT ".
  ChildProcess impostor({"openssl", "s_server", "-www", "-cert", pem, "-accept", "127.0.0.1:0"});
  const std::string_view listening = "ACCEPT ";
  ASSERT_TRUE(impostor.AwaitOutput(listening)) << impostor.output();
  const std::string address = impostor.output().substr(impostor.output().find(listening) + listening.size());

  const HttpResponse response = Fetch({.url = "https://" + address.substr(0, address.find('\n'))});
  EXPECT_EQ(response.state, HttpState::Error);
  EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST_F(HttpClientThreadTest, ACutOrSilentServerIsANetworkError) {
  const auto answerHalf = [](PeerConnection& peer) {
    peer.ReadHttpHead();
    // Eight bytes are promised and four are sent, so the end of the connection cannot pass for the
    // end of the body.
    peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
  };
  const auto staySilent = [](PeerConnection& peer) { peer.AwaitClose(); };
  // The scripts serve one connection each, in this order, so the three fetches below must keep
  // theirs.
  const ScriptedPeer peer({answerHalf, staySilent, staySilent});

  EXPECT_EQ(Fetch({.url = peer.Url()}).state, HttpState::Error);
  EXPECT_EQ(Fetch({.url = peer.Url(), .stallTimeout = 50ms}).state, HttpState::TimedOut);
  EXPECT_TRUE(Fetch({.url = peer.Url(), .timeout = 50ms}).isNetworkError());
}

TEST_F(HttpClientThreadTest, AStreamThatIsNotTakenWaitsAndLosesNothing) {
  std::string body(20 << 20, 'x');
  // The marks are 1001 bytes apart and the fragments 1000 long, so a mark sits elsewhere in each
  // fragment and a lost or swapped one shows.
  for (size_t i = 0; i < body.size(); i += 1001) body[i] = static_cast<char>(i);
  server.Answer("/big", {.body = body});
  const auto transfer = client.Send({.url = server.Url("/big"), .fragmentSize = 1000});
  while (!transfer->Poll() && transfer->downloaded() < 7 << 20) std::this_thread::sleep_for(1ms);

  std::string received;
  for (bool done = false; !done; std::this_thread::sleep_for(20ms)) {
    // Polling comes before taking, so that the last round still collects what arrived before the
    // transfer was done.
    done = transfer->Poll();
    const std::string_view fragments = transfer->TakeFragments();
    // What waits to be taken stays within 8 MiB, so the 20 MiB need at least three rounds and the
    // server is held back meanwhile.
    EXPECT_LE(fragments.size(), 8u << 20);
    received += fragments;
  }
  EXPECT_TRUE(transfer->response().succeeded());
  // EXPECT_EQ would print both strings of 20 MiB on failure.
  EXPECT_TRUE(received == body);
}

TEST_F(HttpClientThreadTest, DroppingATransferClosesItsConnection) {
  // The peer's script sets this while the test reads it, hence the atomic. It is declared before
  // the peer so that it outlives the script.
  std::atomic<int> stage = 0;
  const ScriptedPeer peer({[&](PeerConnection& connection) {
    stage = 1;
    connection.AwaitClose();
    stage = 2;
  }});
  auto transfer = client.Send({.url = peer.Url()});
  while (stage == 0) std::this_thread::yield();
  transfer.reset();
  // Waits at least ten seconds before giving up, so a connection left open fails the test instead
  // of hanging it.
  for (int i = 0; i < 10'000 && stage != 2; ++i) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(stage, 2);
}

}  // namespace
}  // namespace orbis
