#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <string_view>

#include "engine/base/files.h"

namespace orbis {

/// One output of the log. A failure is an exception.
class IOStream {
 public:
  virtual ~IOStream() = default;
  virtual void Write(std::string_view text) = 0;
};

class PrintStream : public IOStream {
 public:
  void Write(std::string_view text) override;
};

/// Writes to one file for each hour of local time, and keeps three days of them.
class FilesStream : public IOStream {
 public:
  using Now = std::function<std::chrono::system_clock::time_point()>;

  FilesStream(Path folder, Now now) : m_Folder(std::move(folder)), m_Now(std::move(now)) {}

  void Write(std::string_view text) override;
  std::ofstream& GetCurrentLogFile();
  void DeleteOldLogFiles();

 private:
  Path m_Folder;
  Now m_Now;
  Path m_CurrentPath;
  std::ofstream m_CurrentFile;
};

/// Tells the console of a failure of the log itself.
void ReportLogFailure(const std::exception& error);

}  // namespace orbis
