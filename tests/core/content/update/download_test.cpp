/*
 * Downloads a zip from a local server or from scripted peers that answer wrongly, slowly or not at
 * all, and compares the file byte for byte. A check file beside the zip lists points, each a byte
 * count and the value of the last byte up to it. A later download verifies them, keeps the bytes
 * up to the last good point and asks for the remaining range. Most cases leave a partial file,
 * start a download through Lua and look at the `Range` header the server received.
 */
#include <random>

#include "core/content/update/check_file.h"
#include "core/content/update/downloader.h"
#include "core/content/update/update_fixture.h"
#include "engine/http/http_service.h"
#include "support/scripted_peer.h"

namespace orbis {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr size_t kSize = 700'000;

class DownloadThreadTest : public UpdateFixture {
 protected:
  DownloadThreadTest() {
    // The generator keeps its default seed, so the bytes are the same in every run. Their variety
    // lets a shifted or repeated block show up in the comparison.
    std::minstd_rand random;
    std::generate(content.begin(), content.end(), [&] { return static_cast<char>(random()); });
    server.Answer("/a.zip", {.body = content});
  }

  bool Download(const std::string& url) {
    return Run("StartDownloadZip", fmt::format("url = '{}', zipfile = 'a.zip', size = {}", url, kSize));
  }
  bool HasExactZip() { return Holds("manager:HasZip('a.zip')") && ReadFile(zip) == content; }
  std::string LastRange() { return FindHeader(server.requests().back().headers, "Range").value_or(""); }

  // The count is one-based: Line(1000) carries the value of content[999].
  std::string Line(size_t count) const {
    return fmt::format("{} {}\r\n", count, static_cast<uint8_t>(content[count - 1]));
  }
  void LeavePartial(std::string_view bytes, std::string_view checkText) const {
    SafeWrite(zip, bytes);
    SafeWrite(CheckFileOf(zip), checkText);
  }

  // The head comes without its closing blank line, and no length is added. Unless the caller
  // states one, the body ends where the connection closes.
  static ScriptedPeer::Script Answering(std::string head, std::string body) {
    return [answer = head + "\r\nConnection: close\r\n\r\n" + body](PeerConnection& peer) {
      peer.ReadHttpHead();
      peer.Write(answer);
    };
  }
  static std::string Partial(size_t first, size_t total = kSize) {
    return fmt::format("HTTP/1.1 206 Partial\r\nContent-Range: bytes {}-{}/{}", first, kSize - 1, total);
  }

