/*
 * Times the program's own downloader against the curl command, both fetching the same 512 MiB file
 * from a server in this process. Each iteration ends with a check of the file's size and its
 * removal, so the next one starts from nothing. Our side also samples resident memory once a frame
 * and fails at 32 MiB of growth.
 */
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/content/update/check_file.h"
#include "core/content/update/consecutive_downloader.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/http/http_client.h"
#include "harness/bench.h"
#include "server/http_server.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;

constexpr int64_t kSize = 512 << 20;
constexpr int64_t kMemoryLimit = 32 << 20;

/// A server on loopback with one large file, and a place to download it to.
class Site {
 public:
  Site() {
    const Path source = m_Folder / "source";
    SafeWrite(source, "");
    // Extends the empty file to its full size without writing the content through a buffer here;
    // the added bytes read as zeros.
    std::filesystem::resize_file(source, kSize);
    m_Server.Route("/big.zip", [source](const ServedRequest&) { return ServedAnswer{.file = source}; });
  }
  ~Site() { std::filesystem::remove_all(m_Folder); }

  std::string url() const { return m_Server.Url("/big.zip"); }
  Path dest() const { return m_Folder / "big.zip"; }

  void CheckAndClear(benchmark::State& state) const {
    state.PauseTiming();
    // With an error code, the size of a missing file comes back as the largest value instead of an
    // exception, so it simply fails the comparison.
    std::error_code missing;
    const bool whole = std::filesystem::file_size(dest(), missing) == kSize;
    std::filesystem::remove(dest());
    state.ResumeTiming();
    if (!whole) state.SkipWithError("the download failed");
  }

 private:
  const Path m_Folder = std::filesystem::temp_directory_path() / fmt::format("orbis-download-{}", getpid());
  HttpServer m_Server;
};

int64_t ResidentBytes() {
  int64_t total = 0;
  int64_t resident = 0;
  // The first two fields of statm are total and resident size in pages, hence the multiplication
  // by the page size.
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

/// Frames last a millisecond here, so that the work is measured and not the frame rate.
void Download(benchmark::State& state) {
  const Site site;
  const int64_t before = ResidentBytes();
  int64_t extra = 0;
  HttpClient client;
  Console::SetEcho(false);
  for (auto _ : state) {
    ConsecutiveDownloader downloader(client, site.url(), site.dest(), CheckFileOf(site.dest()), kSize);
    downloader.Start();
    // The deadline moves by a fixed millisecond, so a late frame is followed by shorter sleeps and
    // delays do not add up.
    for (auto frame = std::chrono::steady_clock::now(); downloader.MoveNext();
         std::this_thread::sleep_until(frame += 1ms)) {
      extra = std::max(extra, ResidentBytes() - before);
    }
    site.CheckAndClear(state);
  }
  Console::SetEcho(true);
  if (extra >= kMemoryLimit) state.SkipWithError("it took 32 MiB of extra memory or more");
}

void Curl(benchmark::State& state) {
  const Site site;
  const std::string command =
      fmt::format("curl --silent --noproxy '*' --output '{}' {}", site.dest().string(), site.url());
  for (auto _ : state) {
    // The exit status is not looked at; a failed transfer shows as a missing or short file in the
    // check that follows.
    benchmark::DoNotOptimize(std::system(command.c_str()));
    site.CheckAndClear(state);
  }
}

const Benchmark kDownload({.name = "Download 512 MiB, in under 32 MiB / curl",
                           .ours = Download,
                           .baseline = Curl,
                           .atMost = 1.5,
                           .realTime = true});

}  // namespace
}  // namespace orbis
