#include "core/content/update/check_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int64_t Verify(const Path& dest, std::vector<CheckPoint> points) {
  std::stable_sort(points.begin(), points.end(), [](CheckPoint a, CheckPoint b) { return a.Advanced < b.Advanced; });
  std::ifstream file(dest, std::ios::binary);
  if (!file.is_open()) throw Error("cannot open {}", dest.string());
  int64_t verified = 0;
  for (const CheckPoint& point : points) {
    if (point.Advanced <= verified) continue;
    if (file.seekg(point.Advanced - 1).get() != point.Value) break;
    verified = point.Advanced;
  }
  return verified;
}

}  // namespace

Path CheckFileOf(const Path& dest) { return Path(dest).concat(".download"); }

std::vector<CheckPoint> ParseCheckPoints(std::string_view text) {
  std::vector<CheckPoint> points;
  for (const std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> fields = Split(Trim(line), ' ');
    CheckPoint point;
    if (fields.size() == 2 && ParseWhole(fields[0], point.Advanced) && ParseWhole(fields[1], point.Value) &&
        point.Advanced >= 0) {
      points.push_back(point);
    }
  }
  return points;
}

std::vector<CheckPoint> GetCheckPoints(const Path& file) { return ParseCheckPoints(ReadFile(file)); }

void AppendCheckPoint(const Path& checkfile, CheckPoint point) {
  std::ofstream file(checkfile, std::ios::binary | std::ios::app);
  file << fmt::format("{} {}\r\n", point.Advanced, point.Value) << std::flush;
  if (!file) throw Error("cannot write {}", checkfile.string());
}

void ClearCheckFile(const Path& checkfile) { std::filesystem::remove(checkfile); }

int64_t GetLastBytes(const Path& dest, const Path& checkfile) {
  if (!std::filesystem::exists(dest)) {
    ClearCheckFile(checkfile);
    return 0;
  }
  if (!std::filesystem::exists(checkfile)) return 0;

  int64_t verified = 0;
  const bool sound = Guarded([&] {
    std::vector<CheckPoint> points = GetCheckPoints(checkfile);
    if (points.empty()) return;
    verified = Verify(dest, std::move(points));
    std::filesystem::resize_file(dest, verified);
  });
  // Emptied and not deleted, since a download without a check file passes for complete.
  if (!sound) std::ofstream(checkfile, std::ios::trunc).close();
  return verified;
}

}  // namespace orbis
