#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace orbis {

enum class LogLevel { Info, Warning, Error };

/// The process's standard output (info) and standard error (the rest), usable from any thread.
class Console {
 public:
  /// Called on the thread that wrote the line, one line at a time. Lines that it writes itself are not passed on.
  using Listener = std::function<void(LogLevel, std::string_view)>;
  /// The listener hears lines for as long as this is held.
  using Subscription = std::shared_ptr<void>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  /// While off, lines reach neither the streams nor the listeners.
  static void SetEnabled(bool enabled);
  /// While off, lines reach only the listeners.
  static void SetEcho(bool echo);

  [[nodiscard]] static Subscription Subscribe(Listener listener);
};

}  // namespace orbis
