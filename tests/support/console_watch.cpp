/*
 * Records what the console writes during a test and turns leftover errors into test failures. The
 * callback appends each line to one list and each error to a second one as well, under the mutex
 * that the readers also take. Taking errors removes them from the second list only, so `lines` and
 * `Count` still include them.
 */
#include "support/console_watch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace orbis {

ConsoleWatch::ConsoleWatch() {
  Console::SetEnabled(true);
  Console::SetEcho(std::getenv("ORBIS_TEST_ECHO") != nullptr);
  m_Subscription = Console::Subscribe([this](LogLevel level, std::string_view text) {
    std::scoped_lock lock(m_Mutex);
    m_Lines.emplace_back(text);
    if (level == LogLevel::Error) m_Errors.emplace_back(text);
  });
}

ConsoleWatch::~ConsoleWatch() {
  // Dropped before the loop below, which reads the errors without the lock.
  m_Subscription = nullptr;
  Console::SetEcho(true);
  for (const std::string& error : m_Errors) ADD_FAILURE() << "unexpected console error: " << error;
}

int ConsoleWatch::TakeErrors(std::string_view text) {
  std::scoped_lock lock(m_Mutex);
  // An empty `text` is found in every string, so it takes all the errors.
  return static_cast<int>(
      std::erase_if(m_Errors, [&](const std::string& error) { return error.find(text) != error.npos; }));
}

void ConsoleWatch::ExpectError(std::string_view text, int count) {
  EXPECT_EQ(TakeErrors(text), count) << "console errors that contain: " << text;
}

int ConsoleWatch::untakenErrors() const {
  std::scoped_lock lock(m_Mutex);
  return static_cast<int>(m_Errors.size());
}

std::vector<std::string> ConsoleWatch::lines() const {
  std::scoped_lock lock(m_Mutex);
  return m_Lines;
}

int ConsoleWatch::Count(std::string_view text) const {
  std::scoped_lock lock(m_Mutex);
  return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                        [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace orbis
