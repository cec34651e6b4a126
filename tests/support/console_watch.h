#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/console.h"

namespace orbis {

/// Keeps the console's lines instead of showing them, and fails the test for every error that nobody has taken by its
/// end. Setting ORBIS_TEST_ECHO shows the lines as well.
class ConsoleWatch {
 public:
  ConsoleWatch();
  ~ConsoleWatch();

  /// Takes the errors so far that contain `text`, and answers how many there were.
  int TakeErrors(std::string_view text);
  /// Fails the test unless exactly `count` such errors have come, and takes them.
  void ExpectError(std::string_view text, int count = 1);
  /// The errors so far that nobody has taken.
  int untakenErrors() const;

  /// Of every level, in order.
  std::vector<std::string> lines() const;
  int Count(std::string_view text) const;

 private:
  mutable std::mutex m_Mutex;
  std::vector<std::string> m_Lines;
  std::vector<std::string> m_Errors;
  Console::Subscription m_Subscription;
};

}  // namespace orbis
