#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace orbis {

struct ProcessResult {
  /// 128 + the signal for a process that one ended.
  int exitCode = 0;
  /// Standard output and error together.
  std::string output;

  /// The lines that begin with `prefix`, without it.
  std::vector<std::string> Lines(std::string_view prefix = "") const;
};

/// A running program, killed if it outlives this. A wait that takes minutes throws, with the output so far.
class ChildProcess {
 public:
  /// The program is searched in PATH unless it has a folder.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  /// False if the program ends without having written `text`.
  bool AwaitOutput(std::string_view text);
  const std::string& output() const { return m_Output; }
  void Signal(int signal);
  ProcessResult Wait();

 private:
  /// False at the end of the output.
  bool ReadMore();

  pid_t m_Id = 0;
  int m_Pipe = -1;
  std::string m_Output;
};

}  // namespace orbis
