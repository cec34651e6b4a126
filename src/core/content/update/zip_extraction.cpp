#include "core/content/update/zip_extraction.h"

#include <atomic>
#include <mutex>

#include "core/crypto/digest.h"
#include "engine/assets/off_thread.h"
#include "engine/assets/zip.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

/// Up to here hashing takes a small part of a frame.
constexpr uintmax_t kLargestZipHashedAtOnce = 2 << 20;

void Verify(const Path& zip, const std::string& sha256) {
  if (sha256.empty()) throw Error("{} cannot be verified without \"sha256\"", zip.string());
  if (ToHex(Sha256OfFile(zip)) == ToLower(sha256)) return;
  std::filesystem::remove(zip);
  throw Error("{} does not have the expected digest", zip.string());
}

/// Has a worker do `work`, calls `eachFrame` meanwhile, and throws the work's error.
Routine CoOffThread(std::function<void()> work, std::function<void()> eachFrame) {
  const auto outcome = std::make_shared<std::optional<std::string>>();
  RunOffThread(
      [work] {
        work();
        return true;
      },
      [outcome](auto, const std::string& error) { *outcome = error; });
  while (!outcome->has_value()) {
    if (eachFrame) eachFrame();
    co_await NextFrame();
  }
  if (const std::string& error = outcome->value(); !error.empty()) throw Error(error);
}

/// Throws for whatever goes wrong.
Routine CoVerifyAndExtract(Path zipFilePath, Path folder, RequestTable table) {
  const auto verify = [zipFilePath, sha256 = table.Text("sha256")] { Verify(zipFilePath, sha256); };
  if (std::filesystem::file_size(zipFilePath) <= kLargestZipHashedAtOnce) {
    verify();
  } else {
    const Routine hashing = CoOffThread(verify, nullptr);
    co_await hashing;
  }

  const auto zip = std::make_shared<ZipReader>(zipFilePath);
  const auto total = static_cast<int>(zip->files().size());
  table.Set("total", total);
  if (total == 0) co_return;

  const auto count = std::make_shared<std::atomic<int>>(0);
  const Routine extraction =
      CoOffThread([zip, folder, count] { ExtractAll(*zip, folder, {}, [&] { ++*count; }); },
                  [table, count, total] { table.Set("progress", static_cast<double>(*count) / total); });
  co_await extraction;
}

}  // namespace

void ExtractAll(const ZipReader& zip, const Path& folder, const std::string& password,
                const std::function<void()>& onFile) {
  for (const std::string& file : zip.files()) PathInside(folder, file);
  // A restart leaves the last extraction's worker running while the next one begins on the same files, and two
  // safe writes of one file share its temporary name; so extractions take turns.
  static std::mutex turn;
  const std::scoped_lock taking(turn);
  for (const std::string& file : zip.files()) {
    // A block at a time, since an entry may be as large as the limit, or claim to be smaller and inflate to it.
    SafeFileWriter writer(folder / file);
    zip.ReadInto(
        file, [&](std::string_view block) { writer.Write(block); }, password);
    writer.Commit();
    if (onFile) onFile();
  }
}

Routine CoExtractZip(Path zipDir, Path folder, RequestTable table) {
  table.Set("progress", 0);
  table.Set("total", 1);
  bool error = true;
  try {
    const Path zipFilePath = PathInside(zipDir, table.Text("zipfile"));
    if (std::filesystem::is_regular_file(zipFilePath)) {
      const Routine work = CoVerifyAndExtract(zipFilePath, folder, table);
      co_await work;
      error = false;
    }
  } catch (const std::exception& failure) {
    Console::Error(fmt::format("UnZip.error={}", failure.what()));
  }
  table.Set("error", error);
  table.Set("finished", true);
}

}  // namespace orbis
