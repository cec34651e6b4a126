/*
 * Exercises the way of a content update from a zip in the patches folder to installed bundles.
 * Most tests call the resource manager from Lua with a table named request, step the engine until
 * the request is finished, then check its fields, the console errors and the files on disk.
 * ExtractZip compares the zip with a digest and unpacks it into patches/temp, and
 * RecompressAssetBundleFromTemp rewrites the bundles found there and moves them into the bundles
 * folder. A test may therefore fill temp itself and start with the second step. The worker threads
 * and the coroutine that spreads rewrites over frames are also tested directly.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "core/content/update/installation.h"
#include "core/content/update/staged_files.h"
#include "core/content/update/update_fixture.h"
#include "core/content/update/util_zip.h"
#include "core/content/update/zip_extraction.h"
#include "core/crypto/digest.h"
#include "engine/assets/zip.h"
#include "engine/base/error.h"
#include "support/zip_headers.h"

namespace orbis {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;

// A bundle is itself a zip with a single text of 5000 equal characters. Deflated it is far smaller
// than 5000 bytes, so the size of an installed copy tells whether it was stored uncompressed.
std::string Bundle(char filling) { return WriteZip({{"text.txt", std::string(5000, filling)}}, Compression::Deflated); }

class InstallThreadTest : public UpdateFixture {
 protected:
  // The digest is taken from the very bytes written, so a failure here comes from the contents of
  // the zip and not from the digest check.
  bool Extract(const std::string& bytes) {
    folder.Write(zip, bytes);
    return Run("ExtractZip", fmt::format("zipfile = 'a.zip', sha256 = '{}'", ToHex(Sha256(bytes))));
  }
  bool Extract(const ZipContents& contents) { return Extract(WriteZip(contents, Compression::Stored)); }

  // Reads from the installed folder, not from temp, so the letter tells which version of a bundle
  // is in place.
  char FillingOf(const std::string& bundle) const { return ZipReader(installed / bundle).Read("text.txt").at(0); }

  const Path zip = patches / "a.zip";
  const Path temp = patches / "temp";
};

TEST_F(InstallThreadTest, AVerifiedZipIsExtractedAndInstalledUncompressed) {
  // The update has no bundle of this name, so it must survive, while the old ui/a must be
  // replaced.
  folder.Write(installed / "kept", Bundle('k'));
  folder.Write(installed / "ui/a", Bundle('o'));
  // Named after the versionCode passed to the installation below, which has to remove it from the
  // patches folder.
  folder.Write(patches / "1.1.0.dat", "");
  // Large enough to be hashed off the main thread.
  const ZipContents update = {{"ui/a", Bundle('a')},
                              {"b", Bundle('b')},
                              {"c", Bundle('c')},
                              {"notes/n.txt", std::string(3 << 20, 'n')},
                              {"version.txt", "1.1.0"}};
  ASSERT_TRUE(Extract(update));
  EXPECT_TRUE(Holds("request.total == 5 and request.error == false"));
  // Extraction fills temp alone; the installed version must not change before the installation.
  EXPECT_FALSE(fs::exists(installed / "version.txt"));

  ASSERT_TRUE(Run("RecompressAssetBundleFromTemp", "versionCode = '1.1.0'"));
  // Of the five extracted files three are bundles. The two texts are installed as well but do not
  // count.
  EXPECT_TRUE(Holds("request.total == 3 and request.count == 3 and request.progress == 1"));
  // The temp folder and 1.1.0.dat are gone, and the zip stays.
  EXPECT_THAT(ListFilesBelow(folder / "Persistent/update"),
              ElementsAre("bundles/b", "bundles/c", "bundles/kept", "bundles/notes/n.txt", "bundles/ui/a",
                          "bundles/version.txt", "patches/a.zip"));
  EXPECT_EQ(FillingOf("ui/a"), 'a');
  EXPECT_GT(fs::file_size(installed / "ui/a"), 5000u);
}

TEST_F(InstallThreadTest, ProgressIsTheShareOfTheFilesWrittenSoFar) {
  ZipContents contents;
  for (int file = 0; file < 10; ++file) contents[fmt::format("f{}.txt", file)] = "x";
  // The sixth file is first written under this name, and a pipe there holds the worker until the test reads it.
  const Path sixth = temp / "f5.txt.unfinished";
  // The folder has to exist before the pipe can be made in it, so the test creates it ahead of the
  // extraction.
  fs::create_directories(temp);
  ASSERT_EQ(mkfifo(sixth.c_str(), 0600), 0);

  const std::string bytes = WriteZip(contents, Compression::Stored);
  folder.Write(zip, bytes);
  // Begin is used instead of Run, which would step until the end and never reach it while the
  // worker is held at the pipe.
  Begin("ExtractZip", fmt::format("zipfile = 'a.zip', sha256 = '{}'", ToHex(Sha256(bytes))));
  std::vector<double> seen;
  // Five of ten files give 0.5. The second condition ends the loop if the extraction finishes
  // early, so that the checks below fail instead of the wait.
  StepUntil([&] {
    seen.push_back(Lua<double>("return request.progress"));
    return seen.back() == 0.5 || Holds("request.finished");
  });
  // A few more frames show that the progress stands still while the sixth file is held.
  Step(3);
  EXPECT_TRUE(Holds("request.progress == 0.5 and request.total == 10"));
  EXPECT_EQ(seen.front(), 0);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // With ten files a share must be a whole number of tenths: 0.3 * 10 is 3, whereas a value
  // counted in bytes could fall between.
  for (const double share : seen) EXPECT_DOUBLE_EQ(share * 10, std::round(share * 10));

  // The write into a pipe gets through, but it cannot be made to last, so the extraction fails there.
  ASSERT_FALSE(Holds("request.finished"));
  // Opening a pipe for writing blocks until somebody opens it for reading, so this call lets the
  // worker go on.
  const int pipe = open(sixth.c_str(), O_RDONLY | O_CLOEXEC);
  char drained[16];
  while (read(pipe, drained, sizeof drained) > 0) continue;
  close(pipe);
  EXPECT_FALSE(Await());
  console.ExpectError("UnZip.error=");
  EXPECT_TRUE(Holds("request.progress == 0.5"));
  // The five files finished before the failure stay, and the unfinished name is not among them.
  EXPECT_THAT(ListFilesBelow(temp), ElementsAre("f0.txt", "f1.txt", "f2.txt", "f3.txt", "f4.txt"));
}

// A restart leaves the last extraction's worker running while the new one begins on the same zip.
TEST_F(InstallThreadTest, TwoExtractionsIntoOneFolderTakeTurns) {
  ZipContents contents;
  for (int file = 0; file < 200; ++file) contents[fmt::format("f{}", file)] = std::string(100, 'x');
  folder.Write(zip, WriteZip(contents, Compression::Stored));
  // Sized before the threads start, so each thread writes to its own element and no lock is
  // needed.
  std::vector<std::string> failures(2);
  {
    // The threads are joined at the end of this block, so the failures are read after both have
    // ended.
    std::vector<std::jthread> extractions;
    for (std::string& failure : failures) {
      extractions.emplace_back([&] {
        try {
          ExtractAll(ZipReader(zip), temp);
        } catch (const std::exception& error) {
          // An exception that left the thread's function would end the whole process, so its text
          // is kept for the check below.
          failure = error.what();
        }
      });
    }
  }
  EXPECT_THAT(failures, ElementsAre("", ""));
  EXPECT_EQ(ListFilesBelow(temp).size(), contents.size());
}

TEST_F(InstallThreadTest, NothingOfAnUnverifiedOrUnsafeZipIsExtracted) {
  // There is no zip yet. The request must have failed by the time Begin returns, as no frame is
  // stepped before the check.
  Begin("ExtractZip", "zipfile = 'a.zip'");
  EXPECT_TRUE(Holds("request.finished and request.error"));

  folder.Write(zip, WriteZip({{"a.txt", "a"}}, Compression::Stored));
  EXPECT_FALSE(Run("ExtractZip", "zipfile = 'a.zip'"));
  console.ExpectError("without \"sha256\"");
  // A missing digest is the caller's mistake, so the zip is kept, unlike after a mismatch.
  EXPECT_TRUE(fs::exists(zip));

  // The digest has the 64 digits of a SHA-256 but does not match, which deletes the zip.
  Begin("ExtractZip", "zipfile = 'a.zip', sha256 = ('0'):rep(64)");
  EXPECT_TRUE(Holds("request.finished and request.error"));
  console.ExpectError("expected digest");
  EXPECT_FALSE(fs::exists(zip));

  // The digest matches here, so the failure comes from reading the bytes as a zip.
  EXPECT_FALSE(Extract(std::string("no zip at all")));
  console.ExpectError("UnZip.error=");

  // From temp/z the two steps up lead to patches/escaped, outside temp. The harmless a.txt beside
  // it must not be left behind either.
  EXPECT_FALSE(Extract(ZipContents{{"a.txt", "a"}, {"z/../../escaped", "x"}}));
  // An absolute name would replace the temp folder when joined to it, so it has to be refused too.
  EXPECT_FALSE(Extract(ZipContents{{(folder / "Persistent/rooted").string(), "x"}}));
  // This path leads back to the existing zip, yet it is refused for leaving the folder on the way.
  EXPECT_FALSE(Run("ExtractZip", "zipfile = '../patches/a.zip', sha256 = 'ab'"));
  EXPECT_FALSE(Run("RecompressAssetBundleFromTemp", "versionCode = '../../save'"));
  // One error for each of the four calls above.
  console.ExpectError("leaves its folder", 4);
  EXPECT_THAT(ListFilesBelow(folder / "Persistent"), ElementsAre("update/patches/a.zip"));
}

TEST_F(InstallThreadTest, AnEntryThatSaysItIsHugeIsRefusedBeforeItIsInflated) {
  // The headers are changed to declare 1 GiB, while the data would inflate to a small bundle. The
  // refusal thus rests on the declared size.
  EXPECT_FALSE(Extract(Declaring(WriteZip({{"a", Bundle('a')}}, Compression::Deflated), 1u << 30)));
  console.ExpectError("says it is too large");
  EXPECT_FALSE(fs::exists(temp / "a"));
  EXPECT_FALSE(fs::exists(temp / "a.unfinished"));
}

/// The most memory that the process has held since the last call, in bytes beyond what it held then.
class MemoryPeak {
 public:
  MemoryPeak() { Reset(); }

  void Reset() {
    // Linux starts the peak again from what is held now.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Read after the peak was restarted, so that both start from the same moment.
    m_Held = Field("VmRSS:");
  }

  // The values are unsigned, so m_Held is capped at the peak: a peak below it gives 0 instead of
  // wrapping round to a huge number.
  uint64_t growth() const { return Field("VmHWM:") - std::min(m_Held, Field("VmHWM:")); }

 private:
  // The kernel gives these fields in units of 1024 bytes, hence the shift: a line with 2048 kB
  // gives 2097152. The number's leading blanks and its unit are skipped by stoull.
  static uint64_t Field(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(name)) return std::stoull(line.substr(name.size())) << 10;
    }
    throw Error("/proc/self/status has no {}", name);
  }

  uint64_t m_Held = 0;
};

TEST_F(InstallThreadTest, ALargeBundleIsExtractedAndInstalledWithoutHoldingIt) {
  // The bundle is larger than the permitted growth, 100 MiB against 64 MiB, so holding it whole in
  // memory would fail the test.
  constexpr uint64_t kLarge = 100 << 20;
  constexpr uint64_t kMostGrowth = 64 << 20;
  {
    // Stored, as a large bundle is, and squeezed into a small update.
    const std::string bundle = WriteZip({{"text.txt", std::string(kLarge, 'b')}}, Compression::Stored);
    folder.Write(zip, WriteZip({{"ui/a", bundle}, {"version.txt", "1.1.0"}}, Compression::Deflated));
  }
  // Taken before the measurement starts, so that reading the whole zip does not count as growth.
  const std::string digest = ToHex(Sha256(ReadFile(zip)));
  MemoryPeak peak;
  ASSERT_TRUE(Run("ExtractZip", fmt::format("zipfile = 'a.zip', sha256 = '{}'", digest)));
  EXPECT_LT(peak.growth(), kMostGrowth) << "extracting";
  // Without this the installation would be charged with the peak of the extraction.
  peak.Reset();
  ASSERT_TRUE(Run("RecompressAssetBundleFromTemp", "Parallel = 3"));
  EXPECT_LT(peak.growth(), kMostGrowth) << "installing";
  EXPECT_GT(fs::file_size(installed / "ui/a"), kLarge);
  EXPECT_EQ(FillingOf("ui/a"), 'b');
}

TEST_F(InstallThreadTest, AFailedInstallationLeavesTheContentAsItWas) {
  folder.Write(installed / "a", Bundle('o'));
  folder.Write(installed / "version.txt", "1.0.0");
  // Bundle b is no zip and cannot be rewritten, although a and c can.
  ASSERT_TRUE(
      Extract(ZipContents{{"a", Bundle('n')}, {"b", "no bundle"}, {"c", Bundle('n')}, {"version.txt", "1.1.0"}}));
  EXPECT_FALSE(Run("RecompressAssetBundleFromTemp", "Parallel = 3"));
  console.ExpectError("nothing was installed");
  console.ExpectError("temp/b");

  // The failed attempt has kept temp, so mending b there is enough to try again. Now a folder
  // stands where c has to go.
  folder.Write(temp / "b", Bundle('n'));
  fs::create_directory(installed / "c");
  EXPECT_FALSE(Run("RecompressAssetBundleFromTemp", "Parallel = 3"));
  console.ExpectError("in the way");
  // Not even a, whose rewrite had nothing in its way, may have been replaced: an installation
  // takes effect as a whole or not at all.
  EXPECT_THAT(ListFilesBelow(installed), ElementsAre("a", "version.txt"));
  EXPECT_EQ(FillingOf("a"), 'o');
  EXPECT_EQ(ReadFile(installed / "version.txt"), "1.0.0");

  fs::remove(installed / "c");
  // The same temp installs once the obstacle is gone, without another extraction.
  EXPECT_TRUE(Run("RecompressAssetBundleFromTemp", "Parallel = 3"));
  EXPECT_EQ(FillingOf("a"), 'n');
}

TEST_F(InstallThreadTest, AnUpdateWhoseVersionIsNotThreeIntegersInstallsNothing) {
  folder.Write(installed / "version.txt", "1.0.0");
  // Too few parts, too many, a letter, a second line and an empty text.
  for (const char* version : {"1.1", "1.1.0.1", "1.x.0", "1.1.0\n2.0.0", ""}) {
    folder.Write(temp / "a", Bundle('n'));
    folder.Write(temp / "version.txt", version);
    EXPECT_FALSE(Run("RecompressAssetBundleFromTemp", "Parallel = 3")) << version;
    console.ExpectError("is not a version");
    EXPECT_THAT(ListFilesBelow(installed), ElementsAre("version.txt"));
  }
  // Blanks and a line end around the version are tolerated.
  folder.Write(temp / "version.txt", " 1.1.0\r\n");
  EXPECT_TRUE(Run("RecompressAssetBundleFromTemp", "Parallel = 3"));
  EXPECT_THAT(ListFilesBelow(installed), ElementsAre("a", "version.txt"));
}

TEST_F(InstallThreadTest, TheNextStartFinishesACommittedInstallationAndDiscardsAnyOther) {
  folder.Write(installed / "version.txt", "1.0.0");
  // The state after a stop halfway through moving: this bundle is already in place, ui/waiting and
  // version.txt still lie in the committed folder, and the staging folder holds a rewrite that was
  // never committed.
  folder.Write(installed / "moved", Bundle('n'));
  folder.Write(installed / "ui/waiting", Bundle('o'));
  folder.Write("Persistent/update/bundles.committed/ui/waiting", Bundle('n'));
  folder.Write("Persistent/update/bundles.committed/version.txt", "1.1.0");
  folder.Write("Persistent/update/bundles.staging/0/moved", "half a bundle");

  // Starts the engine with a new resource manager, which has to clear up before any request is
  // made.
  Launch();
  // Both working folders are gone, and the staged half has not added anything.
  EXPECT_THAT(ListFilesBelow(folder / "Persistent/update"),
              ElementsAre("bundles/moved", "bundles/ui/waiting", "bundles/version.txt"));
  EXPECT_EQ(FillingOf("ui/waiting"), 'n');
  EXPECT_EQ(ReadFile(installed / "version.txt"), "1.1.0");
}

TEST_F(InstallThreadTest, TextsAloneAreInstalledAtOnceAndLinksNever) {
  folder.Write(temp / "version.txt", "2.0.0");
  // The link leads to a file outside temp, which must not get into the installed content.
  fs::create_symlink(folder.Write("secret", "secret"), temp / "link.txt");
  // Without bundles there is no rewrite to wait for, so the request is finished before a frame is
  // stepped.
  Begin("RecompressAssetBundleFromTemp", "");
  EXPECT_TRUE(Holds("request.finished and request.total == 0 and not request.error"));
  EXPECT_THAT(ListFilesBelow(installed), ElementsAre("version.txt"));
}

/// Rewrites that write their bundle at once and then run until the test ends them.
struct HeldRewrites {
  // The rewrite function keeps a pointer to this object, which must therefore outlive the
  // installation.
  Installation Of(int bundles) {
    Installation installation = {.source = "shipped"};
    for (int bundle = 0; bundle < bundles; ++bundle) installation.bundles.push_back(fmt::format("b{}", bundle));
    installation.rewrite = [this](const Path&, const Path& output) {
      SafeWrite(output, "rewritten");
      // The request is shared with the installation, which sees it as running until FinishOldest
      // ends it.
      return started.emplace_back(std::make_shared<ContentRequest>());
    };
    return installation;
  }

  int Running() const {
    return static_cast<int>(
        std::count_if(started.begin(), started.end(), [](const auto& rewrite) { return !rewrite->IsDone(); }));
  }

  // Requests stand in the order of their start, so the first one not done is the oldest. Does
  // nothing when none is running.
  void FinishOldest() {
    const auto running =
        std::find_if(started.begin(), started.end(), [](const auto& rewrite) { return !rewrite->IsDone(); });
    if (running != started.end()) (*running)->Finish();
  }

  // Finished requests stay in the list, so its size is the number of rewrites started so far.
  std::vector<std::shared_ptr<ContentRequest>> started;
};

TEST_F(InstallThreadTest, RewritesStartOneAFrameAndNoMoreRunThanParallelAllows) {
  // Zero, a negative number and a missing field all mean one rewrite at a time.
  const std::pair<const char*, int> cases[] = {{"Parallel = 3", 3}, {"Parallel = 0", 1}, {"Parallel = -2", 1}, {"", 1}};
  for (const auto& [fields, most] : cases) {
    SCOPED_TRACE(fields);
    HeldRewrites rewrites;
    Lua(fmt::format("request = {{ {} }}", fields));
    // The coroutine is started directly, since the manager's own operations would not take the
    // held rewrites.
    SceneObject::Find("Root")->GetComponent<ResourceManager>()->StartCoroutine(OnRecompressAssetBundleToUserFolder(
        rewrites.Of(5), installed, RequestTable(Lua<LuaTableRef>("return request"))));

    std::vector<int> startedByFrame;
    // The count is taken before the step, so the first entry shows what started together with the
    // coroutine.
    for (int frame = 0; frame < 5; ++frame, Step()) startedByFrame.push_back(static_cast<int>(rewrites.started.size()));
    std::vector<int> expected;
    // With Parallel = 3 this gives 1, 2, 3, 3, 3, since no rewrite has ended yet; with a limit of
    // one it stays at 1.
    for (int frame = 0; frame < 5; ++frame) expected.push_back(std::min(frame + 1, most));
    EXPECT_EQ(startedByFrame, expected);

    int mostRunning = 0;
    StepUntil([&] {
      // Counted before one is ended, or the peak would be missed.
      mostRunning = std::max(mostRunning, rewrites.Running());
      rewrites.FinishOldest();
      return Holds("request.finished");
    });
    EXPECT_LE(mostRunning, most);
    EXPECT_TRUE(Holds("request.count == 5 and request.progress == 1 and not request.error"));
    EXPECT_THAT(ListFilesBelow(installed), ElementsAre("b0", "b1", "b2", "b3", "b4"));
    // The next case lists the same folder and must find it empty at its start.
    fs::remove_all(installed);
  }
}

TEST_F(InstallThreadTest, OnlyTheMarkedShippedBundlesAreRewritten) {
  for (const char* name : {"a", "b", "ui/c"}) folder.Write(Path("Streaming/Bundles") / name, Bundle('s'));
  // The engine is launched anew after each change of the list, so that no earlier list stays in
  // use.
  const auto launchWith = [&](std::string_view filelist) {
    folder.Write("Assets/Resources/filelist.txt", filelist);
    Launch();
  };
  // The second line has two fields. This raises a Lua error in the call itself instead of ending
  // the request with an error.
  launchWith("x|1|a\nx|0\n");
  EXPECT_THAT(LuaError("manager:RecompressAssetBundleFromStreamingAssets({})"), testing::HasSubstr("three fields"));

  launchWith("x|1|../Bundles/a\n");
  EXPECT_FALSE(Run("RecompressAssetBundleFromStreamingAssets", "Parallel = 2"));
  console.ExpectError("leaves its folder");

  // The second field marks a bundle for rewriting, so b is left out. A carriage return and an
  // empty line do no harm.
  launchWith("x|1|a\r\n\nx|0|b\nx|1|ui/c\n");
  EXPECT_TRUE(Run("RecompressAssetBundleFromStreamingAssets", "Parallel = 2"));
  EXPECT_THAT(ListFilesBelow(installed), ElementsAre("a", "ui/c"));
}

TEST_F(InstallThreadTest, ProtectedZipsAreMadeFetchedAndExtracted) {
  // The password has to be in the settings before the launch that follows.
  folder.Write("Assets/Resources/BuildSettings.toml", "ZipPassword = 'sample'");
  folder.Write("in/sub/a.bytes", "packed");
  folder.Write("in/b.txt", "left out");
  Launch();
  Util_Zip::CreateZip(zip, folder / "in");
  // A reader that was given no password must fail on the packed entry.
  EXPECT_THROW(ZipReader(zip).Read("sub/a.bytes"), Error);
  server.Answer("/good", {.file = zip});
  server.Answer("/bad", {.body = "no zip"});

  Util_DownloadZip& fetcher = Spawn(R"({"name": "Fetcher"})").AddComponent<Util_DownloadZip>();
  // The callbacks write to a local variable, so the function steps the engine until one of them
  // has run before it returns.
  const auto outcomeOf = [&](std::string_view path) {
    std::string outcome;
    fetcher.DownloadTo(
        server.Url(path), folder / "out", [&](const std::string& error) { outcome = error; },
        [&] { outcome = "done"; });
    StepUntil([&] { return !outcome.empty(); });
    return outcome;
  };
  // The server has no answer for this path; the error joins the status line and the address.
  EXPECT_EQ(outcomeOf("/missing"), "HTTP/1.1 404 Not Found\r\n" + server.Url("/missing"));
  EXPECT_THAT(outcomeOf("/bad"), StartsWith("Util_Zip.ExtractZip error:"));
  EXPECT_EQ(outcomeOf("/good"), "done");
  // The text file b.txt was not packed, so just the .bytes file arrives, in its subfolder.
  EXPECT_THAT(ListFilesBelow(folder / "out"), ElementsAre("sub/a.bytes"));
  EXPECT_EQ(ReadFile(folder / "out/sub/a.bytes"), "packed");
}

}  // namespace
}  // namespace orbis