  std::string content = std::string(kSize, 0);
  const Path zip = patches / "a.zip";
};

TEST(CheckFileTest, PassesOverLinesThatAreNoCheckPoints) {
  // Skipped are lines with one number, a third number, a value above 255, a negative count or a
  // count that overflows. Trailing blanks and a missing last line break are fine, and counts need
  // not rise.
  EXPECT_THAT(ParseCheckPoints("20 7  \r\n\r\nx 1\n5\n6 256\n-1 3\n7 12000 9\r\n99999999999999999999 1\n10 0"),
              ElementsAre(CheckPoint{20, 7}, CheckPoint{10, 0}));
}

TEST_F(DownloadThreadTest, RemoteRequestsTellAnErrorPageFromAnAnswer) {
  server.Answer("/text", {.body = "1.2.3"});
  EXPECT_TRUE(Run("GetRemoteText", "url = site .. '/text'") && Holds("request.result == '1.2.3'"));
  // The error page's text is still handed over as `result`, so success has to be read from the
  // outcome and not from the presence of a text.
  EXPECT_TRUE(!Run("GetRemoteText", "url = site .. '/missing'") && Holds("request.result == 'not found'"));
  EXPECT_TRUE(!Run("GetRemoteText", "") && Holds("request.result == nil"));
  // `count` shows that the request was reported once.
  EXPECT_TRUE(Run("GetRemoteFileSize", "url = site .. '/a.zip'") &&
              Holds("request.size == 700000 and request.count == 1"));
  EXPECT_EQ(server.requests().back().method, "HEAD");
  EXPECT_TRUE(!Run("GetRemoteFileSize", "url = site .. '/missing'") && Holds("request.size == nil"));
}

TEST_F(DownloadThreadTest, ACompleteZipIsKeptUnlessItHasAnotherSize) {
  folder.Write(patches / "other.zip", "other");
  // Five bytes under the right name do not match the expected size, so the download starts from
  // byte 0. Other zips in the folder are removed on the way.
  folder.Write(zip, "short");
  EXPECT_TRUE(Download(server.Url()) && HasExactZip());
  EXPECT_EQ(LastRange(), "bytes=0-699999");
  EXPECT_FALSE(fs::exists(patches / "other.zip"));

  Begin("StartDownloadZip", "url = site, zipfile = 'a.zip', size = 700000");
  // No step is needed: a complete zip finishes the request within the call, and the server sees no
  // second request.
  EXPECT_TRUE(Holds("request.finished and request.progress == 0 and request.count == 1 and request.error == nil"));
  EXPECT_TRUE(Holds("manager:GetConsecutiveZipSize('a.zip') == 0") && HasExactZip());
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(DownloadThreadTest, WhateverAKilledProcessLeftIsCompletedWithTheExactBytes) {
  std::string damaged = content.substr(0, 3000);
  // Flips one bit of the byte that the 2000 point vouches for. The 3000 point still matches, but
  // checking stops at the first failure, so 1000 bytes are kept.
  damaged[1999] ^= 1;
  const std::string three = Line(1000) + Line(2000) + Line(3000);
  // Each case holds the file's bytes, the check text and how much may be kept. With 2500 bytes the
  // 3000 point lies past the end, so 2000 remain; bytes after the last point are discarded, and so
  // is a half-written line such as "40".
  const std::tuple<std::string, std::string, size_t> cases[] = {
      {"", "", 0},
      {content.substr(0, 500), "", 0},
      {content.substr(0, 3000), three, 3000},
      {content.substr(0, 3000) + std::string(kSize, 'x'), three, 3000},
      {content.substr(0, 4000), three + "40", 3000},
      {content.substr(0, 2500), three, 2000},
      {damaged, three, 1000},
      {content.substr(0, 3000), three + Line(2000) + Line(1500), 3000},
      {content.substr(0, 280'000), Line(280'000), 280'000},
  };
  for (const auto& [bytes, checkText, kept] : cases) {
    SCOPED_TRACE(checkText);
    LeavePartial(bytes, checkText);
    EXPECT_FALSE(Holds("manager:HasZip('a.zip')"));
    Begin("StartDownloadZip", "url = site, zipfile = 'a.zip', size = 700000");
    // Progress starts from the bytes kept, not from zero; 280000 of 700000 gives at least 0.4 at
    // once.
    EXPECT_GE(Lua<double>("return request.progress or 1"), static_cast<double>(kept) / kSize);
    EXPECT_TRUE(Await() && HasExactZip());
    EXPECT_EQ(LastRange(), fmt::format("bytes={}-699999", kept));
  }

  // The check point covers the whole size, so nothing is left to fetch and the unreachable address
  // does no harm.
  LeavePartial(content, Line(kSize));
  EXPECT_TRUE(Download("http://127.0.0.1:1") && HasExactZip());
}

TEST_F(DownloadThreadTest, EachCutConnectionGetsFurther) {
  // Neighbouring values bound what each connection delivers: 1 byte, then 299999, then none, then
  // all but the last byte. The empty one must not lose what was there.
  const std::vector<size_t> cuts = {0, 1, 300'000, 300'000, kSize - 1};
  std::vector<ScriptedPeer::Script> scripts;
  for (size_t i = 1; i < cuts.size(); ++i) {
    // The length promises the whole remainder, so closing earlier counts as a cut and not as the
    // end.
    const std::string head = fmt::format("{}\r\nContent-Length: {}", Partial(cuts[i - 1]), kSize - cuts[i - 1]);
    scripts.push_back(Answering(head, content.substr(cuts[i - 1], cuts[i] - cuts[i - 1])));
  }
  const ScriptedPeer peer(scripts);
  for (size_t i = 1; i < cuts.size(); ++i) {
    EXPECT_FALSE(Download(peer.Url()));
    EXPECT_EQ(Lua<size_t>("return manager:GetConsecutiveZipSize('a.zip')"), cuts[i]);
  }
  EXPECT_TRUE(Download(server.Url()) && HasExactZip());
  EXPECT_EQ(LastRange(), "bytes=699999-699999");
}

TEST_F(DownloadThreadTest, OnlyTheRangeAskedForOrTheWholeFileIsTaken) {
  // The download asks for byte 1000 onwards. The answers fail by status, by starting at 0, by
  // another total, by being too short or too long, by a whole file of the wrong size, and by
  // silence.
  const std::vector<ScriptedPeer::Script> wrong = {
      Answering("HTTP/1.1 503 Busy", "try later"),
      Answering(Partial(0), content),
      Answering(Partial(1000, kSize + 1), content.substr(1000)),
      Answering(Partial(1000), content.substr(1000, 50)),
      Answering(Partial(1000), content.substr(1000) + "more"),
      Answering("HTTP/1.1 200 OK\r\nContent-Length: 6", "log in"),
      [](PeerConnection& peer) { peer.AwaitClose(); },
  };
  const ScriptedPeer peer(wrong);
  for (size_t i = 0; i < wrong.size(); ++i) {
    SCOPED_TRACE(i);
    LeavePartial(content.substr(0, 1000), Line(1000));
    EXPECT_FALSE(Download(peer.Url()));
    EXPECT_FALSE(Holds("manager:HasZip('a.zip')"));
    // Completing the file from the good server shows that no byte of the wrong answer was left in
    // it.
    EXPECT_TRUE(Download(server.Url()) && HasExactZip());
  }
  EXPECT_EQ(console.Count(") TimedOut"), 1);

  // A plain 200 with the full size is accepted, and its body replaces the partial file instead of
  // being appended.
  const ScriptedPeer rangeless({Answering("HTTP/1.1 200 OK", content)});
  LeavePartial(content.substr(0, 1000), Line(1000));
  EXPECT_TRUE(Download(rangeless.Url()) && HasExactZip());
}

TEST_F(DownloadThreadTest, ASlowTransferOutlastsTheTimeOut) {
  const ScriptedPeer peer({[this](PeerConnection& connection) {
    Answering(Partial(0), content.substr(0, kSize - 30))(connection);
    // Thirty bytes at 50 ms make at least 1.5 seconds, but no single pause is long. The limit has
    // to apply to silence, not to the whole transfer.
    for (const char byte : content.substr(kSize - 30)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      connection.Write({&byte, 1});
    }
  }});
  EXPECT_TRUE(Download(peer.Url()) && HasExactZip());
}

TEST_F(DownloadThreadTest, ANewDownloadReplacesTheRunningOneAndNamesStayInside) {
  const ScriptedPeer silent({[](PeerConnection& peer) { peer.AwaitClose(); }});
  Begin("StartDownloadZip", fmt::format("url = '{}', zipfile = 'a.zip', size = 700000", silent.Url()));
  // Download assigns a new `request`, so the first table needs another name to be checked
  // afterwards.
  Lua("replaced = request");
  EXPECT_TRUE(Download(server.Url()) && HasExactZip());
  EXPECT_TRUE(Holds("replaced.finished == nil"));

  EXPECT_FALSE(Run("StartDownloadZip", "url = site, zipfile = '../a.zip', size = 700000"));
  // This path leads back to the real zip, yet a name that steps out of the folder is refused all
  // the same.
  EXPECT_FALSE(Holds("manager:HasZip('../patches/a.zip')"));
  console.ExpectError("leaves its folder", 2);
}

TEST_F(DownloadThreadTest, ThePlainDownloaderWritesOnlyAWholeFile) {
  const auto succeeds = [&](std::string_view path, bool reachable) {
    Downloader downloader(Http(), server.Url(path), zip, [=] { return reachable; });
    downloader.Start();
    StepUntil([&] { return !downloader.MoveNext(); });
    return !downloader.Error();
  };
  EXPECT_FALSE(succeeds("/missing", true));
  EXPECT_FALSE(succeeds("/a.zip", false));
  // Must come before the successful run, which creates the file.
  EXPECT_FALSE(fs::exists(zip));
  EXPECT_TRUE(succeeds("/a.zip", true) && HasExactZip());
}

}  // namespace
}  // namespace orbis
