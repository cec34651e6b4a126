#include "app/interruption.h"

#include <fmt/format.h>
#include <semaphore.h>

#include <csignal>
#include <cstdio>

#include "core/log/log.h"
#include "core/lua/script_watch.h"
#include "engine/base/console.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;

/// How long a frame may go on after the signal before its scripts are stopped, and before the process ends.
constexpr auto kFrameGrace = 500ms;
constexpr auto kProcessGrace = 1500ms;
constexpr auto kInterruptionInterval = 100ms;
constexpr auto kLogPatience = 300ms;

sem_t signalled;
std::atomic<int> received = 0;

void OnSignal(int signal) {
  received = signal;
  sem_post(&signalled);
}

}  // namespace

Interruption::Interruption() {
  sem_init(&signalled, 0, 0);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A peer that has gone away shows as an error of the write.
  std::signal(SIGPIPE, SIG_IGN);
  m_Thread = std::thread([this] { Watch(); });
}

Interruption::~Interruption() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_Stopping = true;
  }
  m_Changed.notify_all();
  sem_post(&signalled);
  m_Thread.join();
}

bool Interruption::requested() const { return received != 0; }

void Interruption::FramesEnded() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_FramesEnded = true;
  }
  m_Changed.notify_all();
  ScriptWatch::StopInterrupting();
}

void Interruption::Watch() {
  while (sem_wait(&signalled) != 0) {
  }
  std::unique_lock lock(m_Mutex);
  if (m_Stopping) return;
  const auto began = std::chrono::steady_clock::now();
  // Again and again, in case the script catches the error and goes on.
  for (auto next = began + kFrameGrace; next < began + kProcessGrace; next += kInterruptionInterval) {
    if (m_Changed.wait_until(lock, next, [this] { return m_FramesEnded || m_Stopping; })) break;
    ScriptWatch::Interrupt();
  }
  if (m_Changed.wait_until(lock, began + kProcessGrace, [this] { return m_Stopping; })) return;

  const int signal = received;
  Console::Error(fmt::format("The game has not ended {:.1f} s after signal {}: it ends now",
                             std::chrono::duration<double>(kProcessGrace).count(), signal));
  Log::Flush(kLogPatience);
  std::fflush(nullptr);
  // The signal's own ending, so that whoever sent it sees it did.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace orbis
