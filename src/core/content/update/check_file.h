#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

// A partial download has a check file beside it, with one line for each batch of bytes that has been written.
namespace orbis {

struct CheckPoint {
  /// How many bytes the download had.
  int64_t Advanced = 0;
  /// The last of them.
  uint8_t Value = 0;

  bool operator==(const CheckPoint&) const = default;
};

Path CheckFileOf(const Path& dest);

/// In the order of the text. Lines that are no check points are passed over.
std::vector<CheckPoint> ParseCheckPoints(std::string_view text);
std::vector<CheckPoint> GetCheckPoints(const Path& file);
void AppendCheckPoint(const Path& checkfile, CheckPoint point);
void ClearCheckFile(const Path& checkfile);

/// Cuts a partial download back to the last check point up to which all agree with it, and answers that count.
/// A file without check points is left alone and counts 0.
int64_t GetLastBytes(const Path& dest, const Path& checkfile);

}  // namespace orbis
