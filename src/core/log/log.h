#pragma once

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/threads/chan.h"
#include "engine/base/files.h"

namespace orbis {

class IOStream;

/// A "{0}" format and the place where it was written, which is known even in a build without line tables.
struct LogFormat {
  template <std::convertible_to<std::string_view> Text>
  LogFormat(const Text& format, const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
      : text(format), file(callerFile), line(callerLine) {}

  std::string_view text;
  const char* file;
  int line;
};

/// Writes stamped lines to the console and to hourly files, on a worker thread; until `PrepareLogSystem`, straight to
/// the console. Any thread may log. A malformed format throws.
class Log {
 public:
  /// From the main thread. The writer lasts as long as the engine, and writes what is still queued when that ends.
  static void PrepareLogSystem();
  /// Empty until the writer exists.
  static Path Dir();
  /// From any thread: waits, at most `patience`, until the lines put so far have been written.
  static void Flush(std::chrono::milliseconds patience);

  static void Info(LogFormat format, const auto&... args) { Put("[info]", Trace::None, format, Texts(args...)); }
  static void Warn(LogFormat format, const auto&... args) { Put("[warn]", Trace::Caller, format, Texts(args...)); }
  static void Debug(LogFormat format, const auto&... args) { Put("[debug]", Trace::None, format, Texts(args...)); }
  // Inlined, so that the frame above `Put` is the caller's in every build.
  [[gnu::always_inline]] static void Erro(LogFormat format, const auto&... args) {
    Put("[erro]", Trace::All, format, Texts(args...));
  }
  [[gnu::always_inline]] static void Panic(LogFormat format, const auto&... args) {
    Put("[panic]", Trace::All, format, Texts(args...));
  }

  static void LuaInfo(LogFormat format, const auto&... args) { Put("[lua info]", Trace::None, format, Texts(args...)); }
  static void LuaDebug(LogFormat format, const auto&... args) {
    Put("[lua debug]", Trace::None, format, Texts(args...));
  }
  static void LuaWarn(const std::string& stackInfo, LogFormat format) {
    Put("[lua warn] " + stackInfo, Trace::None, format);
  }
  static void LuaErro(const std::string& stackInfo, LogFormat format) {
    Put("[lua erro] " + stackInfo, Trace::None, format);
  }
  static void LuaPanic(const std::string& stackInfo, LogFormat format) {
    Put("[lua panic] " + stackInfo, Trace::None, format);
  }

  static std::string FormatLog(std::string_view type, std::string_view trace, std::string_view format,
                               const std::vector<std::string>& args);
  /// The `deep` - 1 frames above the caller's own; all of them for 0 or less.
  static std::string GetStackInfo(int deep);

  explicit Log(Path folder);
  ~Log();

 private:
  enum class Trace { None, Caller, All };

  static std::vector<std::string> Texts(const auto&... args) { return {fmt::to_string(args)...}; }
  static void Put(std::string_view tag, Trace trace, const LogFormat& format,
                  const std::vector<std::string>& args = {});
  void Write(const std::vector<std::string>& lines);

  chan<std::string> m_Chan;
  std::mutex m_CountMutex;
  std::condition_variable m_Written;
  uint64_t m_PutCount = 0;
  uint64_t m_WrittenCount = 0;
  std::vector<std::unique_ptr<IOStream>> m_Outputs;
  Path m_LogDir;
  /// What the worker had not taken when the engine began to stop.
  std::vector<std::string> m_Unwritten;
};

}  // namespace orbis
