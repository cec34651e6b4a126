/*
 * Starts a program with its output and errors joined in one pipe, and gathers what it writes until
 * a text appears or it ends. The pipe is read only inside AwaitOutput and Wait, which share the
 * collected output, so a search also finds what came earlier.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

// Counts for one silence, not the whole run: each read starts it anew.
constexpr int kPatienceInMilliseconds = 180'000;

}  // namespace

std::vector<std::string> ProcessResult::Lines(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const std::string_view line : Split(output, '\n')) {
    if (!line.empty() && line.starts_with(prefix)) lines.emplace_back(line.substr(prefix.size()));
  }
  return lines;
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure = posix_spawnp(&m_Id, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this end stayed open here, the pipe would never report its end and Wait would hang.
  close(ends[1]);
  if (failure != 0) {
    close(ends[0]);
    throw Error("cannot start {}", command.front());
  }
  m_Pipe = ends[0];
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  if (m_Id != 0) waitpid(m_Id, nullptr, 0);
  close(m_Pipe);
}

bool ChildProcess::AwaitOutput(std::string_view text) {
  while (m_Output.find(text) == std::string::npos) {
    if (!ReadMore()) return false;
  }
  return true;
}

void ChildProcess::Signal(int signal) {
  if (m_Id != 0) kill(m_Id, signal);
}

ProcessResult ChildProcess::Wait() {
  while (ReadMore()) {
  }
  int status = 0;
  // Clearing the id keeps the destructor from signalling a number that may by then belong to
  // another process.
  if (m_Id == 0 || waitpid(std::exchange(m_Id, 0), &status, 0) < 0) throw Error("there is no process to wait for");
  // A signal becomes 128 plus its number, as in a shell: SIGKILL gives 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), m_Output};
}

bool ChildProcess::ReadMore() {
  pollfd readable{.fd = m_Pipe, .events = POLLIN};
  if (poll(&readable, 1, kPatienceInMilliseconds) == 0) throw Error("the program hangs after:\n{}", m_Output);
  char block[4096];
  const ssize_t count = read(m_Pipe, block, sizeof block);
  if (count > 0) m_Output.append(block, count);
  return count > 0;
}

}  // namespace orbis
