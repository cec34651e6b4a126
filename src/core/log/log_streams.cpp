/*
 * Sends log text to the console, or appends it to a file named after the current hour. Each write
 * to a file first asks for the current one, which is swapped when the name worked out from the
 * clock changes, and that swap is also when old files are cleared out. A file's age is read from
 * its name, not from its time stamp.
 */
#include "core/log/log_streams.h"

#include <fmt/chrono.h>

#include <charconv>
#include <optional>

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

using std::chrono::system_clock;

constexpr std::chrono::days kKeptFor{3};

// The whole text must be a number: parsing "12a" stops at the "a", so the end does not match and
// the answer is false.
bool ReadNumber(std::string_view text, int min, int max, int& number) {
  const auto result = std::from_chars(text.begin(), text.end(), number);
  return result.ec == std::errc() && result.ptr == text.end() && number >= min && number <= max;
}

/// Nothing for a name that was never meant as a date; throws for one that only looks like it.
std::optional<std::time_t> HourInName(const std::string& name) {
  const std::vector<std::string_view> pieces = Split(name, '.');
  const std::vector<std::string_view> parts = Split(pieces.front(), '_');
  if (pieces.size() < 2 || parts.size() < 4) return std::nullopt;

  std::tm time{.tm_isdst = -1};
  if (!ReadNumber(parts[0], 1, 9999, time.tm_year) || !ReadNumber(parts[1], 1, 12, time.tm_mon) ||
      !ReadNumber(parts[2], 1, 31, time.tm_mday) || !ReadNumber(parts[3], 0, 23, time.tm_hour)) {
    throw Error("the name {} is not a date", name);
  }
  // The C calendar counts years from 1900 and months from 0, so 2024_05 becomes 124 and 4.
  time.tm_year -= 1900;
  time.tm_mon -= 1;
  return std::mktime(&time);
}

}  // namespace

void PrintStream::Write(std::string_view text) { Console::Info(text); }

void FilesStream::Write(std::string_view text) {
  // Flushed at once, since the last lines before a crash are the ones that matter.
  if (GetCurrentLogFile() << text << std::endl) return;
  // A closed file makes the next write open it again, so one failure does not end the log.
  m_CurrentFile.close();
  throw Error("cannot write {}", m_CurrentPath.string());
}

std::ofstream& FilesStream::GetCurrentLogFile() {
  // True only if the folder was missing. A file still open from before would then no longer be in
  // it, so it has to be reopened.
  const bool newFolder = std::filesystem::create_directories(m_Folder);
  const Path path = m_Folder / fmt::format("{:%Y_%m_%d_%H}.log", fmt::localtime(system_clock::to_time_t(m_Now())));
  if (newFolder || path != m_CurrentPath || !m_CurrentFile.is_open()) {
    m_CurrentFile.close();
    DeleteOldLogFiles();
    m_CurrentPath = path;
    m_CurrentFile.open(path, std::ios::app | std::ios::binary);
  }
  return m_CurrentFile;
}

void FilesStream::DeleteOldLogFiles() {
  // A name gives the start of its hour. At 14:30 on the 10th, the file of the 7th at 14 goes and
  // that at 15 stays.
  const std::time_t newestToDelete = system_clock::to_time_t(m_Now() - kKeptFor);
  for (const auto& entry : std::filesystem::directory_iterator(m_Folder)) {
    try {
      const std::optional<std::time_t> hour =
          entry.is_regular_file() ? HourInName(entry.path().filename()) : std::nullopt;
      if (!hour || *hour > newestToDelete) continue;
      std::filesystem::remove(entry);
      Console::Info("[log] delete old file " + entry.path().string());
    } catch (const std::exception& error) {
      ReportLogFailure(error);
    }
  }
}

void ReportLogFailure(const std::exception& error) {
  Console::Error(fmt::format("[log process error] ex {}", error.what()));
}

}  // namespace orbis
